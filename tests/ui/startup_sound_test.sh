#!/usr/bin/env bash
# Starts the built program in the demo folder under a virtual X server, with
# a private sound server: the window shows before the sound player is
# loaded, and the start-up chime still reaches the server once the player
# has come, from the sound module beside the program.
#   startup_sound_test.sh PROGRAM DEMO_FOLDER
set -euo pipefail
# shellcheck source=../desktop_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_session.sh"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [[ -z "${VOCORA_STARTUP_SOUND_INSIDE:-}" ]]; then
    export VOCORA_STARTUP_SOUND_INSIDE=1
    here=$(dirname "$0")
    exec "$here/with_pulse.sh" "$here/with_xvfb.sh" "$0" "$@"
fi

program=$1
cd "$2"
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) ||
    fail "no window of $program appeared"
[[ -n "$window" ]] || fail "no window of $program appeared"

# The chime plays as a stream of the server's; it lasts about a second.
played=
for _ in $(seq 300); do
    if [[ -n $(pactl list short sink-inputs) ]]; then
        played=1
        break
    fi
    sleep 0.02
done
[[ -n "$played" ]] || fail "the start-up chime never reached the sound server"
grep -q 'vocora-sound\.so' "/proc/$pid/maps" || fail "the chime played without the sound module"

xdo windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
end_within 20 "$pid" "$program, after Esc,"
[[ $end_status -eq 0 ]] || fail "$program ended with status $end_status"
trap - EXIT
echo "the window showed, then the chime played from the sound module"
