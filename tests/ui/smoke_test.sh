#!/usr/bin/env bash
# Starts the built program in the demo folder under a virtual X server, waits
# for its window, presses Esc there and expects the program to end with
# status 0.
#   smoke_test.sh PROGRAM DEMO_FOLDER
set -euo pipefail

if [[ -z "${VOCORA_SMOKE_INSIDE:-}" ]]; then
    export VOCORA_SMOKE_INSIDE=1
    exec "$(dirname "$0")/with_xvfb.sh" "$0" "$@"
fi

program=$1
cd "$2"
"$program" &
pid=$!

# --sync waits until a visible window of the process exists.
if ! window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
    [[ -z "$window" ]]; then
    echo "no window of $program appeared" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape

status=0
wait "$pid" || status=$?
if [[ $status -ne 0 ]]; then
    echo "$program ended with status $status" >&2
    exit 1
fi
echo "window $window ended by Esc with status 0"
