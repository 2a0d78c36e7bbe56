#!/usr/bin/env bash
# Runs a command (the Windows build's ctest) with a fresh Wine prefix outside
# the source tree, on a virtual display, and ends everything it started.
# Usage: with_wine.sh COMMAND [ARGS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

# No Mono, no Gecko, and no menu builder, which would put menu entries and
# icons for what the tests install into the home folder.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
WINEPREFIX=$(mktemp -d)
# Files in the home folder newer than this were written during the tests.
started=$WINEPREFIX.started
touch "$started"
start_virtual_display || exit 1
cleanup() {
    wineserver -k 2>/dev/null
    stop_virtual_display
    rm -rf "$WINEPREFIX" "$started"
}
trap cleanup EXIT

wineboot --init >/dev/null 2>&1
wineserver -w
# Wine does not look in Debian's font folder, so Tahoma would silently
# become another face; and unmanaged windows need no window manager's say.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
"$@"
status=$?
# The source tree and its build folder may lie in the home folder too.
written=$(find "$HOME" -xdev \( -path "$(cd "$here/../.." && pwd)" -o -path "$WINEPREFIX" \) -prune \
    -o -newer "$started" ! -type d -print 2>/dev/null)
if [ -n "$written" ]; then
    printf 'FAIL: the tests wrote into the home folder:\n%s\n' "$written"
    status=1
fi
exit "$status"
