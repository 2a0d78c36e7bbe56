#!/usr/bin/env bash
# Runs page_test.mjs on the web build's folder: installs its driver from npm
# as the lock file pins it (once, into the build folder), and gives Chromium
# a home of its own so that nothing is written into the user's.
# Usage: page_test.sh WEB_FOLDER OUTPUT_FOLDER
set -eu
web=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
driver=$out/driver
mkdir -p "$driver"
if [ ! -d "$driver/node_modules" ] || ! cmp -s "$here/package-lock.json" "$driver/package-lock.json"; then
    cp "$here/package.json" "$here/package-lock.json" "$driver/"
    (cd "$driver" && npm_config_cache="$out/npm-cache" npm ci --no-audit --no-fund --loglevel=error)
fi
cp "$here/page_test.mjs" "$driver/"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    node "$driver/page_test.mjs" "$web" "$out"
