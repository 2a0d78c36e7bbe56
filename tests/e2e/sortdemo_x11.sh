#!/usr/bin/env bash
# Runs the built program on a virtual X display under a real window manager and
# drives it as a user would: the window's size and placement, a click on the
# sort button, the message box and its text (read as a screen reader reads
# it), a minimise and a restore, and each way of closing the program.
# Given its desktop entry, it also checks that the window's class is the one
# the entry names, so that the desktop matches the window to the entry.
# Usage: sortdemo_x11.sh PATH_TO_SORTDEMO [DESKTOP_ENTRY]
set -u
program=$1
entry=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"

source "$(dirname "$0")/../lib/check.sh"

start_virtual_display || exit 1
work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
enable_accessibility || { echo "FAIL: no accessibility bus"; exit 1; }

# Starts the program; sets PID and MAIN (its main window).
start_program() {
    "$program" &
    PID=$!
    MAIN=$(wait_for_window "Sort Demo") || { echo "FAIL: the main window did not appear"; exit 1; }
}

# Saves the window's pixels to FILE once two looks in a row see the same;
# fails at once when the window is gone.
settled_pixels() {
    local window=$1 file=$2 tries
    : >"$file.last"
    for tries in $(seq 50); do
        xwininfo -id "$window" >/dev/null 2>&1 || return 1
        timeout 5 import -window "$window" rgb:"$file" 2>/dev/null
        cmp -s "$file" "$file.last" && return 0
        cp "$file" "$file.last"
        sleep 0.1
    done
    return 1
}

# Whether window $1 of the program is no longer shown.
box_gone() {
    ! xdotool search --onlyvisible --pid "$PID" 2>/dev/null | grep -qx "$1"
}

# Layout in pixels at 96 dots per inch: centres of Ok, Cancel and the sort button.
OK_X=664 OK_Y=20 CANCEL_X=664 CANCEL_Y=51 SORT_X=617 SORT_Y=141

start_program
check "client area is 714 x 614" test "$(xwininfo -id "$MAIN" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')" = 714x614
hints=$(xprop -id "$MAIN" WM_NORMAL_HINTS)
check "no position chosen by the program" bash -c '! grep -qi "specified location" <<<"$0"' "$hints"
check "resizable" bash -c '! grep -q "maximum size" <<<"$0"' "$hints"
check "the window carries the application's icon" \
    bash -c 'xprop -id "$0" _NET_WM_ICON | grep -q "Icon (16 x 16)"' "$MAIN"
if [ -n "$entry" ]; then
    class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    check "the window's class is the desktop entry's StartupWMClass ($class)" \
        bash -c 'xprop -id "$0" WM_CLASS | grep -qF ", \"$1\""' "$MAIN" "$class"
fi

native_children() { xwininfo -children -id "$1" | grep -c '^ *0x'; }
check "the controls are not native windows" test "$(native_children "$MAIN")" -eq 0

click_at "$MAIN" $SORT_X $SORT_Y
BOX=$(wait_for_transient "$MAIN" "$PID")
check "showing the box makes no control a native window" test "$(native_children "$MAIN")" -eq 0
check "the sort button opens a box transient for the main window" test -n "$BOX"
if [ -n "$BOX" ]; then
    settled_pixels "$BOX" "$work/first-box.rgb"
    # xprop shows a present but empty text property as "NAME(TYPE) = ".
    check "the box's WM_NAME is empty" bash -c 'xprop -id "$0" WM_NAME | grep -qx "WM_NAME(STRING) = "' "$BOX"
    check "the box's _NET_WM_NAME is empty" bash -c 'xprop -id "$0" _NET_WM_NAME | grep -qx "_NET_WM_NAME(UTF8_STRING) = "' "$BOX"
    check "the box is modal" bash -c 'xprop -id "$0" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL' "$BOX"
    check "the box says the array is sorted" \
        bash -c '"$0" sortdemo tree | grep -qxE " *label .Array is sorted.."' "$here/atspi.py"
    click_at "$MAIN" $OK_X $OK_Y
    # The click on the main window made the window manager focus it; give the
    # focus back to the box, as a user would, before pressing Return.
    timeout 10 xdotool windowactivate --sync "$BOX"
    xdotool key Return
    check "Return dismisses the box" eventually box_gone "$BOX"
    # The program takes its input in order: the box gone, the click before
    # the Return has been handled too.
    check "the main window takes no click while the box is up" kill -0 "$PID"

    # The first box is made while the program is idle; every later one the
    # same way: they must look and behave alike.
    click_at "$MAIN" $SORT_X $SORT_Y
    BOX=$(wait_for_transient "$MAIN" "$PID")
    check "a second press opens a box again" test -n "$BOX"
    if [ -n "$BOX" ]; then
        settled_pixels "$BOX" "$work/second-box.rgb"
        check "the second box looks exactly like the first" cmp -s "$work/first-box.rgb" "$work/second-box.rgb"
        timeout 10 xdotool windowactivate --sync "$BOX"
        xdotool key Escape
        check "Escape dismisses it" eventually box_gone "$BOX"
    fi
fi

# Minimised through the window manager, the program goes on running; restored,
# it takes a click again.
timeout 10 xdotool windowminimize --sync "$MAIN"
check "minimised, the window is iconic" bash -c 'xprop -id "$0" WM_STATE | grep -q "Iconic"' "$MAIN"
timeout 10 xdotool windowactivate --sync "$MAIN"
check "restored, the program runs and its window is shown" \
    bash -c 'kill -0 "$0" && xwininfo -id "$1" | grep -q IsViewable' "$PID" "$MAIN"
settled_pixels "$MAIN" "$work/restored.rgb" # drawn again, so Qt has taken the restore
click_at "$MAIN" $OK_X $OK_Y
wait_for_exit "$PID" 10
check "Ok ends the program with exit code 0" test $? -eq 0

start_program
click_at "$MAIN" $CANCEL_X $CANCEL_Y
wait_for_exit "$PID" 10
check "Cancel ends the program with exit code 0" test $? -eq 0

start_program
wmctrl -i -c "$MAIN"
wait_for_exit "$PID" 10
check "the window manager's close ends the program with exit code 0" test $? -eq 0

start_program
xdotool windowclose "$MAIN" # another client destroys the window outright
wait_for_exit "$PID" 10
check "a main window destroyed by another client ends the program with exit code 0" test $? -eq 0

# A start that fails for another reason than the display says which.
output=$(QT_QPA_PLATFORM=nosuchplugin "$program" 2>&1)
status=$?
check "a missing platform plugin ends the start with code 1" test "$status" -eq 1
check "and one line naming the plugin" bash -c '[ "$(grep -c . <<<"$0")" -eq 1 ] && grep -q "nosuchplugin" <<<"$0"' "$output"

report
