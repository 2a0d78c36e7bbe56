#!/usr/bin/env bash
# Takes the display away while the program runs: the X server when idle,
# with the message box up and during a storm of resizes; a nested weston
# (on its X11 backend, for a seat to drive it with) during a storm of
# fullscreen and maximise toggles; a protocol error from the compositor; an
# X server that takes no more requests while the program draws.
# Each time the program must say so in exactly one line of its own, exit
# with code 1, with no signal, no core dump, nothing from the sanitizers (in
# the sanitizer build) and no hang.
# Usage: lost_display.sh PATH_TO_SORTDEMO [STORMS]   (5 storms of each kind)
set -u
program=$1
storms=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
source "$here/../lib/check.sh"
source "$here/../lib/weston.sh"

work=$(mktemp -d)
trap 'kill ${storm:-} 2>/dev/null; stop_virtual_display; rm -rf "$work"' EXIT
ulimit -c unlimited

# Starts the program with its standard error kept; sets PID.
start_program() {
    (cd "$work" && exec env "$@" "$program" 2>"$work/stderr") &
    PID=$!
}

# Takes display server $1 away, then checks how the program ended.
take_display_and_check() {
    kill "$1"
    check_ending "$2"
}

# Checks how the program ended once its display went away.
check_ending() {
    local what=$1 status output
    wait_for_exit "$PID" 10
    status=$?
    kill "${storm:-}" 2>/dev/null
    wait "${storm:-}" 2>/dev/null
    storm=
    stop_virtual_display
    output=$(cat "$work/stderr")
    check "$what: exit code 1 (got $status)" test "$status" -eq 1
    check "$what: exactly the one line saying the display went away (got: $output)" \
        test "$output" = "$(basename "$program"): the display went away"
    check "$what: no core dump" bash -c '! ls "$0" | grep -q core' "$work"
}

x11_moments=(idle box-up)
for _ in $(seq "$storms"); do x11_moments+=(resizing); done
for moment in "${x11_moments[@]}"; do
    start_virtual_display || exit 1
    start_program
    main=$(wait_for_window "Sort Demo")
    case $moment in
    box-up)
        click_at "$main" 617 141
        wait_for_transient "$main" "$PID" >/dev/null
        ;;
    resizing)
        # Each size needs new shared-memory buffers.
        (for size in $(seq 300 7 1200); do
            xdotool windowsize "$main" "$size" $((size * 3 / 4)) 2>/dev/null
        done) &
        storm=$!
        sleep "0.$((RANDOM % 5 + 3))"
        ;;
    esac
    take_display_and_check "${XSESSION_PIDS[0]}" "X11, $moment"
done

# The server stops taking the program's requests while the program still
# hears from it, as in the moment before its end reaches the program: the
# program learns of it only from a write that fails, which must not kill it.
start_virtual_display || exit 1
coproc cutter { exec "$here/x11_write_cut.py" "${DISPLAY#:}"; }
XSESSION_PIDS+=("$cutter_PID")
read -r -u "${cutter[0]}" proxied
start_program DISPLAY=":$proxied"
main=$(wait_for_window "Sort Demo")
echo cut >&"${cutter[1]}"
read -r -u "${cutter[0]}" _
# Each size makes the program draw, and so write.
(for size in $(seq 300 7 1200); do
    xdotool windowsize "$main" "$size" $((size * 3 / 4)) 2>/dev/null
done) &
storm=$!
check_ending "X11, a write to a server that stopped taking them"

socket=sortdemo-lost
for _ in $(seq "$storms"); do
    start_virtual_display || exit 1
    start_weston "$socket" --backend=x11-backend.so --use-pixman --width=1200 --height=1000 ||
        exit 1
    start_program QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket"
    output=$(weston_output_window "$socket")
    sleep 1 # for the program's window to be drawn on weston's
    xdotool mousemove --window "$output" 600 500 click 1 # gives the program the keyboard
    (for _ in $(seq 100); do
        xdotool key super+shift+f key super+shift+m 2>/dev/null
    done) &
    storm=$!
    sleep "0.$((RANDOM % 5 + 3))"
    take_display_and_check "${XSESSION_PIDS[-1]}" "Wayland, toggling fullscreen"
done

# A protocol error from the compositor, as for a request it rejects: sent by
# a proxy between the program and a headless weston once the program has
# settled.
start_virtual_display || exit 1 # for the runtime folder, and to end what starts
start_weston sortdemo-rejecting --backend=headless-backend.so || exit 1
"$here/protocol_error.py" "$XDG_RUNTIME_DIR/sortdemo-proxy" "$XDG_RUNTIME_DIR/sortdemo-rejecting" &
XSESSION_PIDS+=($!)
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/sortdemo-proxy" ] && break
    sleep 0.1
done
start_program QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=sortdemo-proxy
check_ending "Wayland, a protocol error"

report
