#!/usr/bin/env bash
# Runs a command with the system DPI of the Wine prefix set to DPI, and, given
# --desktop WIDTHxHEIGHT, inside a virtual desktop of that size; puts the
# defaults back after it. Wine reads both when its server starts, so the
# server is restarted around each change.
# Usage: at_dpi.sh DPI [--desktop WIDTHxHEIGHT] COMMAND...
set -u
dpi=$1
shift
desktop=
if [ "${1:-}" = --desktop ]; then
    desktop=$2
    shift 2
fi
settings='HKCU\Control Panel\Desktop'
explorer='HKCU\Software\Wine\Explorer'
restart_after() {
    wineserver -w
    "$@"
    wineserver -k
    wineserver -w
}
set_up() {
    wine reg add "$settings" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    if [ -n "$desktop" ]; then
        wine reg add "$explorer" /v Desktop /d Default /f >/dev/null 2>&1
        wine reg add "$explorer\\Desktops" /v Default /d "$desktop" /f >/dev/null 2>&1
    fi
}
tear_down() {
    wine reg delete "$settings" /v LogPixels /f >/dev/null 2>&1
    if [ -n "$desktop" ]; then
        wine reg delete "$explorer" /v Desktop /f >/dev/null 2>&1
        wine reg delete "$explorer\\Desktops" /f >/dev/null 2>&1
    fi
}
restart_after set_up
"$@"
status=$?
restart_after tear_down
exit "$status"
