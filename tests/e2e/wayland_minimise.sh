#!/usr/bin/env bash
# Minimising on Wayland does not end the program: under a nested weston (on
# its X11 backend, for a pointer and keys to drive it with) the window's own
# minimise button hides it, a click where Ok was reaches nothing (the
# program hears of no button), the
# compositor's window switcher (Super+Tab) brings it back, and a click on Ok
# then ends the program with exit code 0.
# Usage: wayland_minimise.sh PATH_TO_SORTDEMO
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/../lib/check.sh"
source "$here/../lib/weston.sh"

start_virtual_display || exit 1
trap 'kill ${pid:-} 2>/dev/null; stop_virtual_display' EXIT
socket=sortdemo-minimise
start_weston "$socket" --backend=x11-backend.so --use-pixman --width=1000 --height=800 || exit 1
log=$XDG_RUNTIME_DIR/client.log
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client "$program" 2>"$log" &
pid=$!
# heard PATTERN [LINE]: waits until the client's protocol log has a line
# matching it (after line LINE, if given); prints that line's number.
heard() {
    local found
    for _ in $(seq 100); do
        found=$(tail -n +"$((${2:-0} + 1))" "$log" | grep -n -m 1 "$1" | cut -d: -f1)
        [ -n "$found" ] && echo "$((${2:-0} + found))" && return 0
        sleep 0.1
    done
    return 1
}
heard 'set_window_geometry' >/dev/null || { echo "FAIL: no window"; exit 1; }
output=$(weston_output_window "$socket")

# Where the compositor put the window: the pointer, moved onto it, enters
# its surface at surface coordinates.
# (Weston follows the pointer once it has entered weston's window, so it
# starts outside.)
xdotool mousemove 0 0 sleep 0.2 mousemove --window "$output" 500 400 mousemove_relative 1 1
heard 'wl_pointer@[0-9]*\.enter' >/dev/null || { echo "FAIL: the pointer never met the window"; exit 1; }
read -r x y <<<"$(grep -o 'wl_pointer@[0-9]*\.enter([0-9]*, wl_surface@[0-9]*, [0-9]*\.[0-9]*, [0-9]*' "$log" |
    tail -n 1 | sed 's/.*, \([0-9]*\)\.[0-9]*, \([0-9]*\)$/\1 \2/')"
width=$(grep -o 'set_window_geometry(0, 0, [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$')
left=$((501 - x)) top=$((401 - y))
# Within the window: the minimise button in Qt's title bar, 63 pixels from
# the right edge, and Ok, whose centre is 664 x 20 pixels into the client
# area, which the title bar puts 30 pixels down and the border 3 across.
minimise_x=$((left + width - 63)) minimise_y=$((top + 16))
ok_x=$((left + 667)) ok_y=$((top + 50))

xdotool mousemove --window "$output" "$minimise_x" "$minimise_y" click 1
minimised=$(heard 'xdg_toplevel@[0-9]*\.set_minimized()')
check "the window's minimise button asks the compositor to minimise it" test -n "$minimised"
# Hidden, the window has lost the keyboard to nothing.
hidden=$(heard 'wl_keyboard@[0-9]*\.leave' "$minimised")
check "minimised, the window loses the keyboard" test -n "$hidden"
xdotool mousemove --window "$output" "$ok_x" "$ok_y" click 1
xdotool keydown --window "$output" super key --window "$output" Tab keyup --window "$output" super
# The switcher gives the window back with the keyboard.
restored=$(heard 'wl_keyboard@[0-9]*\.enter' "${hidden:-0}")
check "the window switcher gives the window back" test -n "$restored"
# The compositor sends its events in order: the keyboard back, anything the
# click sent the program has come before it.
check "minimised, a click where Ok was reaches nothing and the program runs on" \
    bash -c 'kill -0 "$0" && ! sed -n "$1,$2p" "$3" | grep -q "wl_pointer@[0-9]*\.button"' \
    "$pid" "${minimised:-1}" "${restored:-\$}" "$log"
xdotool mousemove --window "$output" "$ok_x" "$ok_y" click 1
wait_for_exit "$pid" 10
status=$?
check "restored by the window switcher, a click on Ok ends the program with exit code 0, got $status" \
    test "$status" -eq 0

report
