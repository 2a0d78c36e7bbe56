# What the installer's tests share: the program's entry in the list of
# installed apps and its shortcut, and the deployment tool that starts the
# entry's commands as Windows does. Sourced by the tests, with build, id and
# product set, under with_wine.sh.

drive=$WINEPREFIX/drive_c
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk"
key_path="Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$id"
key="HKLM\\$key_path"

deploy() {
    wine "$build/deploy_tool.exe" "$@" | tr -d '\r'
    return "${PIPESTATUS[0]}"
}
# uninstall_with VALUE [TEMP]: runs the registered command VALUE as a
# deployment tool does, and returns its exit code.
uninstall_with() { deploy registered "$key_path" "$@"; }
registered() { deploy value "$key_path" "$1"; }
