#!/usr/bin/env bash
# Builds the Debian package as a user would, checks it with lintian and the
# binary's hardening with hardening-check, unpacks it into a temporary root
# and runs the end-to-end X11 test against the program in that root.
# Usage: debian_package.sh BUILD_DIR APPLICATION_ID
set -u
build=$1
id=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null) || { echo "FAIL: cpack"; exit 1; }
package=$(ls "$work"/out/sortdemo_*_amd64.deb)
check "the package is named sortdemo_<version>_amd64.deb" test -f "$package"

tags=$(lintian --pedantic --display-info "$package" 2>&1 | grep -v "running with root privileges")
echo "lintian: ${tags:-no tags}"
check "lintian reports no error and no warning" bash -c '! grep -qE "^[EW]: " <<<"$0"' "$tags"
fields=$(dpkg-deb --field "$package" Depends Recommends Section Priority)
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

echo "The program from the package, under X11:"
bash "$here/../e2e/sortdemo_x11.sh" "$root/usr/bin/sortdemo" "$root/usr/share/applications/$id.desktop"
check "the packaged program passes the end-to-end test" test $? -eq 0

report
