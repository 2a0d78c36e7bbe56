#!/usr/bin/env bash
# On a screen smaller than the window's designed size, the window opens at the
# largest size that fits: its whole frame, title bar included, lies in the
# screen's work area (beside and below the docks a desktop has), and a click
# on Ok (by the right edge) ends the program with exit 0.
# Usage: screen_fit.sh PATH_TO_SORTDEMO
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/../lib/check.sh"

# The outermost window that holds $1: the window manager's frame.
frame_of() {
    local window=$1 parent
    while parent=$(xwininfo -tree -id "$window" | grep 'Parent window id:') &&
        [[ $parent != *"(the root window)"* ]]; do
        window=$(grep -o '0x[0-9a-f]*' <<<"$parent")
    done
    echo "$window"
}

# Whether the frame's left, top, width and height lie in the work area.
inside() {
    [ "$left" -ge "$area_left" ] && [ "$top" -ge "$area_top" ] &&
        [ $((left + width)) -le "$area_right" ] && [ $((top + height)) -le "$area_bottom" ]
}

# "left top width height" of window $1 on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# screen | scale factor | docks of the test's own along the left and top edges
cases=(
    "640x480|1|"
    "320x240|1|"
    "1280x1024|2|"
    "640x480|1|left 100 top 50"
)
trap 'kill "${pid:-}" 2>/dev/null; stop_virtual_display' EXIT
for entry in "${cases[@]}"; do
    IFS='|' read -r screen scale docks <<<"$entry"
    what="on $screen at scale $scale${docks:+ with docks $docks}"
    XVFB_SCREEN=$screen start_virtual_display || exit 1
    # The work area: the screen less the docks' strips.
    area_left=0 area_top=0 area_right=${screen%x*} area_bottom=${screen#*x}
    if [ -n "$docks" ]; then
        # shellcheck disable=SC2086 # edge and size pairs
        "$here/dock.py" $docks &
        XSESSION_PIDS+=($!)
        read -r _ area_left _ area_top <<<"$docks"
        for tries in $(seq 50); do
            xprop -root _NET_WORKAREA | grep -q "= $area_left, $area_top," && break
            sleep 0.1
        done
    fi
    QT_SCALE_FACTOR=$scale "$program" &
    pid=$!
    main=$(wait_for_window "Sort Demo") || { echo "FAIL: $what: no window"; exit 1; }
    # The frame is fitted once the window manager has framed the window.
    for tries in $(seq 50); do
        read -r left top width height <<<"$(geometry "$(frame_of "$main")")"
        inside && [ "$main" != "$(frame_of "$main")" ] && break
        sleep 0.1
    done
    check "$what: the frame ($left,$top ${width}x$height) lies in the work area" inside
    read -r _ _ client_width _ <<<"$(geometry "$main")"
    # Ok's centre is 50 x 20 designed pixels from the client area's top right.
    xdotool mousemove --window "$main" $((client_width - 50 * scale)) $((20 * scale)) click 1
    wait_for_exit "$pid" 10
    status=$?
    check "$what: a click on Ok ends the program with exit 0, got $status" test "$status" -eq 0
    kill "$pid" 2>/dev/null
    stop_virtual_display
done

report
