#!/usr/bin/env bash
# The web build's zip holds the folder to publish, and nothing else.
# Usage: package.sh BUILD_DIR VERSION
set -u
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../lib/check.sh"

(cd "$build" && cpack -B "$work" >/dev/null) || { echo "FAIL: cpack"; exit 1; }
zip=$work/sortdemo-$version-web.zip
check "cpack makes $(basename "$zip")" test -f "$zip"
expected="sortdemo.html sortdemo.png sortdemo.svg sortdemo.sw.js sortdemo.webmanifest "
check "it holds the page, with its script and module inside, the icon, the manifest and the service worker" \
    test "$(unzip -Z1 "$zip" | sed "s|^sortdemo-$version-web/||" | sort | tr '\n' ' ')" = "$expected"
report
