# A virtual X display with a window manager and a D-Bus session, and the
# helpers that find the program's windows on it. Sourced by the run script and
# the end-to-end test; stop_virtual_display ends everything it started.
# XVFB_SCREEN sets the screen's size (1280x1024 unless set).

XSESSION_PIDS=()

start_virtual_display() {
    local fifo
    fifo=$(mktemp -u) && mkfifo "$fifo" || return 1
    # -displayfd picks a free display number and writes it once the server is ready.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XSESSION_PIDS+=($!)
    local number
    read -r -t 20 number <"$fifo"
    rm -f "$fifo"
    [ -n "$number" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$number"
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    local tries
    for tries in $(seq 100); do
        xprop -root >/dev/null 2>&1 && break
        sleep 0.1
    done
    # The bus's address goes to the session alone: dbus-launch would also
    # leave it in the home folder for X11's autolaunch.
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 1
    export DBUS_SESSION_BUS_ADDRESS DBUS_SESSION_BUS_PID
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    DBUS_SESSION_BUS_PID=$(sed -n 2p <<<"$bus")
    XSESSION_PIDS+=("$DBUS_SESSION_BUS_PID")
    # A window manager that meets the server before it is quite ready gives
    # up at once; then it is started again. Openbox takes over the screen
    # before it has finished starting, and a window mapped in between may be
    # left waiting (its request kept in openbox's own queue, which it looks at
    # only when more input comes): programs start once it says it is done.
    local attempt wm ready=$XDG_RUNTIME_DIR/window-manager-ready
    for attempt in 1 2 3; do
        # Its log goes to the session's folder, not the home folder's cache.
        XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache openbox --startup "touch '$ready'" >/dev/null 2>&1 &
        wm=$!
        for tries in $(seq 100); do
            if [ -e "$ready" ]; then
                XSESSION_PIDS+=("$wm")
                return 0
            fi
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.1
        done
        kill "$wm" 2>/dev/null
        wait "$wm" 2>/dev/null
    done
    echo "the window manager did not start" >&2
    return 1
}

# Ends what start_virtual_display started. Safe in an exit trap under set -e:
# the D-Bus daemon is not this shell's child, so it is not waited for.
stop_virtual_display() {
    local pid
    for pid in "${XSESSION_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${XSESSION_PIDS[@]}"; do
        [ "$pid" = "${DBUS_SESSION_BUS_PID:-}" ] || wait "$pid" 2>/dev/null || true
    done
    XSESSION_PIDS=()
    if [ -n "${XDG_RUNTIME_DIR:-}" ]; then
        rm -rf "$XDG_RUNTIME_DIR"
    fi
}

# Starts the accessibility bus of the session's D-Bus and turns it on, as
# a screen reader does, so that programs started from now on show their
# windows and controls on it.
enable_accessibility() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null &&
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
            variant:boolean:true >/dev/null
}

# Prints the id of the visible window titled exactly $1 once it is mapped.
wait_for_window() {
    local title=$1 tries id
    for tries in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Prints the id of a visible window of process $2 that is transient for window $1.
wait_for_transient() {
    local owner=$1 tries id
    for tries in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$2" 2>/dev/null); do
            if [ "$(transient_owner "$id")" = "$owner" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

transient_owner() {
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | grep -o '0x[0-9a-f]*')
    [ -n "$owner" ] && echo $((owner))
}

# Waits up to $2 seconds for process $1 to end and returns its exit code, or
# 124 if it is still running.
wait_for_exit() {
    local pid=$1 tenths=$(($2 * 10))
    while kill -0 "$pid" 2>/dev/null && [ "$tenths" -gt 0 ]; do
        sleep 0.1
        tenths=$((tenths - 1))
    done
    kill -0 "$pid" 2>/dev/null && return 124
    wait "$pid"
}

# Clicks at ($2, $3) in window $1's client area, in pixels at 96 dots per inch.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
