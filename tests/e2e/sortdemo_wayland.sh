#!/usr/bin/env bash
# Runs the built program as a native Wayland client of a headless weston,
# presses the sort button through the accessibility bus (the headless
# compositor has no seat), and reads from the client's protocol log what the
# compositor was told: the message box's empty title, its parent, the
# application id. Then closes the box and the program and reads the exit code.
# Usage: sortdemo_wayland.sh PATH_TO_SORTDEMO APPLICATION_ID
set -u
program=$1
app_id=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

source "$(dirname "$0")/../lib/check.sh"
source "$here/../lib/weston.sh"

XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
log="$XDG_RUNTIME_DIR/client.log"
socket=sortdemo-test
eval "$(dbus-launch --sh-syntax)"
XSESSION_PIDS=("$DBUS_SESSION_BUS_PID")
trap 'kill "${pid:-}" 2>/dev/null; stop_virtual_display' EXIT
start_weston "$socket" --backend=headless-backend.so --width=1024 --height=768 || exit 1
enable_accessibility || { echo "FAIL: no accessibility bus"; exit 1; }

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$log" &
pid=$!
"$here/atspi.py" sortdemo press "Fill, sort and check array"
for _ in $(seq 100); do
    grep -q 'set_parent(xdg_toplevel@' "$log" && break
    sleep 0.1
done

# The protocol log names each toplevel xdg_toplevel@N; requests read
# "-> xdg_toplevel@N.request(arguments)".
main=$(grep -o -- '-> xdg_toplevel@[0-9]*\.set_title("Sort Demo")' "$log" | grep -o 'xdg_toplevel@[0-9]*' | head -n 1)
box=$(grep -o -- '-> xdg_toplevel@[0-9]*\.set_parent(' "$log" | grep -o 'xdg_toplevel@[0-9]*' | head -n 1)
check "the main window is a native Wayland toplevel" test -n "$main"
check "the sort button opens a second toplevel" test -n "$box"
requests_of() { grep -F -- "-> $1." "$log"; }
check "the box is a child of the main window" \
    bash -c 'grep -qxF -- "$1.set_parent($2)" <<<"$0"' "$(requests_of "$box" | sed 's/^.*-> //')" "$box" "$main"
check "the box's title is exactly empty, every time it is set" \
    bash -c 'titles=$(grep -o "set_title(.*)" <<<"$0"); [ -n "$titles" ] && ! grep -vqxF "set_title(\"\")" <<<"$titles"' \
    "$(requests_of "$box")"
for window in "$main" "$box"; do
    check "$window's app_id is the application id" \
        bash -c 'grep -qF "set_app_id(\"$1\")" <<<"$0"' "$(requests_of "$window")" "$app_id"
done

"$here/atspi.py" sortdemo press "OK"
"$here/atspi.py" sortdemo press "Ok"
wait_for_exit "$pid" 10
check "Ok ends the program with exit code 0" test $? -eq 0

report
