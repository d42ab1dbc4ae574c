# shellcheck shell=bash
# Sourced by the tests that start a whole program: what a desktop session
# gives a program, made by the test, and waits that always end.
#
# start_session_bus FOLDER [PREFIX...]
#   A private session bus listening in FOLDER, run through PREFIX (for
#   example setpriv as the user the program runs as, since a session bus
#   takes only its own user). Sets SESSION_BUS_ADDRESS. With a bus given,
#   the D-Bus library inside Qt never autolaunches one of its own, which
#   would write into the program's home and outlive it. The bus's files are
#   the test's: they stay in FOLDER.
# stop_session_bus
# xdo ARGUMENTS...
#   xdotool, ended after 20 s: --sync waits for a window without a bound.
# end_within SECONDS PID WHAT
#   Waits for a child process to end and sets end_status to its status; after
#   SECONDS it fails, naming WHAT and the processes still running under PID
#   (and those a function left_over prints, where the script defines one).
# The sourcing script defines fail MESSAGE.

session_bus=
start_session_bus() {
    local folder=$1
    shift
    mkdir -p "$folder"
    : >"$folder/address"
    (cd "$folder" && HOME=$folder exec "$@" setpriv --pdeathsig KILL -- dbus-daemon --session \
        --nofork --nopidfile --nosyslog --address="unix:path=$folder/socket" \
        --print-address=5 5>"$folder/address" 2>"$folder/log" </dev/null) &
    session_bus=$!
    for _ in $(seq 200); do
        [[ -s "$folder/address" ]] && break
        kill -0 "$session_bus" 2>/dev/null || break
        sleep 0.05
    done
    [[ -s "$folder/address" ]] ||
        fail "no session bus of the test's own started within 10 s: $(cat "$folder/log")"
    SESSION_BUS_ADDRESS=$(head -n 1 "$folder/address")
}
stop_session_bus() {
    [[ -n "$session_bus" ]] || return 0
    kill "$session_bus" 2>/dev/null || true
    wait "$session_bus" 2>/dev/null || true
    session_bus=
}

xdo() {
    local status=0
    timeout 20 xdotool "$@" || status=$?
    ((status != 124)) || fail "xdotool $* found no such window within 20 s"
    return "$status"
}

end_status=
end_within() {
    local seconds=$1 pid=$2 what=$3 left
    for _ in $(seq $((seconds * 20))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        left=$(ps -o pid=,args= --ppid "$pid" --pid "$pid" 2>/dev/null || true)
        declare -F left_over >/dev/null && left+=$'\n'$(left_over)
        kill "$pid" 2>/dev/null || true
        fail "$what did not end within $seconds s; still running:
$left"
    fi
    end_status=0
    wait "$pid" || end_status=$?
}
