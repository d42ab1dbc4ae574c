#!/usr/bin/env bash
# Starts the real program in a read-only folder holding config.cfg, two word
# files, two sounds and a start-up file, with a fresh empty home and runtime
# folder and a private sound server; practises (a right and a wrong answer,
# Hide and Show), runs a whole test ("Try me!", "Start!", three answers, the
# results) and ends it with Esc.
# Every file-system call that could change something is traced with strace,
# in the program and in everything it starts. The test fails if any of them
# names a path outside /dev, if any file in the folder changed, or if the
# home or runtime folder is no longer empty. The program gets a session bus
# of the test's own, as a desktop session gives it, so that whether the
# machine could autolaunch one changes nothing.
#   nothing_written.sh PROGRAM
set -euo pipefail
# shellcheck source=../desktop_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../desktop_session.sh"

program=$(realpath "$1")
root=$(mktemp -d /tmp/vocora-nothing-written-XXXXXX)
folder=$root/folder home=$root/home runtime=$root/runtime bin=$root/bin
server_home=$root/sound-server traces=$root/traces bus=$root/bus
server= display_server= program_pid=
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
    stop_session_bus
    [[ -n "$server" ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    [[ -n "$display_server" ]] && kill "$display_server" 2>/dev/null &&
        wait "$display_server" 2>/dev/null
    # KEEP=1 keeps the scratch folder, traces included, for a look afterwards.
    [[ -n "${KEEP:-}" ]] || rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP
fail() {
    [[ -s "$root/stderr" ]] && { echo "The program's messages:" >&2; cat "$root/stderr" >&2; }
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$folder" "$home" "$runtime" "$bin" "$server_home" "$traces" "$bus"

# --- The folder the user starts Vocora in -----------------------------------
printf 'Vocora settings\r\nWord file A:english.txt\r\nWord file B:german.txt\r\n' >"$folder/config.cfg"
printf 'Right sound:right.wav\r\nWrong sound:wrong.wav\r\n' >>"$folder/config.cfg"
printf 'Startup file:   readme.txt\r\n' >>"$folder/config.cfg"
printf 'house\ntree\nwater\n' >"$folder/english.txt"
printf 'Haus\nBaum\nWasser\n' >"$folder/german.txt"
printf 'Practise every day.\n' >"$folder/readme.txt"
sox -q -n -r 22050 -c 1 -b 16 "$folder/right.wav" synth 0.15 sine 880
sox -q -n -r 22050 -c 1 -b 16 "$folder/wrong.wav" synth 0.15 sine 220
chmod 0444 "$folder"/*
chmod 0555 "$folder"

# The desktop's opener, so that the start-up file is handed over without
# starting a real viewer; it only exits.
printf '#!/bin/sh\nexit 0\n' >"$bin/xdg-open"
chmod 0755 "$bin/xdg-open" "$root"

# As root nothing is read-only: run the program as nobody, so the folder's
# modes hold, with its home and runtime folder its own.
run_as=()
if [[ $(id -u) -eq 0 ]]; then
    run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    chown 65534:65534 "$home" "$runtime" "$bus"
fi
chmod 0700 "$home" "$runtime"
start_session_bus "$bus" "${run_as[@]}"

# --- A private X server ------------------------------------------------------
# It picks a free display itself and names it once it accepts clients. Its
# odd screen size tells it apart from other X servers on the machine: where
# another one answers on that display, this one is dropped and a new one
# started. -ac: the program runs as another user, who has no X cookie.
screen=1234x876
start_display() {
    local attempt size
    for attempt in 1 2 3 4 5; do
        : >"$root/display"
        setpriv --pdeathsig KILL -- Xvfb -displayfd 5 -ac -nolisten tcp -screen 0 ${screen}x24 \
            5>"$root/display" 2>"$root/xvfb.log" &
        display_server=$!
        for _ in $(seq 400); do
            [[ -s "$root/display" ]] && break
            kill -0 "$display_server" 2>/dev/null || break
            sleep 0.05
        done
        export DISPLAY=:$(head -n 1 "$root/display")
        size=$("${run_as[@]}" xdotool getdisplaygeometry 2>/dev/null | tr ' ' x || true)
        [[ "$size" == "$screen" ]] && return 0
        stop_display
    done
    fail "no X server of our own: $(cat "$root/xvfb.log")"
}
stop_display() {
    kill "$display_server" 2>/dev/null && wait "$display_server" 2>/dev/null
    display_server=
}

# --- A private sound server with a null sink ---------------------------------
# Its own home and socket, outside the program's home, so whatever it keeps
# is not mistaken for the program's.
chmod 0755 "$server_home"
HOME=$server_home XDG_CONFIG_HOME=$server_home/.config XDG_RUNTIME_DIR=$server_home \
    PULSE_RUNTIME_PATH=$server_home/pulse \
    PULSE_STATE_PATH=$server_home/state \
    setpriv --pdeathsig KILL -- pulseaudio -n --daemonize=no --system=false \
    --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes --log-target=stderr --log-level=error \
    -L "module-native-protocol-unix socket=$server_home/native auth-anonymous=1" \
    -L "module-null-sink sink_name=vocora_test rate=22050 channels=1" \
    -L "module-always-sink" &
server=$!
for _ in $(seq 200); do
    PULSE_SERVER=unix:$server_home/native pactl info >/dev/null 2>&1 && break
    kill -0 "$server" 2>/dev/null || fail "the sound server did not start"
    sleep 0.05
done
PULSE_SERVER=unix:$server_home/native pactl set-default-sink vocora_test
chmod 0666 "$server_home/native"
# A desktop session hands its sound clients a cookie; without one, the sound
# client library inside Qt Multimedia creates ~/.config/pulse/cookie itself.
cookie=$server_home/.config/pulse/cookie
[[ -f "$cookie" ]] || fail "the sound server made no cookie"
chmod 0755 "$server_home/.config" "$server_home/.config/pulse"
chmod 0644 "$cookie"

# --- What the folder holds before --------------------------------------------
snapshot() {
    (cd "$1" && find . -printf '%p %y %m %s %T@ %U\n' | sort &&
        find . -type f -exec sha256sum {} + | sort)
}
snapshot "$folder" >"$root/before"

# --- Run and use the program ----------------------------------------------------
start_program() {
    local environment=(PATH="$bin:/usr/bin:/bin" HOME="$home" XDG_RUNTIME_DIR="$runtime"
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
        XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state"
        DISPLAY="$DISPLAY" PULSE_SERVER="unix:$server_home/native" PULSE_COOKIE="$cookie"
        DBUS_SESSION_BUS_ADDRESS="$SESSION_BUS_ADDRESS" LANG=C.UTF-8)
    # Under strace the leak checker cannot stop the program's threads.
    [[ -n "${ASAN_OPTIONS:-}" ]] && environment+=(ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0")
    [[ -n "${UBSAN_OPTIONS:-}" ]] && environment+=(UBSAN_OPTIONS="$UBSAN_OPTIONS")
    rm -f "$traces"/trace.*
    cd "$folder"
    setpriv --pdeathsig KILL -- strace -f -ff -qq -y -s 4096 -o "$traces/trace" \
        -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,truncate,mknod,mknodat,chmod,fchmodat,chown,fchownat,lchown,utime,utimes,utimensat,futimesat,setxattr,lsetxattr,removexattr,lremovexattr,execve \
        env -i "${environment[@]}" "${run_as[@]}" "$program" 2>"$root/stderr" &
    program_pid=$!
    cd "$root"
}

windows() { xdotool search --onlyvisible --classname '^vocora$' 2>/dev/null | sort || true; }
# Waits for a visible window of the program that is not among $1.
wait_new_window() {
    local known=$1 window
    for _ in $(seq 400); do
        window=$(comm -13 <(printf '%s\n' $known | sort) <(windows) | head -n 1)
        [[ -n "$window" ]] && { echo "$window"; return 0; }
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"
        sleep 0.05
    done
    fail "no new window appeared"
}
wait_gone() {
    for _ in $(seq 400); do
        windows | grep -qx "$1" || return 0
        sleep 0.05
    done
    fail "window $1 did not close"
}
# Clicks at a point given relative to a window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
# Closes the message box that the last action opened, with its OK button.
close_message() {
    local box
    box=$(wait_new_window "$1")
    xdo windowfocus --sync "$box" key --clearmodifiers Return
    wait_gone "$box"
}
# Types into the field at a point and presses Enter, the window's default button.
answer() {
    click "$1" "$2" "$3"
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 20 "$4"
    xdotool key --clearmodifiers Return
}

# Other tests on the machine start and stop X servers too; where the program
# could not reach its display at all, it is started again on a new one.
for attempt in 1 2 3; do
    start_display
    start_program
    for _ in $(seq 400); do
        main=$(windows | head -n 1)
        [[ -n "$main" ]] || ! kill -0 "$program_pid" 2>/dev/null && break
        sleep 0.05
    done
    [[ -n "$main" ]] && break
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" || true
    program_pid=
    grep -q 'could not connect to display' "$root/stderr" || fail "no window of the program appeared"
    stop_display
done
[[ -n "$main" ]] || fail "the program could not reach an X server"
xdo windowfocus --sync "$main"
# Positions from res/trainer_dialog.ui.
click "$main" 60 21                     # listA, first row: "house"
answer "$main" 310 78 "Haus"            # answerEdit: right
close_message "$main"
answer "$main" 310 78 "Hause"           # wrong
close_message "$main"
click "$main" 102 238                   # toggleAButton: Hide
click "$main" 102 238                   # and Show
click "$main" 163 238                   # toggleBButton: Hide
click "$main" 163 238

# A test run, from res/test_dialog.ui: every answer wrong, so that each one
# brings its message and the last one the results as well.
click "$main" 322 237                   # tryMeButton
test_window=$(wait_new_window "$main")
xdo windowfocus --sync "$test_window"
click "$test_window" 48 123             # startButton
for _ in 1 2 3; do
    answer "$test_window" 87 53 "not it" # answerEdit, then Enter: OK
    close_message "$main $test_window"  # "Wrong - It should be ..."
done
close_message "$main $test_window"      # the results
xdo windowfocus --sync "$test_window" key --clearmodifiers Escape
wait_gone "$test_window"

# Esc once the last cue has played out and its stream is closed, as a user
# would; see the note on Qt Multimedia's exit below.
for _ in $(seq 400); do
    [[ -z "$(PULSE_SERVER=unix:$server_home/native pactl list short sink-inputs)" ]] && break
    sleep 0.05
done
xdo windowfocus --sync "$main" key --clearmodifiers Escape
wait_gone "$main"
# strace ends once the program and everything it started have ended; what
# is left is named by the traces it keeps of each process.
left_over() {
    local trace
    for trace in "$traces"/trace.*; do
        ps -o pid=,args= -p "${trace##*.}" 2>/dev/null || true
    done
}
end_within 20 "$program_pid" "the program, or a process it started,"
status=$end_status
program_pid=
# Qt Multimedia 6.4 tears its PulseAudio connection down in a static
# destructor while that connection's own thread may still run; now and then
# libpulse then stops the process on one of its assertions, after the window
# has gone. That abort is Qt's own and is let through by libpulse's message;
# any other end is not.
if [[ $status -eq 134 ]] &&
    grep -qE "^Assertion '.*' failed at \.\./src/(pulse|pulsecore)/[a-z-]+\.c:[0-9]+, function [a-z_]+\(\)\. Aborting\.$" \
        "$root/stderr"; then
    echo "note: Qt Multimedia's abort at exit (PulseAudio teardown) happened:"
    cat "$root/stderr"
elif [[ $status -ne 0 ]]; then
    fail "the program ended with status $status"
fi

# --- What changed ------------------------------------------------------------------
snapshot "$folder" >"$root/after"
diff -u "$root/before" "$root/after" >&2 || fail "files in the program's folder changed"
[[ -z "$(ls -A "$home")" ]] || fail "the program wrote into its home: $(cd "$home" && find .)"
[[ -z "$(ls -A "$runtime")" ]] || fail "the program wrote into its runtime folder: $(cd "$runtime" && find .)"

# Every traced call that creates, changes or removes a file, with its path
# made absolute from the folder it is relative to. A call that succeeded
# changed something: only /dev may be changed. A call that failed (the folder
# is read-only) was still an attempt, and fails the test too. Making a folder
# that is there already changes nothing.
calls=$(cat "$traces"/trace.* | awk -v cwd="$folder" '
    function absolute(dir, path) {
        if (substr(path, 1, 1) == "/") return path
        return (dir == "" ? cwd : dir) "/" path
    }
    {
        call = $0; sub(/\(.*/, "", call)
        if (call == "execve") next
        if (call ~ /^open/ && $0 !~ /O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/) next
        result = "changed"
        if (match($0, /\) = -1 [A-Z]+/)) {
            error = substr($0, RSTART + 7, RLENGTH - 7)
            if (error == "EEXIST" && call ~ /^mkdir/) next
            result = "attempted"
        }
        line = $0; dir = ""
        if (match(line, /^[a-z0-9_]+\(([0-9]+|AT_FDCWD)<[^>]*>/)) {
            dir = substr(line, RSTART, RLENGTH); sub(/^[^<]*</, "", dir); sub(/>$/, "", dir)
        }
        while (match(line, /"([^"\\]|\\.)*"/)) {
            path = absolute(dir, substr(line, RSTART + 1, RLENGTH - 2))
            line = substr(line, RSTART + RLENGTH)
            if (path !~ /^\/dev\//) {
                print result " " path " (" call (result == "attempted" ? ", " error : "") ")"
            }
        }
    }' | sort -u)
changed=$(grep '^changed ' <<<"$calls" || true)
[[ -z "$changed" ]] || fail "the program changed the file system:
$changed"
# The one refused attempt that is allowed: the sound client library inside
# Qt Multimedia opens the session's cookie for writing first, then for reading.
attempted=$(grep '^attempted ' <<<"$calls" | grep -vF "attempted $cookie (openat, EACCES)" || true)
[[ -z "$attempted" ]] || fail "the program tried to change the file system:
$attempted"

# The run did what it was meant to: it read its files and played both cues,
# and handed the start-up file to the desktop.
reads=$(cat "$traces"/trace.*)
opened() { grep -c "\"$1\", O_RDONLY\|\"$folder/$1\", O_RDONLY" <<<"$reads" || true; }
for file in right.wav wrong.wav; do
    [[ $(opened $file) -ge 1 ]] || fail "the program never played $file"
done
# Once for the main window, once more for "Start!".
for file in config.cfg english.txt german.txt; do
    [[ $(opened $file) -ge 2 ]] || fail "the program read $file $(opened $file) times, not twice"
done
grep -q "execve(\"$bin/xdg-open\".*readme.txt" <<<"$reads" ||
    fail "the start-up file was not handed to the desktop"
echo "nothing written: $(ls "$traces" | wc -l) processes traced"
