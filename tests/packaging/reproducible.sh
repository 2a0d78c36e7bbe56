#!/usr/bin/env bash
# Builds the release of the source a second time, as a second builder would,
# and compares it with the first builder's: the test command's own builds for
# x86-64 and ARM64 Linux and for Windows, made as releases (their tests do not
# change what is shipped). The second builder has a copy of the source in a
# folder of another path length, builds later, under another time zone and
# locale. Every artefact, the Linux program and .deb for x86-64 and for
# ARM64, the Windows program, zip and installer, and the checksum lists, must
# come out byte for byte the same; a difference is shown by diffoscope. The
# checksum lists name exactly the packages beside them and check out, and
# the two Linux packages hold the same files.
# Usage: reproducible.sh SOURCE_DIR VERSION LINUX_BUILD ARM64_BUILD WINDOWS_BUILD
set -u
source_dir=$1
version=$2
declare -A first_build=([linux]=$3 [arm64]=$4 [windows]=$5)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"

for platform in linux arm64 windows; do
    [ -f "${first_build[$platform]}/CMakeCache.txt" ] ||
        { echo "FAIL: no $platform build in ${first_build[$platform]}: run scripts/test.sh"; exit 1; }
done

# The source as it is (uncommitted changes and git's history included, for
# the clock), without its builds.
second=$work/a-second-builder-with-a-longer-folder
mkdir -p "$second/source"
tar -C "$source_dir" --exclude=./build --exclude=./out -cf - . | tar -C "$second/source" -xf -

# packages BUILD GENERATORS FOLDER: the packages of BUILD, made into FOLDER.
packages() {
    (cd "$1" && cpack -G "$2" -B "$3" >/dev/null)
}
declare -A toolchain=([linux]="" [arm64]=aarch64-linux-gnu.cmake [windows]=mingw-w64-x86_64.cmake)
declare -A generators=([linux]=DEB [arm64]=DEB [windows]="ZIP;NSIS")
build_second() {
    local platform=$1 options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
    [ -n "${toolchain[$platform]}" ] &&
        options+=("-DCMAKE_TOOLCHAIN_FILE=$second/source/cmake/${toolchain[$platform]}")
    cmake -S "$second/source" -B "$second/build/$platform" "${options[@]}" &&
        cmake --build "$second/build/$platform" -j"$(nproc)"
}
for platform in linux arm64 windows; do
    packages "${first_build[$platform]}" "${generators[$platform]}" "$work/first/$platform" \
        >"$work/first-$platform.log" 2>&1 ||
        { tail -n 30 "$work/first-$platform.log"; echo "FAIL: the first builder's $platform packages"; exit 1; }
    # POSIX zone strings need no time zone database.
    (export TZ=XST-13:45 LC_ALL=C &&
        build_second "$platform" &&
        packages "$second/build/$platform" "${generators[$platform]}" "$work/second/$platform") \
        >"$work/second-$platform.log" 2>&1 ||
        { tail -n 30 "$work/second-$platform.log"; echo "FAIL: the second builder's $platform build"; exit 1; }
done

declare -A program=([linux]=sortdemo [arm64]=sortdemo [windows]=sortdemo.exe)
for platform in linux arm64 windows; do
    artefacts=("${first_build[$platform]}/${program[$platform]}|$second/build/$platform/${program[$platform]}")
    for file in "$work/first/$platform"/*.deb "$work/first/$platform"/*.zip \
        "$work/first/$platform"/sortdemo-*.exe "$work/first/$platform/SHA256SUMS"; do
        [ -e "$file" ] && artefacts+=("$file|$work/second/$platform/$(basename "$file")")
    done
    for pair in "${artefacts[@]}"; do
        IFS='|' read -r a b <<<"$pair"
        what="$platform/$(basename "$a")"
        if cmp -s "$a" "$b"; then
            check "$what is the same in both builds" true
        else
            check "$what is the same in both builds" false
            diffoscope --no-progress --text - "$a" "$b" 2>&1 | head -n 40
        fi
    done
    out=$work/first/$platform
    listed=$(sed 's/^[0-9a-f]*  //' "$out/SHA256SUMS" | tr '\n' ' ')
    shipped=$(cd "$out" && ls ./*.deb ./*.zip ./sortdemo-*.exe 2>/dev/null | sed 's|^\./||' | sort |
        tr '\n' ' ')
    check "$platform: SHA256SUMS lists exactly the packages beside it ($listed; there: $shipped)" \
        test "$listed" = "$shipped"
    check "$platform: sha256sum -c passes" bash -c 'cd "$0" && sha256sum --quiet -c SHA256SUMS' "$out"
done

# Modes, owners and paths: the files are the same, if not their sizes.
contents() { dpkg-deb -c "$1" | awk '{print $1, $2, $NF}'; }
check "the arm64 package holds the same files as the amd64 one" \
    cmp -s <(contents "$work/first/linux/sortdemo_${version}_amd64.deb") \
    <(contents "$work/first/arm64/sortdemo_${version}_arm64.deb")

report
