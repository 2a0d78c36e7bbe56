#!/usr/bin/env bash
# Runs a command with the system DPI of the Wine prefix set to DPI, and puts
# the default back after it. Wine takes the DPI when its server starts, so the
# server is restarted around each change.
# Usage: at_dpi.sh DPI COMMAND...
set -u
dpi=$1
shift
key='HKCU\Control Panel\Desktop'
restart_with() {
    wineserver -w
    wine reg "$@" >/dev/null 2>&1
    wineserver -k
    wineserver -w
}
restart_with add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f
"$@"
status=$?
restart_with delete "$key" /v LogPixels /f
exit "$status"
