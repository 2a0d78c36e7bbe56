#!/usr/bin/env bash
# Runs first_contact_test.mjs on the web build's folder and on its published
# zip, made by CPack and unpacked into a temporary folder.
# Usage: first_contact.sh BUILD_DIR VERSION OUTPUT_FOLDER
set -eu
build=$1
version=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -B "$work" >/dev/null)
unzip -q "$work/sortdemo-$version-web.zip" -d "$work/unzipped"
bash "$here/browser_test.sh" first_contact_test.mjs "$out" "$build/web" \
    "$work/unzipped/sortdemo-$version-web"
