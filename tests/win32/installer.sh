#!/usr/bin/env bash
# Builds the Windows packages with CPack and tries them as a user would, in
# the test's Wine prefix (run it under with_wine.sh): the zip holds the
# program and its readme; the installer, run silently, puts the program under
# Program Files with a Start menu shortcut and registers it under Uninstall;
# the installed program passes the UI test; the silent uninstaller leaves no
# file, folder, shortcut or key behind.
# Usage: installer.sh BUILD_DIR APPLICATION_ID PRODUCT_NAME VERSION
set -u
build=$1
id=$2
product=$3
version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"

(cd "$build" && cpack -B "$work" >/dev/null) || { echo "FAIL: cpack"; exit 1; }
zip=$(ls "$work"/sortdemo-*-windows-x64.zip)
installer=$(ls "$work"/sortdemo-*-windows-x64.exe)
check "the zip holds the program and its readme" \
    test "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = "readme.txt sortdemo.exe "
check "the installer is a 64-bit program" bash -c 'file "$0" | grep -q "PE32+ executable"' "$installer"
strings=$(wrestool --extract --raw --type=version "$installer" | strings -el)
for pair in "ProductName=$product" "FileDescription=$product Setup" "ProductVersion=$version" \
    "FileVersion=$version" "CompanyName=" "LegalCopyright=Copyright"; do
    name=${pair%%=*}
    value=${pair#*=}
    check "the installer's version resource has $name${value:+ = $value}" \
        bash -c 'grep -A1 -xF "$1" <<<"$0" | tail -n 1 | grep -q "^${2:-.}"' "$strings" "$name" "$value"
done
check "the installer is aware of per-monitor DPI" \
    bash -c 'wrestool --extract --raw --type=24 "$0" | grep -q "<dpiAwareness[^>]*>PerMonitorV2"' "$installer"
# Wine runs every program with the rights it has, so only the manifest shows
# whether Windows would elevate the installer to write Program Files and HKLM.
check "the installer asks to run as administrator" \
    bash -c 'wrestool --extract --raw --type=24 "$0" | grep -q "requestedExecutionLevel level=\"requireAdministrator\""' \
    "$installer"

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/$product"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk"
key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$id"

wine "$installer" /S
wineserver -w
for file in sortdemo.exe readme.txt Uninstall.exe; do
    check "installs $file" test -f "$folder/$file"
done
check "creates the Start menu shortcut" test -f "$shortcut"
check "the shortcut points at the installed program" \
    bash -c '{ strings -a "$0"; strings -a -el "$0"; } | grep -qixF "C:\\Program Files\\$1\\sortdemo.exe"' \
    "$shortcut" "$product"
values=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
for value in DisplayName DisplayVersion Publisher DisplayIcon InstallLocation UninstallString \
    QuietUninstallString EstimatedSize; do
    check "registers $value" bash -c 'grep -qE "^ +$1 +REG_" <<<"$0"' "$values" "$value"
done
check "the quiet uninstall string runs the uninstaller with /S" \
    bash -c 'grep -E "^ +QuietUninstallString" <<<"$0" | grep -qF "Uninstall.exe\" /S"' "$values"

echo "The installed program:"
wine "$build/sortdemo_ui_test.exe" 96 "C:\\Program Files\\$product\\sortdemo.exe" | tr -d '\r'
check "the installed program passes the UI test" test "${PIPESTATUS[0]}" -eq 0

wine "$folder/Uninstall.exe" /S
wineserver -w # the uninstaller runs on from a copy of itself
check "the uninstaller removes the program's folder" test ! -e "$folder"
check "and the Start menu shortcut" test ! -e "$shortcut"
check "and the Uninstall key" bash -c '! wine reg query "$0" >/dev/null 2>&1' "$key"

report
