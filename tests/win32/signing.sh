#!/usr/bin/env bash
# Builds the Windows program and its installer as a publisher would, with a
# throwaway self-signed code-signing certificate made here, and checks that
# the program, the installer and the uninstaller it installs (in the test's
# Wine prefix: run it under with_wine.sh) carry intact SHA-256 signatures by
# that certificate; and that the usual build, given none, is unsigned.
# Usage: signing.sh SOURCE_DIR UNSIGNED_BUILD_DIR
set -u
source_dir=$1
unsigned=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Sort Demo test signer" \
    -addext extendedKeyUsage=codeSigning -keyout "$work/key.pem" -out "$work/cert.pem" \
    2>/dev/null || { echo "FAIL: openssl req"; exit 1; }
export SORTDEMO_SIGNING_PASSWORD="not committed anywhere"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/signer.p12" \
    -passout env:SORTDEMO_SIGNING_PASSWORD || { echo "FAIL: openssl pkcs12"; exit 1; }

build=$work/build
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
    -DSORTDEMO_SIGNING_CERTIFICATE="$work/signer.p12" >/dev/null &&
    cmake --build "$build" -j"$(nproc)" >/dev/null &&
    (cd "$build" && cpack -G NSIS -B "$work/packages" >/dev/null) ||
    { echo "FAIL: the signed build"; exit 1; }

# verify WHAT FILE: an intact signature that chains to the test's certificate.
verify() {
    local output
    output=$(osslsigncode verify -CAfile "$work/cert.pem" -in "$2" 2>&1)
    check "$1 is signed, and the signature verifies: $(tail -n 1 <<<"$output")" \
        bash -c 'grep -q "Signature verification: ok" <<<"$0" && grep -qi "sha256" <<<"$0"' "$output"
}
verify "sortdemo.exe" "$build/sortdemo.exe"
installer=$(ls "$work"/packages/sortdemo-*-windows-x64.exe)
verify "the installer" "$installer"

folder='C:\SignedTest'
wine "$installer" /S "/D=$folder"
verify "the installed program" "$WINEPREFIX/drive_c/SignedTest/sortdemo.exe"
verify "the installed uninstaller" "$WINEPREFIX/drive_c/SignedTest/Uninstall.exe"
wine "$WINEPREFIX/drive_c/SignedTest/Uninstall.exe" /S
wineserver -w

check "without a certificate, the program is unsigned" \
    bash -c '! osslsigncode verify -in "$0" >/dev/null 2>&1' "$unsigned/sortdemo.exe"

report
