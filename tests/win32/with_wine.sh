#!/usr/bin/env bash
# Runs a command (the Windows build's ctest) with a fresh Wine prefix outside
# the source tree, on a virtual display, and ends everything it started.
# Usage: with_wine.sh COMMAND [ARGS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
WINEPREFIX=$(mktemp -d)
start_virtual_display || exit 1
cleanup() {
    wineserver -k 2>/dev/null
    stop_virtual_display
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

wineboot --init >/dev/null 2>&1
wineserver -w
# Wine does not look in Debian's font folder, so Tahoma would silently
# become another face; and unmanaged windows need no window manager's say.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
"$@"
