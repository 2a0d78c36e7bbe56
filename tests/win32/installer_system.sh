#!/usr/bin/env bash
# The installer as deployment tools run it, as the system account, whose
# temporary folder (C:\Windows\Temp) every user can write: what it writes and
# runs must lie where no standard user can reach, whatever users made there
# first. Wine neither keeps nor enforces access lists, so the test reads what
# the installer hands to the system from a Wine server that traces every
# request (server_trace.py), in the test's Wine prefix (run it under
# with_wine.sh).
# Usage: installer_system.sh BUILD_DIR APPLICATION_ID PRODUCT_NAME
set -u
build=$1
id=$2
product=$3
work=$(mktemp -d)
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../lib/check.sh"
source "$here/deployment.sh"

unix_path() { winepath -u "$1" 2>/dev/null; }
system_temp='C:\windows\temp'
account_temp="$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Temp"
lock="Global\\$id-setup"
entry="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$id"
default="C:\\Program Files\\$product"
trace() { python3 "$here/server_trace.py" "$@"; }
# Names of the system's temporary folder that a setup could use (an earlier
# one copied its uninstaller to the first; NSIS's uninstaller makes the
# second when it is not run in place).
taken_names=("$id-uninstall.exe" '~nsuA.tmp')
# What the test makes in the prefix goes with it, for the tests after it.
cleanup() {
    wineserver -k 2>/dev/null
    for name in "${taken_names[@]}"; do
        rm -rf "$(unix_path "$system_temp")/$name"
    done
    rm -rf "$(unix_path 'C:\Tools')" "$(unix_path 'C:\Users\Public\Sort Demo')" "$WINEPREFIX/dosdevices/n:"
    wine reg delete 'HKLM\Software\Wine\Drives' /v n: /f >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
(cd "$build" && cpack -G NSIS -B "$work" >/dev/null) || { echo "FAIL: cpack"; exit 1; }
installer=$(winepath -w "$work"/sortdemo-*-windows-x64.exe 2>/dev/null)

# traced LOG COMMAND...: runs COMMAND with a Wine server of its own that
# writes every request into LOG.
traced() {
    local log=$1 server status
    shift
    wineserver -k 2>/dev/null
    wineserver -w
    wineserver -f -d1 2>"$log" &
    server=$!
    "$@"
    status=$?
    wineserver -k 2>/dev/null
    wait "$server"
    return "$status"
}
# check_system_temp WHAT LOG: the run wrote no program or library into the
# system's temporary folder other than inside a folder it made there for
# the system and the administrators alone; and every one it wrote lies in
# the install's folder or in its own account's temporary folder.
check_system_temp() {
    check "$1: nothing runnable written into $system_temp: $(trace unsafe "$2" "$system_temp")" \
        test -z "$(trace unsafe "$2" "$system_temp")"
    local path
    while IFS= read -r path; do
        check "$1: $path lies in an install folder or in $account_temp" \
            bash -c '[[ "${0,,}" == "${1,,}\\"* || "${0,,}" == "${2,,}\\"* || "${0,,}" == "${3,,}\\"* ]]' \
            "$path" "$account_temp" "$default" 'C:\Tools\Sort Demo'
    done < <(trace written "$2" | grep -i -E '\.(exe|dll)$')
}
# setup ARGUMENTS: the installer with its command line ending so, as the
# system account's tools start it.
setup() { deploy run "\"$installer\" /S $1" "$system_temp"; }
uninstall() { uninstall_with QuietUninstallString "$system_temp"; }

# Those names taken first by another user: as read-only files here, as
# folders further down.
for name in "${taken_names[@]}"; do
    echo "someone else's" >"$(unix_path "$system_temp")/$name"
    chmod a-w "$(unix_path "$system_temp")/$name"
done

traced "$work/install.log" setup ""
check "the install ends with exit code 0, got $?" test $? -eq 0
check_system_temp "the install" "$work/install.log"
check "the install takes the lock before it reads where an install is: $(trace first "$work/install.log" "$lock" "$entry")" \
    test "$(trace first "$work/install.log" "$lock" "$entry")" = "$lock"

# Outside Program Files the folder, and the one above it, are made for the
# administrators and the system to change, and read and run by users.
traced "$work/move.log" setup '/D=C:\Tools\Sort Demo'
check "the move ends with exit code 0, got $?" test $? -eq 0
check_system_temp "the move" "$work/move.log"
protected='protected, owner BA, SY full, BA full, BU read and run'
for folder in 'C:\Tools' 'C:\Tools\Sort Demo'; do
    made=$(trace made "$work/move.log" | grep -iF "$folder"$'\t' | cut -f2)
    check "$folder is made $protected, got: $made" test "$made" = "$protected"
done
check "the move leaves the Program Files folder" test ! -e "$(unix_path "$default")"

traced "$work/uninstall.log" uninstall
check "the uninstall ends with exit code 0, got $?" test $? -eq 0
check_system_temp "the uninstall" "$work/uninstall.log"
check "the uninstall removes the folder" test ! -e "$(unix_path 'C:\Tools\Sort Demo')"
check "and the entry" bash -c '! wine reg query "$0" >/dev/null 2>&1' "$key"
check "and leaves nothing in the account's temporary folder" \
    test -z "$(ls -A "$(unix_path "$account_temp")")"

for name in "${taken_names[@]}"; do
    rm -f "$(unix_path "$system_temp")/$name"
    mkdir "$(unix_path "$system_temp")/$name"
done
setup ""
check "with folders of those names, the install ends with exit code 0, got $?" test $? -eq 0
uninstall
check "and the uninstall, got $?" test $? -eq 0

# Folders that users could write, or that are not this computer's, are
# refused, and nothing changes.
mkdir -p "$(unix_path 'C:\Users\Public\Sort Demo')"
ln -s "$work" "$WINEPREFIX/dosdevices/n:"
wine reg add 'HKLM\Software\Wine\Drives' /v n: /d network /f >/dev/null 2>&1
wineserver -k
for folder in 'C:\Users\Public\Sort Demo' '\\server\share\Sort Demo' 'N:\Sort Demo' 'Q:\Sort Demo'; do
    setup "/D=$folder"
    check "$folder: refused with exit code 4, got $?" test $? -eq 4
    check "$folder: nothing is installed" bash -c '! wine reg query "$0" >/dev/null 2>&1' "$key"
done
check "the folder there already is left as it was" test -z "$(ls -A "$(unix_path 'C:\Users\Public\Sort Demo')")"

# The lock's name, taken by another user's program: every setup refuses with
# exit code 5, and says why when it is not silent.
setup ""
holding take "$lock" || exit 1
setup ""
check "with the lock's name taken, the install ends with exit code 5, got $?" test $? -eq 5
uninstall
check "and the uninstall, got $?" test $? -eq 5
check "which leaves the install" test -f "$(unix_path "$default")/sortdemo.exe"
deploy run "\"$installer\"" >/dev/null &
interactive=$!
said=$(deploy answer "$product Setup" OK)
wait "$interactive"
status=$?
check "interactively, it says so, got: $said" grep -qF "holds the name by which its setups know each other" <<<"$said"
check "and ends with exit code 5, got $status" test "$status" -eq 5
release_held
uninstall
check "once the name is free, the uninstall ends with exit code 0, got $?" test $? -eq 0

report
