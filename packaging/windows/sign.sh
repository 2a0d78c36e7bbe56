#!/usr/bin/env bash
# Signs a Windows executable in place with the builder's code-signing
# certificate: Authenticode, SHA-256, signed at the build's clock
# (SOURCE_DATE_EPOCH) and time-stamped when a service is named. The
# certificate's password comes from SORTDEMO_SIGNING_PASSWORD, so that it
# is in no file and on no command line.
# Usage: sign.sh PKCS12_FILE DESCRIPTION TIMESTAMP_URL|"" FILE
set -euo pipefail
certificate=$1
description=$2
timestamp_url=$3
file=$4
options=(-pkcs12 "$certificate" -readpass - -h sha256 -n "$description")
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    options+=(-time "$SOURCE_DATE_EPOCH")
fi
if [ -n "$timestamp_url" ]; then
    options+=(-ts "$timestamp_url")
fi
rm -f "$file.signed"
printf '%s' "${SORTDEMO_SIGNING_PASSWORD:-}" |
    osslsigncode sign "${options[@]}" -in "$file" -out "$file.signed" >/dev/null
mv -f "$file.signed" "$file"
