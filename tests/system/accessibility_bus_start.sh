#!/usr/bin/env bash
# Starts each of the three programs on a session bus of the test's own whose
# org.a11y.Bus owner takes the name and never answers, as a stopped or wedged
# launcher does, under GNOME's desktop variable (Qt then loads the GTK
# platform theme, whose bridge asks that owner too) and under KDE's, each
# with and without the desktop portal running on that bus. Every program
# must show its window within a few seconds; a wait on the owner would take
# D-Bus's 25 s and more. An owner that answers, and none at all, are tried
# too: the probe must hold up those starts no more than the others.
#   accessibility_bus_start.sh OWNER VOCORA CONFIG_EXE WORDS_EXE
set -euo pipefail

owner_program=$(realpath "$1")
programs=("$(realpath "$2")" "$(realpath "$3")" "$(realpath "$4")")
# Well above a start that waits on nothing, well below one that waits once.
limit_ms=6000
portal_program=/usr/libexec/xdg-desktop-portal

root=$(mktemp -d /tmp/vocora-a11y-start-XXXXXX)
display_server='' bus='' owner='' portal='' program_pid=''
cleanup() {
    local pid
    for pid in "$program_pid" "$portal" "$owner" "$bus" "$display_server"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && { wait "$pid" 2>/dev/null || true; }
    done
    [[ -n "${KEEP:-}" ]] || rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
[[ -x "$portal_program" ]] || fail "$portal_program is missing; scripts/install-deps installs it"

# A folder the programs can start in: the demo's settings and words.
folder=$root/folder
mkdir -p "$folder" "$root/home" "$root/runtime"
chmod 0700 "$root/runtime"
printf 'Vocora settings\r\nWord file A:english.txt\r\nWord file B:german.txt\r\n' >"$folder/config.cfg"
printf 'house\ntree\n' >"$folder/english.txt"
printf 'Haus\nBaum\n' >"$folder/german.txt"

: >"$root/display"
setpriv --pdeathsig KILL -- Xvfb -displayfd 5 -nolisten tcp -screen 0 1024x768x24 \
    5>"$root/display" 2>"$root/xvfb.log" &
display_server=$!
for _ in $(seq 400); do
    [[ -s "$root/display" ]] && break
    kill -0 "$display_server" 2>/dev/null || break
    sleep 0.05
done
[[ -s "$root/display" ]] || fail "no X server of our own: $(cat "$root/xvfb.log")"
DISPLAY=:$(head -n 1 "$root/display")
export DISPLAY

# A bus with no service files: nothing is started on demand, so a row
# without the portal has none, and the owner is only ever the test's.
cat >"$root/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$root/bus-socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

has_owner() {
    dbus-send --bus="$DBUS_SESSION_BUS_ADDRESS" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null |
        grep -q true
}

# start_bus OWNER PORTAL: a fresh bus, with org.a11y.Bus held by the test's
# owner (silent, answer or none) and the portal running or not.
start_bus() {
    local kind=$1 with_portal=$2
    : >"$root/bus-address"
    setpriv --pdeathsig KILL -- dbus-daemon --config-file="$root/bus.conf" --nofork \
        --nopidfile --nosyslog --print-address=5 5>"$root/bus-address" 2>"$root/bus.log" &
    bus=$!
    for _ in $(seq 200); do
        [[ -s "$root/bus-address" ]] && break
        kill -0 "$bus" 2>/dev/null || break
        sleep 0.05
    done
    [[ -s "$root/bus-address" ]] || fail "no session bus started: $(cat "$root/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$root/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
    if [[ "$kind" != none ]]; then
        : >"$root/owner.out"
        setpriv --pdeathsig KILL -- "$owner_program" "$kind" >"$root/owner.out" 2>&1 &
        owner=$!
        for _ in $(seq 200); do
            grep -q ready "$root/owner.out" && break
            kill -0 "$owner" 2>/dev/null || break
            sleep 0.05
        done
        grep -q ready "$root/owner.out" || fail "the test's org.a11y.Bus owner: $(cat "$root/owner.out")"
    fi
    if [[ "$with_portal" == portal ]]; then
        HOME=$root/home XDG_RUNTIME_DIR=$root/runtime \
            setpriv --pdeathsig KILL -- "$portal_program" >"$root/portal.log" 2>&1 &
        portal=$!
        for _ in $(seq 200); do
            has_owner org.freedesktop.portal.Desktop && break
            kill -0 "$portal" 2>/dev/null || break
            sleep 0.05
        done
        has_owner org.freedesktop.portal.Desktop ||
            fail "xdg-desktop-portal did not take its name: $(cat "$root/portal.log")"
    fi
}
stop_bus() {
    local pid
    for pid in "$portal" "$owner" "$bus"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && { wait "$pid" 2>/dev/null || true; }
    done
    portal='' owner='' bus=''
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# start_program PROGRAM DESKTOP ROW: its window must be shown within the limit.
start_program() {
    local program=$1 desktop=$2 row=$3 started shown window
    started=$(now_ms)
    (cd "$folder" && exec env -u NO_AT_BRIDGE -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
        -u AT_SPI_BUS_ADDRESS -u QT_ACCESSIBILITY -u QT_QPA_PLATFORMTHEME \
        HOME="$root/home" XDG_RUNTIME_DIR="$root/runtime" LANGUAGE=en LC_ALL=C.UTF-8 \
        QT_QPA_PLATFORM=xcb XDG_CURRENT_DESKTOP="$desktop" "$program") \
        >"$root/program.log" 2>&1 &
    program_pid=$!
    # A generous bound, so that a start that waits is measured, not cut short.
    window=$(timeout 90 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null |
        head -n 1 || true)
    shown=$(now_ms)
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=''
    [[ -n "$window" ]] || fail "$row: $(basename "$program") showed no window within 90 s:
$(cat "$root/program.log")"
    echo "$row: $(basename "$program") showed its window after $((shown - started)) ms"
    (((shown - started) <= limit_ms)) ||
        fail "$row: $(basename "$program") took $((shown - started)) ms to show its window"
}

rows=()
for desktop in GNOME KDE; do
    for with_portal in no-portal portal; do
        rows+=("silent $with_portal $desktop")
    done
done
rows+=("answer no-portal GNOME" "answer portal GNOME" "none no-portal GNOME" "none portal KDE")

for row in "${rows[@]}"; do
    read -r kind with_portal desktop <<<"$row"
    start_bus "$kind" "$with_portal"
    for program in "${programs[@]}"; do
        start_program "$program" "$desktop" "owner $kind, $with_portal, $desktop"
    done
    stop_bus
done
echo "PASS"
