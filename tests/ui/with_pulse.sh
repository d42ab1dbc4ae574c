#!/usr/bin/env bash
# Runs a command against a private PulseAudio server whose only sink is a
# null sink named "vocora_test"; what is played there can be recorded from
# "vocora_test.monitor". The server has its own socket in a scratch folder,
# so it neither needs nor disturbs a desktop's sound server, and it runs as
# root too (as a per-user server, which is all a test needs).
#
# VOCORA_TEST_SOUND_SERVER names a script that the command may call with
# "stop" or "start", to kill the server and start it again.
set -euo pipefail

runtime=$(mktemp -d)
control="$runtime/sound-server"
cleanup() {
    "$control" stop || true
    rm -rf "$runtime"
}
trap cleanup EXIT

export HOME="$runtime" XDG_CONFIG_HOME="$runtime/.config" XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_STATE_PATH="$runtime/state" PULSE_SERVER="unix:$runtime/native"
mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"

cat >"$control" <<SCRIPT
#!/usr/bin/env bash
set -euo pipefail
pidfile="$runtime/server.pid"
case "\$1" in
stop)
    [[ -s "\$pidfile" ]] || exit 0
    server=\$(cat "\$pidfile")
    kill -9 "\$server" 2>/dev/null || true
    for _ in \$(seq 250); do kill -0 "\$server" 2>/dev/null || break; sleep 0.02; done
    rm -f "\$pidfile" "$runtime/native"
    ;;
start)
    # Off the session bus: a server there claims its one name per user, so
    # a second test's server on the same bus would refuse to start.
    DBUS_SESSION_BUS_ADDRESS="unix:path=$runtime/no-bus" pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --use-pid-file=no \\
        --disable-shm=yes --log-target=stderr --log-level=error \\
        -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \\
        -L "module-null-sink sink_name=vocora_test rate=22050 channels=1" \\
        -L "module-always-sink" </dev/null &
    server=\$!
    echo "\$server" >"\$pidfile"
    # The server is ready once it answers; give it up to ten seconds.
    for _ in \$(seq 200); do
        pactl info >/dev/null 2>&1 && break
        kill -0 "\$server" 2>/dev/null || { echo "pulseaudio did not start" >&2; exit 1; }
        sleep 0.05
    done
    pactl set-default-sink vocora_test
    ;;
esac
SCRIPT
chmod +x "$control"
export VOCORA_TEST_SOUND_SERVER="$control"

"$control" start
"$@"
