# A weston of the test's own in the session of scripts/lib/xsession.sh,
# which ends it with the rest. Sourced by the Wayland tests after it.

# start_weston SOCKET [OPTIONS...]: starts weston on SOCKET in the session's
# runtime folder, its log beside it in SOCKET.log, and waits for the socket.
start_weston() {
    local socket=$1 tries
    shift
    weston --socket="$socket" --idle-time=0 "$@" >"$XDG_RUNTIME_DIR/$socket.log" 2>&1 &
    XSESSION_PIDS+=($!)
    for tries in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0
        sleep 0.1
    done
    echo "weston did not start on $socket" >&2
    return 1
}

# The X11 window that a weston on its X11 backend, started on socket $1,
# shows its output in.
weston_output_window() {
    sed -n 's/.*x11 output .*, window id \([0-9]*\)$/\1/p' "$XDG_RUNTIME_DIR/$1.log"
}
