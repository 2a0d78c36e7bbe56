#!/usr/bin/env bash
# Installs what the program needs, builds it and runs it. Where no display can
# be reached, it runs the program on a virtual display instead: it presses the
# sort button, saves screenshots of the window and of the message box, and
# closes the program with Ok.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/packages.sh"

install_packages "${BUILD_PACKAGES[@]}"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)"
program="$root/build/release/sortdemo"

# The program says itself, in one line, when it cannot reach a display.
status=0
"$program" || status=$?
[ "$status" -eq 0 ] && exit 0
[ "$status" -eq 1 ] || exit "$status"

echo "Running it on a virtual display (Xvfb) instead, and taking screenshots."
install_packages "${DISPLAY_PACKAGES[@]}"
source "$root/scripts/lib/xsession.sh"
start_virtual_display
trap stop_virtual_display EXIT
shots="$root/out"
mkdir -p "$shots"

"$program" &
pid=$!
main=$(wait_for_window "Sort Demo")
import -frame -window "$main" "$shots/main-window.png"
click_at "$main" 617 141 # the sort button
box=$(wait_for_transient "$main" "$pid")
sleep 0.3 # let the box paint
import -window root "$shots/message-box.png"
timeout 10 xdotool windowactivate --sync "$box"
xdotool key Return
click_at "$main" 664 20 # Ok
wait_for_exit "$pid" 10 && echo "The program ended with exit code 0."
echo "Screenshots: $shots/main-window.png and $shots/message-box.png"
