#!/usr/bin/env bash
# A newcomer's way from the menu to their own words, with the mouse and keys
# only: the package is unpacked into a scratch root and run as an
# unprivileged user with an empty home under a private X server. The menu
# launcher starts Vocora in the installed demo; "w" starts words.exe, which
# offers the user's own Vocora folder at once; accepting it, changing a word
# and "Save and start Vocora" (Ctrl+R) start Vocora in ~/.local/share/vocora,
# which shows the changed word; a second launcher start runs there again. The
# installed tree must be unchanged at the end.
#   own_words_test.sh CPACK BUILD_FOLDER
set -euo pipefail
# shellcheck source=../../tests/desktop_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/desktop_session.sh"

cpack=$1 build=$2

scratch=$(mktemp -d /tmp/vocora-own-words-XXXXXX)
server=
cleanup() {
    local pid
    for pid in $(processes_in "$scratch"); do kill "$pid" 2>/dev/null; done
    [[ -n $server ]] && kill "$server" 2>/dev/null
    stop_session_bus
    [[ -n ${KEEP:-} ]] || rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP

# The processes whose working folder lies under $1: this test's programs
# only, even while other tests run theirs as the same user.
processes_in() {
    local pid cwd
    for pid in $(pgrep -x "${2:-.*}" 2>/dev/null || true); do
        cwd=$(readlink "/proc/$pid/cwd" 2>/dev/null) || continue
        [[ $cwd == "$1" || $cwd == "$1"/* ]] && echo "$pid"
    done
    return 0
}

fail() {
    echo "FAIL: $*" >&2
    for log in "$scratch"/*.log; do
        [[ -s $log ]] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
    done
    exit 1
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.out" ||
    fail "cpack did not make the package: $(cat "$scratch/cpack.out")"
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "expected one package, got: ${debs[*]}"
root=$scratch/root
dpkg -x "${debs[0]}" "$root"
demo=$root/usr/share/vocora/demo
[[ -f $demo/config.cfg ]] || fail "the package has no demo"

# As root every folder is writable: run as nobody, whose home is new and empty.
home=$scratch/home runtime=$scratch/runtime bus=$scratch/bus
mkdir -p "$home" "$runtime" "$bus"
user=()
if [[ $(id -u) -eq 0 ]]; then
    user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    chown 65534:65534 "$home" "$runtime" "$bus"
fi
chmod 0700 "$home" "$runtime"
chmod 0755 "$scratch"
start_session_bus "$bus" "${user[@]}"
own=$home/.local/share/vocora

snapshot() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort); }
snapshot >"$scratch/before"

# The server picks a free display itself; -ac lets the other user in.
exec 4< <(exec Xvfb -displayfd 1 -ac -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
server=$!
read -r -t 30 display <&4 || fail "Xvfb did not start"
export DISPLAY=:$display

launch() {
    "${user[@]}" env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY" \
        DBUS_SESSION_BUS_ADDRESS="$SESSION_BUS_ADDRESS" \
        PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
        "$root/usr/bin/vocora-launch" >>"$scratch/vocora.log" 2>&1 &
}

# Waits for a program running in a folder and gives its process id.
wait_for_program() {
    local name=$1 folder=$2 pid
    for _ in $(seq 300); do
        pid=$(processes_in "$folder" "$name" | head -n 1)
        if [[ -n $pid && $(readlink "/proc/$pid/cwd") == "$folder" ]]; then
            echo "$pid"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Every condition must hold: xdotool's default is any of them.
window_of() { timeout 60 xdotool search --all --sync --onlyvisible --pid "$1" "${@:2}" | head -n 1; }

gone() { timeout 30 tail --pid="$1" -f /dev/null; }

# --- From the menu: Vocora in the installed demo -----------------------------
launch
vocora=$(wait_for_program vocora "$demo") || fail "Vocora did not start in the installed demo"
window=$(window_of "$vocora") || fail "no Vocora window appeared"
# "w", the small button at the top right of the skin.
xdotool mousemove --window "$window" 338 19 click 1
gone "$vocora" || fail "Vocora did not end on \"w\""

# --- words.exe offers the user's own folder at once ---------------------------
words=$(wait_for_program words.exe "$demo") || fail "words.exe did not start in the demo"
offer=$(window_of "$words" --name '^Vocora words$') || fail "words.exe offered no own folder"
# "Yes": the box takes a button's letter without Alt.
xdo windowfocus --sync "$offer" key --clearmodifiers y
for _ in $(seq 100); do
    [[ -f $own/config.cfg ]] && break
    sleep 0.1
done
[[ -f $own/config.cfg ]] || fail "no own folder was made at $own"
for file in config.cfg english.txt german.txt right.wav wrong.wav; do
    cmp -s "$demo/$file" "$own/$file" || fail "$file was not copied as it is"
done

# The table shows the first word with the focus on it: change it, then
# "Save and start Vocora".
editor=$(window_of "$words" --name 'share/vocora - Vocora words$') ||
    fail "words.exe did not go on in the own folder"
xdo windowfocus --sync "$editor"
xdotool key --clearmodifiers Return
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 'lighthouse'
xdotool key --clearmodifiers Return ctrl+r
gone "$words" || fail "words.exe did not end after \"Save and start Vocora\""
[[ $(head -n 1 "$own/english.txt") == lighthouse ]] ||
    fail "the change was not saved: $(head -n 1 "$own/english.txt")"

# --- Vocora in the own folder, with the changed word ---------------------------
vocora=$(wait_for_program vocora "$own") || fail "Vocora was not started in $own"
window=$(window_of "$vocora") || fail "no Vocora window appeared in the own folder"
# The first word of the left list, copied as the list copies its current
# word; again until the list has its words and the copy is there.
shown=
for _ in $(seq 50); do
    xdotool mousemove --window "$window" 60 21 click 1
    xdo windowfocus --sync "$window" key --clearmodifiers ctrl+c
    sleep 0.2
    shown=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [[ -n $shown ]] && break
done
[[ $shown == lighthouse ]] || fail "Vocora shows \"$shown\" as its first word, not the changed one"
xdo windowfocus --sync "$window" key --clearmodifiers Escape
gone "$vocora" || fail "Vocora did not end on Esc"

# --- The next menu start finds the own folder ---------------------------------
launch
vocora=$(wait_for_program vocora "$own") || fail "the second start did not run in $own"
window=$(window_of "$vocora") || fail "no Vocora window appeared on the second start"
xdo windowfocus --sync "$window" key --clearmodifiers Escape
gone "$vocora" || fail "Vocora did not end on Esc"

snapshot >"$scratch/after"
diff "$scratch/before" "$scratch/after" >&2 || fail "the installed files changed"
echo "from the menu to the own folder $own with the mouse and keys; the install is unchanged"
