#!/usr/bin/env bash
# Starts the built program in the demo folder under a virtual X server, waits
# for its window, checks that window lists name it and the test window
# "Vocora", presses Esc there and expects the program to end with status 0.
#   smoke_test.sh PROGRAM DEMO_FOLDER
set -euo pipefail
# shellcheck source=../desktop_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_session.sh"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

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
# Both windows have empty titles; the desktop names them after the program.
name_is_vocora() {  # WINDOW WHICH
    local name
    name=$(xdotool getwindowname "$1")
    if [[ "$name" != "Vocora" ]]; then
        echo "the $2 is named \"$name\" in window lists, not \"Vocora\"" >&2
        kill "$pid" 2>/dev/null
        exit 1
    fi
}
name_is_vocora "$window" "main window"

# "Try me!" (the middle of its button, in pixels of the window).
xdo windowfocus --sync "$window"
xdo mousemove --sync --window "$window" 322 237 click 1
test_window=
for _ in $(seq 100); do
    test_window=$(xdotool search --onlyvisible --pid "$pid" | grep -vx "$window" | head -n 1 || true)
    [[ -n "$test_window" ]] && break
    sleep 0.1
done
if [[ -z "$test_window" ]]; then
    echo "\"Try me!\" opened no window" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
name_is_vocora "$test_window" "test window"
xdo windowfocus --sync "$test_window"
xdotool key --clearmodifiers Escape
xdo windowfocus --sync "$window"
xdotool key --clearmodifiers Escape

end_within 20 "$pid" "$program, after Esc,"
status=$end_status
if [[ $status -ne 0 ]]; then
    echo "$program ended with status $status" >&2
    exit 1
fi
echo "window $window ended by Esc with status 0"
