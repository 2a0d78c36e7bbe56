#!/usr/bin/env bash
# The quick check while working on the code: builds the Linux test build
# (build/test, as the test command builds it, warnings as errors) and runs its
# unit tests and its tests on Qt's offscreen platform. No display, Wine,
# browser or emulator is started. About a minute where the packages are in
# place; it installs the few it needs where they are not.
# It is enough for a change to the sort, the core or the program's own unit;
# a change to a backend, the packaging, the tests' scripts or the build
# wants the test command (scripts/test.sh), which runs everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/packages.sh"
install_packages "${BUILD_PACKAGES[@]}" "${TEST_BUILD_PACKAGES[@]}"
build=$root/build/test
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target sorting_tests platform_common_tests first_draws \
    formmain_headless_tests formmain_tests platform_qt_tests
# The emulated processors' runs are the test command's.
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" -L 'unit|offscreen' -E '^sorting\.on_'
