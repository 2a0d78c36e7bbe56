#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, with a window manager.
# Usage: on_virtual_display.sh COMMAND [ARGS...]
set -u
source "$(dirname "$0")/../../../scripts/lib/xsession.sh"
start_virtual_display || exit 1
trap stop_virtual_display EXIT
"$@"
