#!/usr/bin/env bash
# Installs what the build and the tests need, builds the program for every
# platform with warnings as errors and runs every test:
#   build/test      Linux (Qt), as a release; its tests
#   build/windows   cross-built with mingw-w64; its tests under Wine
#   build/arm64     cross-built for ARM64 Linux; its tests under qemu
#   build/web-test  built with Emscripten; its tests under Node and in
#                   Chromium, Firefox ESR and WebKit
#   build/sanitize  AddressSanitizer and UndefinedBehaviorSanitizer; the
#                   in-process tests and the lost display's
# and then builds the releases of the first three again, as a second builder
# would, and compares them byte for byte (packaging.reproducible). The
# packages the first build needs are installed before it, the others while
# it builds. The builds take turns on every core; beside them, the tests of
# each build run once it is built, one build's tests at a time and the
# Windows tests beside them (tests share no display, Wine prefix, port or
# home folder). At the end: each test run's output, every skipped test with
# its reason, and the time each install, build and test run took, on the
# clock and of the processors. Exits 1 if any install, build or test failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/packages.sh"
started=$SECONDS
jobs=$(nproc)
runs=$root/build/test-runs
rm -rf "$runs"
mkdir -p "$runs"
failed=0

# What the first build needs is installed first; the rest one group at a
# time while it builds. The ARM64 group comes first: a library's arm64 copy
# may upgrade the host's, which is done before any test starts (every test
# run waits for the display group, which comes after it).
add_arm64_architecture || exit 1
install_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}" || exit 1
install_npm || exit 1
source "$root/scripts/lib/web.sh"
# install_group NAME PACKAGES...: installs them, then leaves their exit code
# in $runs/installed.NAME.
install_group() {
    local name=$1 start=$SECONDS status
    shift
    install_packages "$@" >"$runs/install.$name.log" 2>&1
    status=$?
    echo "install $name|install|$((SECONDS - start))|-|$status" >>"$runs/times"
    echo "$status" >"$runs/installed.$name"
}
# installed NAME: waits until group NAME is installed; fails if it failed.
installed() {
    until [ -e "$runs/installed.$1" ]; do
        sleep 1
    done
    [ "$(cat "$runs/installed.$1")" -eq 0 ]
}
(
    install_group arm64 "${ARM64_PACKAGES[@]}"
    install_group windows "${WINDOWS_PACKAGES[@]}"
    install_group display "${DISPLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    install_group wine "${WINE_PACKAGES[@]}"
    install_group web "${WEB_PACKAGES[@]}"
    install_group browsers "${BROWSER_PACKAGES[@]}"
) &
install_seconds=$((SECONDS - started))

# Sets CPU to the processor time, in seconds, that the children of this
# shell (or subshell) have used so far: the second line of `times`, which
# must run in the shell itself (a fork starts counting anew).
children_cpu() {
    local file
    file=$(mktemp)
    times >"$file"
    CPU=$(awk 'NR == 2 { total = 0
        for (i = 1; i <= 2; ++i) { split($i, t, /[ms]/); total += t[1] * 60 + t[2] }
        printf "%d", total }' "$file")
    rm -f "$file"
}

# build NAME GROUP CONFIGURE_ARGUMENTS... [-- TARGETS...]: once package group
# GROUP is installed (- for none), configures and builds build/NAME, and
# notes how long it took.
build() {
    local name=$1 group=$2 options=() targets=() status
    shift 2
    if [ "$group" != - ] && ! installed "$group"; then
        echo "== Not building $name: its packages did not install (build/test-runs/install.$group.log)"
        echo "$name|build|0|0|1" >>"$runs/times"
        failed=1
        return 1
    fi
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        options+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift && targets=(--target "$@")
    echo "== Building $name"
    (
        start=$SECONDS
        cmake -S "$root" -B "$root/build/$name" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${options[@]}" \
            >/dev/null && cmake --build "$root/build/$name" -j"$jobs" "${targets[@]}"
        status=$?
        children_cpu
        echo "$name|build|$((SECONDS - start))|$CPU|$status" >>"$runs/times"
        exit "$status"
    )
    status=$?
    [ "$status" -eq 0 ] || failed=1
    return "$status"
}

# run_tests NAME BUILD COMMAND...: runs tests of build/BUILD, with a home
# folder of their own, into $runs/NAME.log, with the tests that skipped
# listed after them; marks them done. Run it in a subshell of its own, which
# counts its processor time.
run_tests() {
    local name=$1 build=$2 start=$SECONDS home status
    shift 2
    echo "== Testing $name"
    home=$(mktemp -d)
    HOME=$home XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME= "$@" >"$runs/$name.log" 2>&1
    status=$?
    rm -rf "$home"
    list_skipped "$root/build/$build" >>"$runs/$name.log"
    children_cpu
    echo "$name|tests|$((SECONDS - start))|$CPU|$status" >>"$runs/times"
    echo "== Tests of $name ended with $status after $((SECONDS - start)) s"
    touch "$runs/$name.done"
}
# after NAME: waits until the tests of NAME are done.
after() {
    until [ -e "$runs/$1.done" ]; do
        sleep 1
    done
}
# queue_tests NAME BUILD GROUPS COMMAND...: runs them in the background, once
# the tests queued before them are done and the package groups GROUPS (a
# comma-separated list) are installed: one test run at a time, beside the
# builds. The Windows tests, which mostly wait on Wine, have a queue of their
# own beside the others.
queued=
queue_tests() {
    local before=$queued name=$1 build=$2 groups=$3
    if [ "$name" = windows ]; then
        before=
    else
        queued=$name
    fi
    shift 3
    (
        [ -z "$before" ] || after "$before"
        for group in ${groups//,/ }; do
            if ! installed "$group"; then
                echo "$name|tests|0|0|1" >>"$runs/times"
                echo "Not run: package group $group did not install" >"$runs/$name.log"
                touch "$runs/$name.done"
                exit 1
            fi
        done
        run_tests "$name" "$build" "$@"
    ) &
}

# Lists the tests of build $1's last run that skipped, each with the reason
# it gave.
list_skipped() {
    [ -f "$1/Testing/Temporary/LastTest.log" ] || return 0
    awk '/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
         /: Skipped$/ { getline reason }
         /^\[  SKIPPED \] .* \([0-9]+ ms\)$/ {
             sub(/^\[  SKIPPED \] /, ""); sub(/ \([0-9]+ ms\)$/, "")
             print "Skipped in " build ": " (test == $0 ? "" : test ", ") $0 ": " reason
         }' build="${1#"$root"/}" "$1/Testing/Temporary/LastTest.log"
}

# The Linux test build first, as its packages are there first; then the
# Windows build, whose tests take longest, waiting on Wine. A release: the
# reproducibility test compares it with a second builder's.
build test - -DCMAKE_BUILD_TYPE=Release &&
    queue_tests test test display ctest --test-dir "$root/build/test" --output-on-failure -j"$jobs" \
        -LE release
test_built=$?

build windows windows -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" &&
    queue_tests windows windows display,wine bash "$root/tests/win32/with_wine.sh" \
        ctest --test-dir "$root/build/windows" --output-on-failure -j"$jobs"
windows_built=$?

build arm64 arm64 -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" &&
    queue_tests arm64 arm64 display ctest --test-dir "$root/build/arm64" --output-on-failure -j"$jobs"
arm64_built=$?

build web-test web "${WEB_OPTIONS[@]}" &&
    queue_tests web-test web-test display,browsers ctest --test-dir "$root/build/web-test" \
        --output-on-failure -j"$jobs"

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The emulated processors run the plain build's tests only: the sanitizers'
# shadow memory does not fit under the emulator.
build sanitize - -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -- sorting_tests platform_common_tests first_draws \
    formmain_headless_tests formmain_tests platform_qt_tests platform_qt_x11_tests sortdemo &&
    queue_tests sanitize sanitize display ctest --test-dir "$root/build/sanitize" --output-on-failure \
        -j"$jobs" -L 'unit|offscreen|display' -E '^sorting\.on_'

# The second builder's builds, beside the tests; in build/test too, once
# its other tests are done with that folder.
if [ "$windows_built" -eq 0 ] && [ "$test_built" -eq 0 ] && [ "$arm64_built" -eq 0 ]; then
    (after test && run_tests release test ctest --test-dir "$root/build/test" --output-on-failure -L release)
else
    failed=1
fi
wait

for name in test windows arm64 web-test sanitize release; do
    [ -f "$runs/$name.log" ] || continue
    echo "== Tests of $name"
    cat "$runs/$name.log"
done
for log in "$runs"/install.*.log; do
    group=${log##*/install.}
    group=${group%.log}
    [ "$(cat "$runs/installed.$group")" = 0 ] && continue
    echo "== Installing the packages of $group"
    cat "$log"
done

echo "== Time taken, in seconds: on the clock, and of the processors"
printf '%-20s %-6s %6s %6s\n' install - "$install_seconds" -
while IFS='|' read -r name what seconds cpu status; do
    printf '%-20s %-6s %6s %6s  %s\n' "$name" "$what" "$seconds" "$cpu" \
        "$([ "$status" -eq 0 ] || echo "FAILED ($status)")"
    [ "$status" -eq 0 ] || failed=1
done <"$runs/times"
children_cpu
printf '%-20s %-6s %6s %6s\n' all - "$((SECONDS - started))" "$CPU"
exit "$failed"
