#!/usr/bin/env bash
# Runs a command against a private PulseAudio server whose only sink is a
# null sink named "vocora_test"; what is played there can be recorded from
# "vocora_test.monitor". The server has its own socket in a scratch folder,
# so it neither needs nor disturbs a desktop's sound server, and it runs as
# root too (as a per-user server, which is all a test needs).
set -euo pipefail

runtime=$(mktemp -d)
server=
cleanup() {
    [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT

export HOME="$runtime" XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_STATE_PATH="$runtime/state" PULSE_SERVER="unix:$runtime/native"
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"

pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=no \
    --disable-shm=yes --log-target=stderr --log-level=error \
    -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
    -L "module-null-sink sink_name=vocora_test rate=22050 channels=1" \
    -L "module-always-sink" &
server=$!

# The server is ready once it answers; give it up to ten seconds.
for _ in $(seq 200); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || { echo "pulseaudio did not start" >&2; exit 1; }
    sleep 0.05
done
pactl set-default-sink vocora_test

"$@"
