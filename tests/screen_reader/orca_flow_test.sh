#!/usr/bin/env bash
# The learner who cannot see the screen, played by keys alone with Debian's
# own screen reader listening: practice, the test run, and an edit and save
# in words.exe. Orca runs on this test's own session bus and X server, with
# a window manager (without one it hears no window become active) and
# speech-dispatcher's dummy output; what it would say is read from its debug
# file, and each step waits until it has been said.
#   orca_flow_test.sh build/ui/vocora build/ui/words.exe
# Without Orca, its window manager or its speech output it fails and says
# what is missing (scripts/install-deps installs them).
set -euo pipefail
vocora=$(readlink -f "$1")
words=$(readlink -f "$2")
here=$(dirname "$(readlink -f "$0")")

fail() {
    echo "orca_flow_test: $*" >&2
    # What the programs wrote, and which of their windows showed: a step
    # Orca never heard is then told from one that never came.
    local out
    for out in "${scratch:-/nonexistent}"/*.out; do
        [[ -f $out ]] || continue
        echo "--- $(basename "$out"):" >&2
        tail -n 20 "$out" >&2
    done
    if [[ -n ${DISPLAY:-} ]]; then
        echo "--- windows shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
    fi
    [[ ${stage:-} == setup ]] && exit "$setup_failed"
    exit 1
}
for program in orca openbox Xvfb xdotool dbus-run-session; do
    command -v "$program" >/dev/null || fail "$program is missing"
done
[[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ]] ||
    fail "speech-dispatcher's dummy module is missing"

# What ends a run whose screen reader never came up, before any program
# started: the accessibility stack of that session, not what is tested.
setup_failed=75

# A bus of our own, whatever the caller has: the screen reader and the
# programs meet on it, and it ends with the test. A session whose
# accessibility stack did not come up (its registry unanswered on a busy
# machine) is replaced by a new one, at most three times.
if [[ -z ${VOCORA_ORCA_BUS:-} ]]; then
    for attempt in 1 2 3; do
        status=0
        env VOCORA_ORCA_BUS=1 dbus-run-session -- "$0" "$@" || status=$?
        ((status == setup_failed)) || exit "$status"
        echo "orca_flow_test: the screen reader did not come up in session $attempt" >&2
    done
    echo "orca_flow_test: the screen reader did not come up in three sessions" >&2
    exit 1
fi
stage=setup

scratch=$(mktemp -d /tmp/vocora-orca-XXXXXX)
pids=()
reader=
stopped=
cleanup() {
    local pid
    [[ -z $stopped ]] || kill -CONT "$stopped" 2>/dev/null || true
    # Orca runs under script(1); it is ended first and waited for, so that
    # the next test finds no Orca of this user still going.
    if [[ -n $reader ]]; then
        pkill -TERM -P "$reader" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$reader" 2>/dev/null || break
            sleep 0.1
        done
        pkill -KILL -P "$reader" 2>/dev/null || true
    fi
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [[ -n ${KEEP:-} ]] || rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 0700 -p "$scratch/home/.config/speech-dispatcher" "$scratch/runtime" "$scratch/words"
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/home/.config
export XDG_DATA_HOME=$scratch/home/.local/share XDG_CACHE_HOME=$scratch/home/.cache
# The texts expected are English ones.
export LANG=C.UTF-8 LANGUAGE=en
unset LC_ALL LC_MESSAGES QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

# Four pairs of our own, so the whole test run is four questions. Letters
# beyond ASCII would make xdotool change the keyboard map as it types,
# which can lose a letter.
cp "$here/config.cfg" "$scratch/words/"
printf 'house\ntree\nstreet\ndoor\n' >"$scratch/words/a.txt"
printf 'Haus\nBaum\nStrasse\nTor\n' >"$scratch/words/b.txt"
declare -A partner=([house]=Haus [tree]=Baum [street]=Strasse [door]=Tor)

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

# Orca writes its debug file through a buffer, unless the file is a
# terminal; so it writes to the terminal of script(1), which copies every
# line into the log at once.
log=$scratch/orca.log
touch "$log"
# Orca ends at once when pgrep finds another Orca of the user anywhere (a
# real one, or another run of this test). Everything this Orca meets is the
# test's own, so it looks for others only in its own session, which
# script(1) starts.
mkdir "$scratch/bin"
printf '#!/bin/sh\nexec /usr/bin/pgrep --session 0 "$@"\n' >"$scratch/bin/pgrep"
chmod +x "$scratch/bin/pgrep"
PATH=$scratch/bin:$PATH script --quiet --flush --command "exec orca --debug-file=/dev/tty" \
    "$log" </dev/null >/dev/null 2>&1 &
reader=$!
orca=$reader

# What Orca has said since the last mark, one utterance a line; the lines
# of one utterance (a message of two lines) joined by a space.
mark=0
said() {
    tail -n +"$((mark + 1))" "$log" | tr -d '\r' | awk '
        { line = $0 }
        !inside && index(line, "SPEECH OUTPUT: \047") {
            sub(/^.*SPEECH OUTPUT: \047/, "", line)
            text = line
            inside = 1
        }
        inside && text != line {
            sub(/^ +/, "", line)
            text = text " " line
        }
        inside && text ~ /\047 *\{.*\}$/ {
            sub(/\047 *\{.*\}$/, "", text)
            print text
            inside = 0
        }'
}
set_mark() { mark=$(wc -l <"$log"); }
# Waits until Orca has said something matching the extended regular
# expression, and prints the first such utterance.
hear() {
    local pattern=$1 deadline=$((SECONDS + ${2:-30})) line
    while ((SECONDS < deadline)); do
        kill -0 "$orca" 2>/dev/null || fail "Orca ended; its last words: $(tail -5 "$log")"
        line=$(said | grep -E -m 1 -- "$pattern" || true)
        if [[ -n $line ]]; then
            echo "heard: $line"
            return 0
        fi
        sleep 0.1
    done
    echo "--- Orca said since the step began:" >&2
    said >&2
    fail "Orca never said /$pattern/"
}
never_said() {
    if said | grep -E -q -- "$1"; then
        said >&2
        fail "Orca said /$1/, which it must not"
    fi
}
key() {
    set_mark
    xdotool key --clearmodifiers "$@"
}
type_text() { xdotool type --delay 20 -- "$1"; }
# Tabs on until Orca's focus is on the control; at most 20 presses. After
# each press it waits until Orca has taken its focus to the control reached,
# as its debug file records ("Changing locusOfFocus from … to [role | name]"):
# what it still says of a control before, or of a sentence said aloud, is
# never taken for it.
reached() {
    tail -n +"$((mark + 1))" "$log" | tr -d '\r' |
        sed -n -E 's/.*Changing locusOfFocus from .* to \[([^|]*) \| (.*)\]\. Notify.*/\2 \1/p' |
        head -n 1
}
tab_to() {
    local here
    for _ in $(seq 20); do
        key Tab
        local deadline=$((SECONDS + 30))
        until here=$(reached) && [[ -n $here ]]; do
            ((SECONDS < deadline)) || fail "Orca's focus did not move after Tab"
            sleep 0.1
        done
        if grep -E -q -- "$1" <<<"$here"; then
            echo "heard: $here"
            return 0
        fi
    done
    fail "Tab never reached /$1/"
}

hear 'Screen reader on' 60 || fail "Orca did not start"
stage=flow
# What is said where the keyboard stays: Orca over Qt below 6.8 hears it as
# a notification that appears, and says so first; over later Qt it is an
# announcement.
aloud='(notification )?'

# On a busy machine a window can be active before Qt's bridge has the
# accessibility bus, and the reader never hears the activation. Made sure
# here for each program: the bus's owner is stopped until the program's
# window is active, and Orca must still read where the keyboard is.
#   start_before_bus NAME PROGRAM
start_before_bus() {
    local owner deadline
    owner=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.Bus |
        awk '{ print $2 }')
    [[ $owner =~ ^[0-9]+$ ]] || fail "no owner of the accessibility bus"
    stopped=$owner
    kill -STOP "$owner"
    set_mark
    (cd "$scratch/words" && exec "$2") >"$scratch/$1.out" 2>&1 &
    pids+=($!)
    deadline=$((SECONDS + 60))
    until [[ $(xdotool getactivewindow getwindowpid 2>/dev/null) == "${pids[-1]}" ]]; do
        ((SECONDS < deadline)) || fail "the window of $1 never became active"
        sleep 0.1
    done
    kill -CONT "$owner"
    stopped=
}

echo "== practice"
start_before_bus vocora "$vocora"
hear '^Vocora practice' 60
hear '^List A'
key Down
hear '^Question: tree\. Answer from list B\.$'
key Tab Tab Tab
hear '^Question: tree\. Answer from list B\. Right answers: 0\. Wrong answers: 0\.$'
set_mark
type_text Baum
key Return
hear '^Right\.$'
key Return
next=$(hear '^Question: [a-z]+\. Answer from list B\. Right answers: 1\. Wrong answers: 0\.$')
asked=$(sed -E 's/^heard: Question: ([a-z]+)\..*/\1/' <<<"$next")
type_text nonsense
key Return
hear '^Wrong\.$'
key Return
hear "^Question: $asked\\. Answer from list B\\. Right answers: 1\\. Wrong answers: 1\\.$"

echo "== a hidden list is silent"
# From the answer field: "Hide" below list A, then the one below list B.
tab_to '^Hide'
tab_to '^Hide'
key space
hear "^${aloud}Show"
key shift+Tab shift+Tab shift+Tab shift+Tab
hear '^List A'
key Down
hear '^Question: street\. Answer from list B\.$'
key Down
hear '^Question: door\. Answer from list B\.$'
mark=0
never_said 'Strasse|Tor|Baum|Haus'

echo "== the test run"
tab_to '^Try me!'
key space
hear '^Vocora test'
tab_to '^Start!'
key space
first=$(hear "^${aloud}Question: [a-z]+\\. Answer from list B\\. 1 of 4\\.")
asked=$(sed -E 's/^heard: (notification )?Question: ([a-z]+)\..*/\2/' <<<"$first")
key shift+Tab
hear "^Question: $asked\\. Answer from list B\\. 1 of 4\\.$"
for place in 2 3 4 results; do
    set_mark
    if [[ $place == 3 ]]; then
        type_text wrong
        key Return
        hear "^Wrong - It should be \"${partner[$asked]}\""
        key Return
    else
        type_text "${partner[$asked]}"
        key Return
    fi
    if [[ $place == results ]]; then
        hear '^3 / 4 Right, that is 75% Good\.$'
        key Return
        hear '^No question\. Press Start! to begin the test\.'
    else
        next=$(hear "^${aloud}Question: [a-z]+\\. Answer from list B\\. $place of 4\\.$")
        asked=$(sed -E 's/^heard: (notification )?Question: ([a-z]+)\..*/\2/' <<<"$next")
    fi
done
key Escape
hear '^Vocora practice'
key Escape

echo "== words.exe"
start_before_bus words "$words"
hear '^table with 4 rows'
key Down
hear '^tree'
key Return
set_mark
type_text trees
key Return
hear '^trees'
key ctrl+s
hear "^${aloud}Saved both files\\."
grep -qx trees "$scratch/words/a.txt" || fail "the edit was not saved"
key ctrl+q
echo "orca_flow_test: every step was heard"
