#!/usr/bin/env bash
# Installs what the build and the tests need, builds with warnings as errors
# and runs every test; builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the in-process tests and the lost
# display's; then cross-builds the Windows program and runs its tests under
# Wine; then cross-builds the ARM64 Linux program and runs its tests under
# qemu; then builds the web program and runs its tests under Node and in
# Chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/packages.sh"
add_arm64_architecture
install_packages "${BUILD_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${WINDOWS_PACKAGES[@]}" "${ARM64_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
install_npm
jobs=$(nproc)

# Lists the tests of build $1's last run that skipped, each with the reason
# it gave.
list_skipped() {
    awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
         /: Skipped$/ { getline reason }
         /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ {
             sub(/^\[  SKIPPED \] /, ""); sub(/ \([0-9]+ ms\)$/, "")
             print "Skipped in " build ": " (test == $0 ? "" : test ", ") $0 ": " reason
         }' build="${1#"$root"/}" "$1/Testing/Temporary/LastTest.log"
}

cmake -S "$root" -B "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$root/build/test" -j"$jobs"
ctest --test-dir "$root/build/test" --output-on-failure -j"$jobs"
list_skipped "$root/build/test"

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$root/build/sanitize" -j"$jobs" --target sorting_tests platform_common_tests \
    first_draws formmain_headless_tests formmain_tests platform_qt_tests platform_qt_x11_tests \
    sortdemo
# The emulated processors run the plain build's tests only: the sanitizers'
# shadow memory does not fit under the emulator.
ctest --test-dir "$root/build/sanitize" --output-on-failure -j"$jobs" -L 'unit|offscreen|display' \
    -E '^sorting\.on_'
list_skipped "$root/build/sanitize"

cmake -S "$root" -B "$root/build/windows" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$root/build/windows" -j"$jobs"
bash "$root/tests/win32/with_wine.sh" \
    ctest --test-dir "$root/build/windows" --output-on-failure -j"$jobs"
list_skipped "$root/build/windows"

cmake -S "$root" -B "$root/build/arm64" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$root/build/arm64" -j"$jobs"
ctest --test-dir "$root/build/arm64" --output-on-failure -j"$jobs"
list_skipped "$root/build/arm64"

source "$root/scripts/lib/web.sh"
build_web "$root/build/web-test" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
ctest --test-dir "$root/build/web-test" --output-on-failure -j"$jobs"
list_skipped "$root/build/web-test"
