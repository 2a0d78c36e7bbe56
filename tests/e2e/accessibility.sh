#!/usr/bin/env bash
# Reads the program as a screen reader does, through the accessibility bus
# under a virtual X display: the main window by its caption as a window, its
# buttons and label by their names, and after a press the message box as an
# alert whose text is readable and whose OK button has the focus; the bus
# going away while the program runs.
# Usage: accessibility.sh PATH_TO_SORTDEMO
set -u
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

source "$(dirname "$0")/../lib/check.sh"
# shows TREE LINE: the tree has a node printed exactly as LINE (indent aside).
shows() { sed 's/^ *//' <<<"$1" | grep -qxF -- "$2"; }

start_virtual_display || exit 1
trap 'kill "${pid:-}" 2>/dev/null; stop_virtual_display' EXIT
enable_accessibility || { echo "FAIL: no accessibility bus"; exit 1; }

"$program" &
pid=$!
wait_for_window "Sort Demo" >/dev/null
tree=$("$here/atspi.py" sortdemo tree)
for node in "frame 'Sort Demo'" "push button 'Cancel' focused" "push button 'Ok'" \
    "push button 'Fill, sort and check array'" "label 'Exchange sort of 1000 random integers'"; do
    check "the window shows: $node" shows "$tree" "$node"
done

"$here/atspi.py" sortdemo press "Fill, sort and check array"
for _ in $(seq 50); do
    tree=$("$here/atspi.py" sortdemo tree)
    grep -q "push button 'OK' focused" <<<"$tree" && break
    sleep 0.1
done
check "the box is an alert or a dialog" bash -c 'grep -qE "^ *(alert|dialog) " <<<"$0"' "$tree"
check "the box's text is readable" shows "$tree" "label 'Array is sorted.'"
check "the box's OK button has the focus" shows "$tree" "push button 'OK' focused"

"$here/atspi.py" sortdemo press "OK"
"$here/atspi.py" sortdemo press "Ok"
wait_for_exit "$pid" 10
check "Ok ends the program with exit code 0" test $? -eq 0

# The accessibility bus going away under the program (its daemon ended, as
# when the session's accessibility restarts) does not end it: the program
# goes on taking input, and what it then tells the bus (a box, the focus)
# goes nowhere, silently.
"$program" 2>"$XDG_RUNTIME_DIR/stderr" &
pid=$!
main=$(wait_for_window "Sort Demo")
"$here/atspi.py" sortdemo tree >/dev/null # the program is on the bus
bus=$(pgrep -f "accessibility.conf .*$XDG_RUNTIME_DIR/at-spi/")
kill $bus
check "the accessibility bus has gone" eventually bash -c '! kill -0 "$0" 2>/dev/null' "$bus"
click_at "$main" 617 141
box=$(wait_for_transient "$main" "$pid")
check "without the bus, the sort button still opens the box" test -n "$box"
timeout 10 xdotool windowactivate --sync "$box"
xdotool key Return
check "and Return closes it" eventually bash -c '! xdotool search --onlyvisible --pid "$0" | grep -qx "$1"' "$pid" "$box"
click_at "$main" 664 20
wait_for_exit "$pid" 10
check "and Ok ends the program with exit code 0" test $? -eq 0
check "saying nothing" test ! -s "$XDG_RUNTIME_DIR/stderr"

report
