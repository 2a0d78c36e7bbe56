#!/usr/bin/env bash
# Runs a Node script that drives browsers (a page test here, or the page-load
# benchmark, given by its path) with the driver that install_driver.sh put
# into the output folder, and gives the browsers a home of their own so that
# nothing is written into the user's. With --display, on a virtual display of
# its own, which WebKit needs.
# Usage: browser_test.sh [--display] SCRIPT OUTPUT_FOLDER [ARGUMENTS...]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ "$1" = --display ]; then
    shift
    source "$here/../../scripts/lib/xsession.sh"
    start_virtual_display
    trap stop_virtual_display EXIT
fi
script=$1
out=$2
shift 2
[[ $script == */* ]] || script=$here/$script
# The scripts go into a folder of this run's beside the driver's packages,
# where Node finds those, so that runs side by side keep to their own copies.
run=$(mktemp -d "$out/driver/run.XXXXXX")
cp "$here"/*.mjs "$run/"
[ "$(dirname "$script")" = "$here" ] || cp "$script" "$run/"
home=$(mktemp -d)
trap 'rm -rf "$run" "$home"; stop_virtual_display 2>/dev/null || true' EXIT
HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache TMPDIR=$home \
    node "$run/$(basename "$script")" "$@"
