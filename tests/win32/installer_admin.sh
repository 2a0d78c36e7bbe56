#!/usr/bin/env bash
# The installer as administrators and their scripts use it, in the test's
# Wine prefix (run it under with_wine.sh): folders whose names mean something
# to the command interpreter, installed, upgraded, moved and removed through
# the registered commands; a folder given quoted, or one that cannot be used;
# a file of the user's in the folder; a file of the program's that another
# program holds; two setups at once; the system account's temporary folder.
# No copy of the uninstaller is ever left in a temporary folder.
# Usage: installer_admin.sh BUILD_DIR APPLICATION_ID PRODUCT_NAME
set -u
build=$1
id=$2
product=$3
# Wine reads the folder names this test passes as UTF-8.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../lib/check.sh"
source "$(dirname "$0")/deployment.sh"

(cd "$build" && cpack -G NSIS -B "$work" >/dev/null) || { echo "FAIL: cpack"; exit 1; }
installer=$(winepath -w "$work"/sortdemo-*-windows-x64.exe 2>/dev/null)
unix_path() { winepath -u "$1" 2>/dev/null; }
user_temp=$(unix_path "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')")
system_temp=$drive/windows/temp

# setup ARGUMENTS: runs the installer with its command line ending so.
setup() { deploy run "\"$installer\" /S $1"; }
# Nothing of an install is left: folder (Windows path), entry, shortcut, and
# no copy of the uninstaller in either temporary folder.
check_gone() {
    check "$1: the folder is gone" test ! -e "$(unix_path "$2")"
    check "$1: the entry is gone" bash -c '! wine reg query "$0" >/dev/null 2>&1' "$key"
    check "$1: the shortcut is gone" test ! -e "$shortcut"
    check "$1: no copy of the uninstaller is left in a temporary folder" \
        bash -c '! ls "$0" "$1" 2>/dev/null | grep -qF "$2"' "$user_temp" "$system_temp" "$id"
}
check_installed() {
    check "$1: the program is in $2" test -f "$(unix_path "$2")/sortdemo.exe"
    check "$1: the entry names $2, got $(registered InstallLocation)" test "$(registered InstallLocation)" = "$2"
}

# Names the command interpreter reads as commands, escapes and variables.
# Each is installed (/D= last and unquoted), installed again where it is,
# and removed through the registered quiet command; the first is moved
# into the second, and the last is removed interactively.
folders=('C:\R&D Tools\Sort' 'C:\Tools (x86)\50% off!\Sort ^Demo' 'C:\Grüße\Größe öffnen'
    'C:\Program Files\Sort Demo & Co')
setup "/D=${folders[0]}"
setup "/D=${folders[1]}"
check "moved from ${folders[0]}: its folder is gone" test ! -e "$(unix_path "${folders[0]}")"
check_installed "moved" "${folders[1]}"
for folder in "${folders[@]}"; do
    setup "/D=$folder"
    check "$folder: the install ends with exit code 0, got $?" test $? -eq 0
    setup ""
    check "$folder: installed again, exit code 0, got $?" test $? -eq 0
    check_installed "$folder" "$folder"
    if [ "$folder" = "${folders[-1]}" ]; then
        uninstall_with UninstallString >/dev/null &
        deploy answer "$product Uninstall" Uninstall >/dev/null
        deploy answer "$product Uninstall" Close >/dev/null
        wait $!
    else
        uninstall_with QuietUninstallString
    fi
    check "$folder: the registered uninstall ends with exit code 0, got $?" test $? -eq 0
    check_gone "$folder" "$folder"
done

# A folder given as one quoted argument, as PowerShell passes it; the
# uninstall as the system account, whose temporary folder is Windows'.
quoted='C:\Program Files\Other Place'
setup "\"/D=$quoted\""
check "quoted: the install ends with exit code 0, got $?" test $? -eq 0
check_installed "quoted" "$quoted"
uninstall_with QuietUninstallString 'C:\windows\temp'
check "as the system account: the uninstall ends with exit code 0, got $?" test $? -eq 0
check_gone "as the system account" "$quoted"

# Folders that cannot be used are refused, and nothing changes.
for bad in '"/D=Other Place"' '/D=C:\Apps\%WINDIR%\Sort'; do
    setup "$bad"
    check "$bad: refused with exit code 4, got $?" test $? -eq 4
    check "$bad: nothing is installed" bash -c '! wine reg query "$0" >/dev/null 2>&1' "$key"
done

default="C:\\Program Files\\$product"
# A file of the user's stays, and so does the folder it is in; all the
# program's parts go.
setup ""
echo "mine" >"$(unix_path "$default")/notes.txt"
uninstall_with QuietUninstallString
check "with a file of the user's: the uninstall ends with exit code 0, got $?" test $? -eq 0
check "the user's file stays" test "$(cat "$(unix_path "$default")/notes.txt")" = mine
check "and nothing else" test "$(ls "$(unix_path "$default")")" = notes.txt
check "the entry is gone" bash -c '! wine reg query "$0" >/dev/null 2>&1' "$key"
check "the shortcut is gone" test ! -e "$shortcut"
rm -rf "$(unix_path "$default")"

# A file of the program's that another program holds: the uninstall fails
# and keeps the entry, the shortcut and the uninstaller, so that it can run
# again, and does once the file is free.
setup ""
holding hold "$default\\readme.txt" || exit 1
uninstall_with QuietUninstallString
check "with a file held: the uninstall ends with exit code 2, got $?" test $? -eq 2
check "the entry stays" test "$(registered InstallLocation)" = "$default"
check "the shortcut stays" test -e "$shortcut"
check "the uninstaller stays" test -f "$(unix_path "$default")/Uninstall.exe"
release_held
uninstall_with QuietUninstallString
check "once it is free, the uninstall ends with exit code 0, got $?" test $? -eq 0
check_gone "once it is free" "$default"

# Two silent setups started together: one install, which the entry names,
# and the other setup's exit code says it changed nothing (4) or it ran
# after the first (0).
other='C:\Other'
for try in 1 2 3; do
    setup "" >/dev/null &
    first=$!
    setup "/D=$other" >/dev/null &
    second=$!
    wait "$first"
    first_code=$?
    wait "$second"
    second_code=$?
    installs=0
    for place in "$default" "$other"; do
        [ -e "$(unix_path "$place")/sortdemo.exe" ] && installs=$((installs + 1))
    done
    echo "two setups, try $try: exit codes $first_code and $second_code"
    check "two setups, try $try: one install, got $installs" test "$installs" -eq 1
    location=$(registered InstallLocation)
    check "two setups, try $try: the entry names it ($location)" \
        test -e "$(unix_path "$location")/sortdemo.exe"
    check "two setups, try $try: each ends with 0, or 4 having changed nothing" \
        bash -c '[[ "$0 $1" =~ ^(0 0|0 4|4 0)$ ]]' "$first_code" "$second_code"
    uninstall_with QuietUninstallString >/dev/null
done
check_gone "after the setups at once" "$other"

report
