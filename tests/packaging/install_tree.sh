#!/usr/bin/env bash
# Installs the build into a temporary root as a package would, checks that
# every part lands where a Debian system keeps it, and validates the desktop
# entry and the metainfo with their own tools.
# Usage: install_tree.sh BUILD_DIR APPLICATION_ID
set -u
build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

source "$(dirname "$0")/../lib/check.sh"

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: install"; exit 1; }
usr=$root/usr
expected=(bin/sortdemo "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/sortdemo.1.gz
    share/doc/sortdemo/copyright share/doc/sortdemo/changelog.gz)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
    check "installs $file" test -s "$usr/$file"
done
check "installs nothing else" test "$(find "$root" -type f | wc -l)" -eq "${#expected[@]}"
for size in 16 256; do
    check "the ${size} px icon is ${size} px" \
        bash -c 'file "$0" | grep -q "$1 x $1"' "$usr/share/icons/hicolor/${size}x$size/apps/$id.png" "$size"
done

output=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1)
check "desktop-file-validate finds nothing (got: $output)" test -z "$output"
output=$(appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml" 2>&1)
check "appstreamcli finds no error or warning (got: $output)" \
    bash -c '! grep -qE "^[EW]:" <<<"$0"' "$output"
# Each file is valid alone; these are the references between them that a
# menu and a software centre follow.
icon=$(sed -n 's/^Icon=//p' "$usr/share/applications/$id.desktop")
check "the desktop entry's icon '$icon' is installed" \
    bash -O extglob -c 'compgen -G "$0/share/icons/hicolor/*/apps/$1.@(png|svg)" >/dev/null' "$usr" "$icon"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' \
    "$usr/share/metainfo/$id.metainfo.xml")
desktop=$(cd "$usr/share/applications" && ls)
check "the metainfo launches the installed desktop entry ('$launchable', installed: $desktop)" \
    test "$launchable" = "$desktop"
output=$(appstreamcli validate-tree --no-net "$root" 2>&1)
check "appstreamcli finds the installed tree clean (got: $output)" \
    bash -c '! grep -qE "^[EW]:" <<<"$0"' "$output"
check "the manual page formats without complaint" \
    bash -c '[ -z "$(man --warnings -l "$0" 2>&1 >/dev/null)" ]' "$usr/share/man/man1/sortdemo.1.gz"

report
