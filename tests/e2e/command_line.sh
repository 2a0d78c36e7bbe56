#!/usr/bin/env bash
# The command line, with no display to be reached: without arguments the
# program goes on to open its window (and says it cannot); --help, -h and
# --version answer on standard output without a display; anything else
# gets the usage on standard error and exit code 2, and no window.
# Usage: command_line.sh PATH_TO_SORTDEMO VERSION
set -u
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"

usage="Usage: sortdemo [--help | --version]"
# arguments ; exit code ; first line of standard output ; first line of standard error
cases=(
    ";1;;sortdemo: cannot open a window: no display could be reached (DISPLAY is not set)"
    "--help;0;$usage;"
    "-h;0;$usage;"
    "--version;0;sortdemo $version;"
    "-x;2;;sortdemo: unexpected argument '-x'"
    "extra;2;;sortdemo: unexpected argument 'extra'"
    "--help extra;2;;sortdemo: unexpected argument 'extra'"
    "--version extra;2;;sortdemo: unexpected argument 'extra'"
)
for entry in "${cases[@]}"; do
    IFS=';' read -r arguments code out err <<<"$entry"
    # shellcheck disable=SC2086 # the arguments are words
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "$program" $arguments >"$work/out" 2>"$work/err" </dev/null
    status=$?
    check "'$arguments': exit code $code, got $status" test "$status" -eq "$code"
    check "'$arguments': standard output starts '$out', got '$(head -n 1 "$work/out")'" \
        test "$(head -n 1 "$work/out")" = "$out"
    check "'$arguments': standard error starts '$err', got '$(head -n 1 "$work/err")'" \
        test "$(head -n 1 "$work/err")" = "$err"
    if [ "$code" -eq 2 ]; then
        check "'$arguments': the usage follows on standard error" grep -qxF "$usage" "$work/err"
    fi
done

report
