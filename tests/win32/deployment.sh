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
# holding VERB THING...: runs `deploy VERB THING` (hold a file, take a mutex
# name) in the background until release_held, and returns once it holds.
holding() {
    HELD_RELEASE=$(mktemp -u)
    mkfifo "$HELD_RELEASE"
    # Straight from the tool: a pipe would hold its line back.
    wine "$build/deploy_tool.exe" "$@" <"$HELD_RELEASE" >"$HELD_RELEASE.out" &
    HELD_PID=$!
    exec {HELD_WRITER}>"$HELD_RELEASE"
    local tries
    for tries in $(seq 300); do
        grep -q holding "$HELD_RELEASE.out" 2>/dev/null && return 0
        kill -0 "$HELD_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: deploy $* does not hold: $(cat "$HELD_RELEASE.out")"
    return 1
}
release_held() {
    exec {HELD_WRITER}>&-
    wait "$HELD_PID"
    rm -f "$HELD_RELEASE" "$HELD_RELEASE.out"
}
