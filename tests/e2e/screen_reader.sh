#!/usr/bin/env bash
# The program heard through a real screen reader, keyboard only, as a blind
# user meets it: the window's title and each button in tab order, the box's
# text and its OK button, the focus back on the sort button, and Ok ending
# the program with exit code 0.
# Usage: screen_reader.sh PATH_TO_SORTDEMO
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/../lib/check.sh"
source "$here/../lib/screen_reader.sh"

work=$(mktemp -d)
trap 'kill ${pid:-} 2>/dev/null; stop_screen_reader; stop_virtual_display; rm -rf "$work"' EXIT
start_screen_reader "$work" || { echo "FAIL: no screen reader"; exit 1; }

# The walk begins as the program starts: what the window's appearance makes
# heard can come before a look for the window sees it.
"$program" &
pid=$!
walk "on start, the window's title, then the focused button||Sort Demo frame;Cancel push button"
kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "FAIL: the program ended at its start with exit code $?"; exit 1; }
walk "Tab to Ok|Tab|Ok push button" \
    "Tab to the sort button|Tab|Fill, sort and check array push button" \
    "Space: the box's text, then its OK button|space|Array is sorted.;OK push button" \
    "Return: back on the sort button|Return|Fill, sort and check array push button" \
    "Tab to Cancel|Tab|Cancel push button" \
    "Tab to Ok again|Tab|Ok push button"
xdotool key space
wait_for_exit "$pid" 10
status=$?
check "Space on Ok ends the program with exit code 0 (got $status)" test "$status" -eq 0
check_nothing_unnamed

report
