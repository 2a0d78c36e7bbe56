# Configures and builds the web build with Debian's Emscripten in folder $1,
# with more cmake arguments after it. Sourced by the serve and test scripts.

# Debian's Emscripten runs its tools on Node with the system's Node modules,
# and its output runs on Node 18 and later without Node's own fetch.
export NODE_PATH=/usr/share/nodejs

build_web() {
    local build=$1
    shift
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" "$@" >/dev/null
    cmake --build "$build" -j"$(nproc)"
}
