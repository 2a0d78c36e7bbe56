#!/usr/bin/env bash
# Installs the page tests' driver from npm as the lock file pins it, into the
# output folder (once; again when the lock file changes), with npm's cache
# there too.
# Usage: install_driver.sh OUTPUT_FOLDER
set -eu
out=$1
here=$(cd "$(dirname "$0")" && pwd)
driver=$out/driver
mkdir -p "$driver"
if [ ! -d "$driver/node_modules" ] || ! cmp -s "$here/package-lock.json" "$driver/package-lock.json"; then
    cp "$here/package.json" "$here/package-lock.json" "$driver/"
    (cd "$driver" && npm_config_cache="$out/npm-cache" npm ci --no-audit --no-fund --loglevel=error)
fi
