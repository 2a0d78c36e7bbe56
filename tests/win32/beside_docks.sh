#!/usr/bin/env bash
# Runs a command with docks of the test's own along the left and the top edge
# of the display's screen (panels that reserve their strips, which Wine's X11
# driver takes into each monitor's work area), so large that the program's
# window cannot fit beside them at its designed size. Under with_wine.sh.
# Usage: beside_docks.sh COMMAND [ARGS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
"$here/../e2e/dock.py" left 700 top 500 &
dock=$!
trap 'kill "$dock"' EXIT
for _ in $(seq 50); do
    xprop -root _NET_WORKAREA | grep -q "= 700, 500," && break
    sleep 0.1
done
"$@"
