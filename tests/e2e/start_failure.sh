#!/usr/bin/env bash
# A start that cannot open a window says why in one line, naming the variable
# that points at the unreachable display or the platform plugin that failed,
# and exits with code 1: no abort, no core dump, no screenful of plugin names.
# Usage: start_failure.sh PATH_TO_SORTDEMO
set -u
program=$1
runtime=$(mktemp -d) # a session's runtime folder, where Wayland sockets live
trap 'rm -rf "$runtime"' EXIT

source "$(dirname "$0")/../lib/check.sh"

prefix="sortdemo: cannot open a window:"
# settings | the one line expected
cases=(
    "|$prefix no display could be reached (DISPLAY is not set)"
    "DISPLAY=:99999|$prefix no display could be reached at DISPLAY=:99999"
    "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nosuch|$prefix no display could be reached at WAYLAND_DISPLAY=nosuch"
    "QT_QPA_PLATFORM=nosuchplugin DISPLAY=:99999|$prefix Could not find the Qt platform plugin \"nosuchplugin\" in \"\""
)
for entry in "${cases[@]}"; do
    settings=${entry%%|*}
    expected=${entry#*|}
    # shellcheck disable=SC2086 # the settings are words for env
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$runtime" $settings "$program" 2>&1 </dev/null)
    status=$?
    check "with '$settings': exit code 1, got $status" test "$status" -eq 1
    check "with '$settings': the one line '$expected', got: $output" test "$output" = "$expected"
done

report
