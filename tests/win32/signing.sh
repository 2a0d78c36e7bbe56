#!/usr/bin/env bash
# Builds the Windows program and its installer as a publisher would, with a
# throwaway self-signed code-signing certificate made here, and checks that
# the program, the installer and the uninstaller it installs (in the test's
# Wine prefix: run it under with_wine.sh) carry intact SHA-256 signatures by
# that certificate; that signing them again later (the program linked again,
# the packages made again) gives the same bytes; and that the usual build,
# given none, is unsigned. That a build is the same in any folder is the
# reproducibility test's to show.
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

# The signed build: the program in $build.
build=$work/signed/build
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64-x86_64.cmake" \
    -DSORTDEMO_SIGNING_CERTIFICATE="$work/signer.p12" >/dev/null &&
    cmake --build "$build" -j"$(nproc)" >/dev/null || { echo "FAIL: the signed build"; exit 1; }
# package FOLDER: the signed build's installer, made into FOLDER.
package() {
    (cd "$build" && cpack -G NSIS -B "$1" >/dev/null) || { echo "FAIL: cpack into $1"; exit 1; }
    ls "$1"/sortdemo-*-windows-x64.exe
}

# verify WHAT FILE: an intact signature that chains to the test's certificate.
verify() {
    local output
    output=$(osslsigncode verify -CAfile "$work/cert.pem" -in "$2" 2>&1)
    check "$1 is signed, and the signature verifies: $(tail -n 1 <<<"$output")" \
        bash -c 'grep -q "Signature verification: ok" <<<"$0" && grep -qi "sha256" <<<"$0"' "$output"
}
verify "sortdemo.exe" "$build/sortdemo.exe"
cp "$build/sortdemo.exe" "$work/sortdemo.exe"
installer=$(package "$work/first") || exit 1
verify "the installer" "$installer"
wine "$installer" /S '/D=C:\SignedTest'
verify "the installed program" "$WINEPREFIX/drive_c/SignedTest/sortdemo.exe"
verify "the installed uninstaller" "$WINEPREFIX/drive_c/SignedTest/Uninstall.exe"
cp "$WINEPREFIX/drive_c/SignedTest/Uninstall.exe" "$work/Uninstall.exe"

# Signed again, at least a second later, so that a signature that took the
# time from the clock would differ: the same bytes. The second install
# replaces the first.
sleep 1
rm "$build/sortdemo.exe"
cmake --build "$build" >/dev/null || { echo "FAIL: the program linked again"; exit 1; }
again=$(package "$work/second") || exit 1
wine "$again" /S '/D=C:\SignedAgain'
for pair in "sortdemo.exe|$work/sortdemo.exe|$build/sortdemo.exe" "the installer|$installer|$again" \
    "the uninstaller|$work/Uninstall.exe|$WINEPREFIX/drive_c/SignedAgain/Uninstall.exe"; do
    IFS='|' read -r what first second <<<"$pair"
    check "$what, signed again, is the same bytes" cmp -s "$first" "$second"
done
wine "$WINEPREFIX/drive_c/SignedAgain/Uninstall.exe" /S
wineserver -w

check "without a certificate, the program is unsigned" \
    bash -c '! osslsigncode verify -in "$0" >/dev/null 2>&1' "$unsigned/sortdemo.exe"

report
