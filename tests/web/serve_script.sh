#!/usr/bin/env bash
# The serve script with its port taken, or given no port at all: one line
# that says why, a non-zero exit, and no line that claims the page is served.
# Usage: serve_script.sh SOURCE_DIR
set -u
source_dir=$1
work=$(mktemp -d)
source "$(dirname "$0")/../lib/check.sh"

# A port this test holds while the script tries it.
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen()
print(s.getsockname()[1], flush=True); time.sleep(60)' >"$work/port" &
holder=$!
trap 'kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [ -s "$work/port" ] && break
    sleep 0.1
done
taken=$(cat "$work/port")

# port | what standard error says
cases=("$taken|cannot serve on port $taken: Address already in use"
    "eighty|the port must be a number from 1 to 65535, not 'eighty'")
for entry in "${cases[@]}"; do
    IFS='|' read -r port says <<<"$entry"
    timeout 60 bash "$source_dir/scripts/serve-web.sh" "$port" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    check "port $port: a non-zero exit, got $status" test "$status" -ne 0 -a "$status" -ne 124
    check "port $port: nothing claims the page is served ($(cat "$work/out"))" bash -c '! grep -q served "$0"' "$work/out"
    check "port $port: one line says why ($(cat "$work/err"))" \
        test "$(cat "$work/err")" = "serve-web.sh: $says"
done
report
