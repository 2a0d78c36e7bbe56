#!/usr/bin/env bash
# Runs a Node script that drives browsers (a page test here, or the page-load
# benchmark, given by its path) with the driver that install_driver.sh put
# into the output folder, and gives the browsers a home of their own so that
# nothing is written into the user's.
# Usage: browser_test.sh SCRIPT OUTPUT_FOLDER [ARGUMENTS...]
set -eu
script=$1
out=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
driver=$out/driver
[[ $script == */* ]] || script=$here/$script
cp "$here/harness.mjs" "$script" "$driver/"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache TMPDIR=$home \
    node "$driver/$(basename "$script")" "$@"
