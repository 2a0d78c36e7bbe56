#!/usr/bin/env bash
# Builds the Debian package as a user would, checks it with lintian and the
# binary's hardening with hardening-check, unpacks it into a temporary root
# and runs the end-to-end X11 test, the accessibility test and the command
# line's table against the program in that root. A package for another
# processor is labelled for it and its program runs under the emulator given.
# Usage: debian_package.sh BUILD_DIR APPLICATION_ID VERSION ARCHITECTURE [EMULATOR]
set -u
build=$1
id=$2
version=$3
architecture=$4
emulator=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null) || { echo "FAIL: cpack"; exit 1; }
package=$work/out/sortdemo_${version}_$architecture.deb
check "the package is named sortdemo_${version}_$architecture.deb ($(ls "$work/out"))" test -f "$package"
[ -f "$package" ] || { report; exit 1; }

tags=$(lintian --pedantic --display-info "$package" 2>&1 | grep -v "running with root privileges")
echo "lintian: ${tags:-no tags}"
check "lintian reports no error and no warning" bash -c '! grep -qE "^[EW]: " <<<"$0"' "$tags"
fields=$(dpkg-deb --field "$package" Architecture Depends Recommends Section Priority)
echo "$fields"
check "it is labelled $architecture" bash -c 'grep -qx "Architecture: $1" <<<"$0"' "$fields" "$architecture"
check "it depends on the X11 platform plugin" bash -c 'grep -q "^Depends:.*qt6-qpa-plugins" <<<"$0"' "$fields"
check "and on the libraries the binary links" bash -c 'grep -q "^Depends:.*libqt6widgets6" <<<"$0"' "$fields"
check "it recommends the Wayland platform plugin" bash -c 'grep -q "^Recommends: qt6-wayland" <<<"$0"' "$fields"

root=$work/root
dpkg-deb -x "$package" "$root"
hardening=$(hardening-check "$root/usr/bin/sortdemo")
for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    check "hardening-check: $feature" bash -c 'grep -q "^ $1: yes" <<<"$0"' "$hardening" "$feature"
done
if [ "$architecture" = arm64 ]; then
    # Debian 12's start files carry no BTI note, so the program as a whole is
    # not marked for it. Its own functions sign their return addresses, which
    # shows the branch protection reached its code (libgcc's helpers bring
    # landing pads of their own, so those show nothing).
    check "branch protection: return addresses are signed (paciasp)" \
        bash -c 'aarch64-linux-gnu-objdump -d "$0" | grep -q paciasp' "$root/usr/bin/sortdemo"
fi

# The program as the tests start it: itself, or under the emulator.
program=$root/usr/bin/sortdemo
if [ -n "$emulator" ]; then
    program=$work/sortdemo
    printf '#!/bin/sh\nexec %s %s "$@"\n' "$emulator" "$root/usr/bin/sortdemo" >"$program"
    chmod +x "$program"
fi

echo "The program from the package, under X11:"
bash "$here/../e2e/sortdemo_x11.sh" "$program" "$root/usr/share/applications/$id.desktop"
check "the packaged program passes the end-to-end test" test $? -eq 0
echo "Read through the accessibility bus:"
bash "$here/../e2e/accessibility.sh" "$program"
check "the packaged program passes the accessibility test" test $? -eq 0
echo "Its command line:"
bash "$here/../e2e/command_line.sh" "$program" "$version"
check "the packaged program passes the command line's table" test $? -eq 0

report
