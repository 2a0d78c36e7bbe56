#!/usr/bin/env bash
# An idle program does no work: once it has settled after its start, and
# again after a box has come and gone, its threads wake for nothing until the
# user acts. Counted, not timed: the wake-ups are the context switches its
# threads asked for (each time one blocks and is woken again), and within 10
# seconds there must come 2 in which they all add up to at most one.
# Usage: idle.sh PATH_TO_SORTDEMO
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/../lib/check.sh"

start_virtual_display || exit 1
trap 'kill ${pid:-} 2>/dev/null; stop_virtual_display' EXIT

wake_ups() {
    cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }'
}

# Whether the program settles; sets COUNTS to the wake-ups in each second.
settles() {
    local before now second
    COUNTS=()
    before=$(wake_ups)
    for second in $(seq 10); do
        sleep 1
        now=$(wake_ups)
        COUNTS+=($((now - before)))
        before=$now
        [ "$second" -ge 2 ] && [ $((COUNTS[-1] + COUNTS[-2])) -le 1 ] && return 0
    done
    return 1
}

"$program" &
pid=$!
main=$(wait_for_window "Sort Demo") || { echo "FAIL: no window"; exit 1; }
settles
check "after the start the program settles; wake-ups in each second: ${COUNTS[*]}" test $? -eq 0

xdotool key Tab Tab space
wait_for_transient "$main" "$pid" >/dev/null || { echo "FAIL: no box"; exit 1; }
xdotool key Return
settles
check "after a box the program settles again; wake-ups in each second: ${COUNTS[*]}" test $? -eq 0

report
