#!/usr/bin/env bash
# Without a reachable display the program must say so in one line and exit
# with a failure code: no abort, no core dump, no screenful of plugin names.
# Usage: no_display.sh PATH_TO_SORTDEMO
set -u
program=$1
failures=0
for display in "" ":99999"; do
    output=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$program" 2>&1)
    status=$?
    lines=$(printf '%s\n' "$output" | grep -c .)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q 'cannot open a window' <<<"$output"; then
        echo "FAIL with DISPLAY='$display': exit $status, output:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    fi
done
echo "$((2 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
