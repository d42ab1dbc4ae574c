#!/usr/bin/env bash
# vocora.exe under Wine at 100, 125, 150 and 200 percent, each set as Windows
# keeps it (LogPixels 96, 120, 144, 192) in a Wine prefix of the test's own,
# on an X server of its own: the main window is read back from the screen
# with scaled_window.py (the skin painted for the scale pixel for pixel, the
# corners cut, each one-letter button's letter inside its cap). At 100
# percent a test of one pair then ends in a box titled exactly "Results". At
# 150 percent words.exe opens wholly on the screen (it asked for 900 x 600
# window pixels, 1350 screen pixels wide).
#   scaled_vocora_exe_test.sh VOCORA_EXE DEMO_FOLDER RESOURCE_FOLDER [WORDS_EXE]
set -euo pipefail
if [[ -z "${DISPLAY:-}" || -z "${VOCORA_OWN_XVFB:-}" ]]; then
    VOCORA_OWN_XVFB=1 exec bash "$(dirname "$0")/../ui/with_xvfb.sh" bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
resources=$(realpath "$3")
words_program=
[[ -n "${4:-}" ]] && words_program=$(realpath "$4")
work=$(mktemp -d)
export VOCORA_WINEPREFIX=$work/prefix
pid=
finish() {
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
    WINEPREFIX=$VOCORA_WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
wine() { bash "$here/../../scripts/windows/wine-run" "$@"; }

# One pair, so that a test run ends at the first answer.
cp -r "$2" "$work/demo"
cd "$work/demo"
head -n 1 english.txt >one.txt && mv one.txt english.txt
head -n 1 german.txt >one.txt && mv one.txt german.txt

# Shown windows of that exact name.
named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
wait_named() {  # PATTERN WHAT: waits for a window of that name, sets $found
    found=
    for _ in $(seq 600); do
        found=$(named "$1" | head -n1)
        [[ -n "$found" ]] && return
        kill -0 "$pid" 2>/dev/null || { cat "$work/out" >&2; fail "the program ended before its $2"; }
        sleep 0.1
    done
    fail "no $2 within a minute"
}

results_are_titled_exactly() {  # WINDOW: Try me!, Start!, the pair's answer
    xdotool mousemove --window "$1" 322 237 click 1
    test_window=
    for _ in $(seq 100); do
        test_window=$(named '^Vocora$' | grep -vx "$1" | head -n1 || true)
        [[ -n "$test_window" ]] && break
        sleep 0.1
    done
    [[ -n "$test_window" ]] || fail "\"Try me!\" opened no test window"
    # Keys go where the X focus is: the test window has it first.
    timeout 20 xdotool windowfocus --sync "$test_window" ||
        fail "the test window did not take the focus"
    # The focus starts on Cancel: Tab past the question and the answer to
    # Start!, press it, and back to the answer. Keys keep their order.
    xdotool key Tab Tab Tab space shift+Tab
    xdotool type --delay 50 Haus
    xdotool key Return
    wait_named '^Results' "results box"
    title=$(xdotool getwindowname "$found")
    [[ "$title" == Results ]] || fail "the results box is titled \"$title\", not \"Results\""
    xdotool windowfocus "$found" 2>/dev/null || true
    xdotool key Return
    for _ in $(seq 100); do
        [[ -z "$(named '^Results')" ]] && break
        sleep 0.1
    done
    xdotool windowfocus "$test_window" 2>/dev/null || true
    xdotool key Escape
    for _ in $(seq 100); do
        named '^Vocora$' | grep -qx "$test_window" || break
        sleep 0.1
    done
    echo "the test of one pair ended in a box titled \"$title\""
}

words_fit_the_screen() {  # WORDS_EXE
    wine "$1" >"$work/out" 2>&1 &
    pid=$!
    wait_named ' - Vocora words$' "words.exe window"
    local words=$found screen_width screen_height
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    eval "$(xdotool getwindowgeometry --shell "$words")"
    ((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) ||
        fail "words.exe opened ${WIDTH}x$HEIGHT at $X,$Y on a screen of ${screen_width}x$screen_height"
    echo "words.exe: ${WIDTH}x$HEIGHT at $X,$Y on a screen of ${screen_width}x$screen_height"
    xdotool windowfocus "$words" 2>/dev/null || true
    xdotool key --window "$words" alt+F4
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "Alt+F4 did not end words.exe"
    wait "$pid" || true
    pid=
}

failures=0
for row in "96 1" "120 1.25" "144 1.5" "192 2"; do
    read -r dpi scale <<<"$row"
    skin="$resources/skin@${scale}x.png"
    [[ "$scale" == 1 ]] && skin="$resources/skin.bmp"
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
        fail "the registry did not take LogPixels $dpi"
    wine "$program" >"$work/out" 2>&1 &
    pid=$!
    wait_named '^Vocora$' "Vocora window at $dpi dpi"
    window=$found
    # The window paints after it is mapped: the first screenshot that reads
    # right ends the wait, the last one's faults are told otherwise.
    passed=false
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root "$work/screen.png"
        if python3 "$here/../ui/scaled_window.py" "$work/screen.png" "$X" "$Y" "$WIDTH" "$HEIGHT" \
            "$scale" "$skin" 0,0,0 2>"$work/faults"; then
            passed=true
            break
        fi
        sleep 0.2
    done
    if $passed; then
        echo "LogPixels $dpi: ${WIDTH}x$HEIGHT, the skin sharp, the corners cut, the letters inside their caps"
    else
        echo "LogPixels $dpi:" >&2
        cat "$work/faults" >&2
        failures=$((failures + 1))
    fi
    [[ "$scale" == 1 ]] && results_are_titled_exactly "$window"
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool key --window "$window" Escape
    for _ in $(seq 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "Esc did not end vocora.exe at $dpi dpi"
    wait "$pid" || true
    pid=
    [[ "$scale" == 1.5 && -n "$words_program" ]] && words_fit_the_screen "$words_program"
done
((failures == 0)) || exit 1
echo PASS
