#!/usr/bin/env bash
# Builds the Windows packages with CPack and tries them as a user would, in
# the test's Wine prefix (run it under with_wine.sh): the zip holds the
# program and its readme; the installer, run silently, puts the program under
# Program Files with a Start menu shortcut and registers it under Uninstall;
# the installed program passes the UI test. Then installs again into the same
# and into another folder (one install at a time), tries to replace and to
# remove a running copy (silently and interactively: nothing changes until
# it is closed), and removes it all with the registered quiet uninstall
# command, which returns once nothing is left.
# Usage: installer.sh BUILD_DIR APPLICATION_ID PRODUCT_NAME VERSION
set -u
build=$1
id=$2
product=$3
version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"
source "$(dirname "$0")/deployment.sh"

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

folder="$drive/Program Files/$product"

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
check "the quiet uninstall string runs the uninstaller where it is, quoted, with /S" \
    bash -c 'grep -E "^ +QuietUninstallString" <<<"$0" | grep -F "\"C:\\Program Files\\$1\\Uninstall.exe\"" |
        grep -qF " /S _?="' "$values" "$product"

echo "The installed program:"
bash "$(dirname "$0")/at_dpi.sh" 96 --desktop 1280x1024 \
    wine "$build/sortdemo_ui_test.exe" 96 "C:\\Program Files\\$product\\sortdemo.exe" | tr -d '\r'
check "the installed program passes the UI test" test "${PIPESTATUS[0]}" -eq 0

# The rest installs, reinstalls and uninstalls as an administrator would:
# into another folder, over a running copy, and through the registered
# uninstall commands, waited for as a deployment tool waits.
# NSIS takes /D= unquoted, so a folder without spaces.
other_windows='C:\OtherPlace'
other="$drive/OtherPlace"
# Everything an install consists of, with the program's file times.
state() {
    find "$folder" "$other" -printf '%p %s %T@\n' 2>/dev/null | sort
    wine reg query "$key" 2>/dev/null | tr -d '\r'
    ls -l --time-style=+%s "$shortcut" 2>/dev/null
    strings -a -el "$shortcut" 2>/dev/null
}
# check_one_install WHAT WINDOWS_FOLDER FOLDER GONE_FOLDER
check_one_install() {
    check "$1: the program is in $2" test -f "$3/sortdemo.exe"
    check "$1: nothing is left in the other folder" test ! -e "$4"
    check "$1: the Uninstall key names $2" test "$(registered InstallLocation)" = "$2"
    check "$1: the shortcut points into $2" \
        bash -c '{ strings -a "$0"; strings -a -el "$0"; } | grep -qixF "$1\\sortdemo.exe"' "$shortcut" "$2"
}

wine "$installer" /S
check "a second install ends with exit code 0" test $? -eq 0
check_one_install "installed again" "C:\\Program Files\\$product" "$folder" "$other"
wine "$installer" /S "/D=$other_windows"
check "an install into another folder ends with exit code 0" test $? -eq 0
check_one_install "installed into another folder" "$other_windows" "$other" "$folder"
wine "$installer" /S
check_one_install "installed once more, without a folder" "$other_windows" "$other" "$folder"

# With the program running from the install.
wine "$other/sortdemo.exe" &
running=$!
for _ in $(seq 100); do
    xdotool search --name '^Sort Demo$' >/dev/null 2>&1 && break
    sleep 0.1
done
touch -d 2001-01-01 "$other/sortdemo.exe" # a replaced file would show a newer time
before=$(state)
wine "$installer" /S
check "a silent install over the running program ends with exit code 3, got $?" test $? -eq 3
check "and changes nothing" test "$(state)" = "$before"
uninstall_with QuietUninstallString
status=$?
check "the quiet uninstall command with the program running ends with exit code 3, got $status" \
    test "$status" -eq 3
check "and changes nothing" test "$(state)" = "$before"

uninstall_with UninstallString >/dev/null &
uninstall=$!
question=$(deploy show "$product Uninstall" Cancel)
check "the interactive uninstall asks for the program to be closed, got: $question" \
    grep -qF "$product is running from $other_windows." <<<"$question"
deploy answer "$product Uninstall" Cancel >/dev/null
wait "$uninstall"
status=$?
check "cancelled, it ends with exit code 3, got $status" test "$status" -eq 3
check "and changes nothing" test "$(state)" = "$before"

wine "$installer" &
install=$!
deploy answer "$product Setup" Install >/dev/null
question=$(deploy show "$product Setup" Retry)
check "the interactive install asks for the program to be closed, got: $question" \
    grep -qF "$product is running from $other_windows." <<<"$question"
kill "$running"
wait "$running"
deploy answer "$product Setup" Retry >/dev/null
deploy answer "$product Setup" Close >/dev/null
wait "$install"
status=$?
check "once it is closed, Retry installs: exit code 0, got $status" test "$status" -eq 0
check "and replaces the program" test "$(date -r "$other/sortdemo.exe" +%Y)" != 2001
check_one_install "installed after Retry" "$other_windows" "$other" "$folder"

uninstall_with QuietUninstallString
status=$?
check "the quiet uninstall command ends with exit code 0, got $status" test "$status" -eq 0
check "when it returns, no folder is left" test ! -e "$other" -a ! -e "$folder"
check "nor the Start menu shortcut" test ! -e "$shortcut"
check "nor the Uninstall key" bash -c '! wine reg query "$0" >/dev/null 2>&1' "$key"

report
