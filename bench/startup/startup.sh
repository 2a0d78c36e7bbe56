#!/usr/bin/env bash
# Runs the start-up benchmark on a virtual X display with a window manager:
# the program against the plain Qt program by default, or against any other
# build of it (say the previous release, built from another commit).
# Usage: startup.sh [--pairs N] [--presses K] [PROGRAM [BASELINE]]
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../../build/test
options=()
while [ $# -gt 0 ] && [[ $1 == --* ]]; do
    options+=("$1" "$2")
    shift 2
done
program=$(realpath "${1:-$build/sortdemo}")
baseline=$(realpath "${2:-$build/bench/plain_sortdemo}")
benchmark=${STARTUP_BENCHMARK:-$build/bench/startup_benchmark}

source "$here/../../scripts/lib/xsession.sh"
start_virtual_display || exit 1
trap 'stop_virtual_display' EXIT
"$benchmark" "${options[@]}" "$program" "$baseline"
