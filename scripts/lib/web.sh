# How the web build is configured, and build_web, which configures and builds
# it with Debian's Emscripten in folder $1, with more cmake arguments after
# it. Sourced by the serve and test scripts once Emscripten is installed.

# Debian's Emscripten runs its tools on Node with the system's Node modules,
# and its output runs on Node 18 and later without Node's own fetch.
export NODE_PATH=/usr/share/nodejs
WEB_OPTIONS=(-DCMAKE_BUILD_TYPE=Release
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch")

build_web() {
    local build=$1
    shift
    cmake -S "$root" -B "$build" "${WEB_OPTIONS[@]}" "$@" >/dev/null
    cmake --build "$build" -j"$(nproc)"
}
