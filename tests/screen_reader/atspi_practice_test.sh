#!/usr/bin/env bash
# Runs atspi_practice_test.py against the built program on a bus, an X
# server and a window manager of its own (without one no window becomes
# active), on four pairs of its own.
#   atspi_practice_test.sh build/ui/vocora
set -euo pipefail
vocora=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

fail() {
    echo "atspi_practice_test: $*" >&2
    exit 1
}
for program in openbox Xvfb xdotool dbus-run-session /usr/bin/python3; do
    command -v "$program" >/dev/null || fail "$program is missing"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    fail "the AT-SPI bindings for Python are missing (python3-pyatspi)"

if [[ -z ${VOCORA_ATSPI_BUS:-} ]]; then
    exec env VOCORA_ATSPI_BUS=1 dbus-run-session -- "$0" "$@"
fi

scratch=$(mktemp -d /tmp/vocora-atspi-XXXXXX)
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 0700 "$scratch/home" "$scratch/runtime" "$scratch/words"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/home/.config
export LANG=C.UTF-8 LANGUAGE=en QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LC_ALL LC_MESSAGES QT_QPA_PLATFORM

cp "$here/config.cfg" "$scratch/words/"
printf 'house\ntree\nstreet\ndoor\n' >"$scratch/words/a.txt"
printf 'Haus\nBaum\nStrasse\nTor\n' >"$scratch/words/b.txt"

numbers=$scratch/display
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numbers" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$numbers" ]] && break
    sleep 0.1
done
[[ -s "$numbers" ]] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$numbers")
openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$here/atspi_practice_test.py" "$vocora" "$scratch/words"
