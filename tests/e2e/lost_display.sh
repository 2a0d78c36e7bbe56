#!/usr/bin/env bash
# Takes the X server away while the program runs, once idle and once with
# its message box up: the program must say so in one line and exit with
# code 1, with no signal, no core dump, nothing from the sanitizers (in the
# sanitizer build) and no hang.
# Usage: lost_display.sh PATH_TO_SORTDEMO
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

source "$(dirname "$0")/../lib/check.sh"

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
ulimit -c unlimited

for moment in idle box-up; do
    start_virtual_display || exit 1
    (cd "$work" && exec "$program" 2>"$work/stderr") &
    pid=$!
    main=$(wait_for_window "Sort Demo")
    if [ "$moment" = box-up ]; then
        click_at "$main" 617 141
        wait_for_transient "$main" "$pid" >/dev/null
    fi
    kill "${XSESSION_PIDS[0]}" # the X server
    wait_for_exit "$pid" 10
    status=$?
    stop_virtual_display
    output=$(cat "$work/stderr")
    check "$moment: exit code 1 (got $status)" test "$status" -eq 1
    check "$moment: one line saying the display went away (got: $output)" \
        bash -c '[ "$(grep -c . <<<"$0")" -eq 1 ] && grep -q "the display went away" <<<"$0"' "$output"
    check "$moment: no core dump" bash -c '! ls "$0" | grep -q core' "$work"
done

report
