#!/usr/bin/env bash
# Builds the release of one commit twice, as two builders would: in folders
# of different path lengths, the second later than the first and under
# another time zone and locale. Every artefact, the Linux program and .deb
# for x86-64 and for ARM64, the Windows program, zip and installer, and the
# checksum lists, must come out byte for byte the same; a difference is shown
# by diffoscope. The checksum lists name exactly the packages beside them and
# check out, and the two Linux packages hold the same files.
# Usage: reproducible.sh SOURCE_DIR VERSION
set -u
source_dir=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"

# build FOLDER: the commit checked out there (the tree as it is, where it is
# no git checkout), its Linux (x86-64 and ARM64) and Windows releases built
# and packaged.
build() {
    local dir=$1 jobs
    jobs=$(nproc)
    if git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null; then
        git clone -q "$source_dir" "$dir"
    else
        cp -a "$source_dir" "$dir" && rm -rf "$dir/build"
    fi &&
        cmake -S "$dir" -B "$dir/build/linux" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF &&
        cmake --build "$dir/build/linux" -j"$jobs" &&
        (cd "$dir/build/linux" && cpack -G DEB) &&
        cmake -S "$dir" -B "$dir/build/arm64" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
            -DCMAKE_TOOLCHAIN_FILE="$dir/cmake/aarch64-linux-gnu.cmake" &&
        cmake --build "$dir/build/arm64" -j"$jobs" &&
        (cd "$dir/build/arm64" && cpack -G DEB) &&
        cmake -S "$dir" -B "$dir/build/windows" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
            -DCMAKE_TOOLCHAIN_FILE="$dir/cmake/mingw-w64-x86_64.cmake" &&
        cmake --build "$dir/build/windows" -j"$jobs" &&
        (cd "$dir/build/windows" && cpack)
}

first=$work/a
second=$work/a-second-builder-with-a-longer-folder
TZ=UTC LC_ALL=C.UTF-8 build "$first" >"$work/first.log" 2>&1 ||
    { tail -n 30 "$work/first.log"; echo "FAIL: the first build"; exit 1; }
# POSIX zone strings need no time zone database.
TZ=XST-13:45 LC_ALL=C build "$second" >"$work/second.log" 2>&1 ||
    { tail -n 30 "$work/second.log"; echo "FAIL: the second build"; exit 1; }

for artefact in linux/sortdemo "linux/sortdemo_${version}_amd64.deb" linux/SHA256SUMS \
    arm64/sortdemo "arm64/sortdemo_${version}_arm64.deb" arm64/SHA256SUMS windows/sortdemo.exe "windows/sortdemo-$version-windows-x64.zip" \
    "windows/sortdemo-$version-windows-x64.exe" windows/SHA256SUMS; do
    a=$first/build/$artefact
    b=$second/build/$artefact
    if cmp -s "$a" "$b"; then
        check "$artefact is the same in both builds" true
    else
        check "$artefact is the same in both builds" false
        diffoscope --no-progress --text - "$a" "$b" 2>&1 | head -n 40
    fi
done

for platform in linux arm64 windows; do
    out=$first/build/$platform
    listed=$(sed 's/^[0-9a-f]*  //' "$out/SHA256SUMS" | tr '\n' ' ')
    packages=$(cd "$out" && ls ./*.deb ./*.zip ./sortdemo-*.exe 2>/dev/null | sed 's|^\./||' | sort |
        tr '\n' ' ')
    check "$platform: SHA256SUMS lists exactly the packages beside it ($listed; there: $packages)" \
        test "$listed" = "$packages"
    check "$platform: sha256sum -c passes" bash -c 'cd "$0" && sha256sum --quiet -c SHA256SUMS' "$out"
done

# Modes, owners and paths: the files are the same, if not their sizes.
contents() { dpkg-deb -c "$1" | awk '{print $1, $2, $NF}'; }
check "the arm64 package holds the same files as the amd64 one" \
    cmp -s <(contents "$first/build/linux/sortdemo_${version}_amd64.deb") \
    <(contents "$first/build/arm64/sortdemo_${version}_arm64.deb")

report
