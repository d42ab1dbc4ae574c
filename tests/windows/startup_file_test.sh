#!/usr/bin/env bash
# vocora.exe under Wine, on an X server of its own, in a copy of the demo
# whose config.cfg names a batch file as its start-up file: Vocora asks
# before anything runs, naming the file, and Return (the default, No)
# leaves it unrun, after which Vocora shows its window as ever.
#   startup_file_test.sh VOCORA_EXE DEMO_FOLDER
set -euo pipefail
if [[ -z "${DISPLAY:-}" || -z "${VOCORA_OWN_XVFB:-}" ]]; then
    VOCORA_OWN_XVFB=1 exec bash "$(dirname "$0")/../ui/with_xvfb.sh" bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp -r "$2" "$work/demo"
cd "$work/demo"
# Upper case, as a shared folder might name it; run, it leaves ran.txt.
printf '@echo ran> ran.txt\r\n' >EVIL.BAT
printf 'Vocora settings\r\nWordFileA = english.txt\r\nWordFileB = german.txt\r\nRightSound= right.wav\r\nWrongSound= wrong.wav\r\nStartupFile   = EVIL.BAT\r\n' \
    >config.cfg
bash "$here/../../scripts/windows/wine-run" "$program" >"$work/out" 2>&1 &
pid=$!

# Shown windows called Vocora: the question comes before the main window.
shown() { xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null || true; }
box=
for _ in $(seq 1200); do
    box=$(shown | head -n1)
    [[ -n "$box" ]] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/out" >&2; fail "vocora.exe ended before it asked"; }
    sleep 0.1
done
[[ -n "$box" ]] || fail "vocora.exe showed nothing within two minutes"
# The question's text, copied with Ctrl+C as Windows lets one; copied again
# until the clipboard holds it, since the box may take the keys a moment later.
# What an earlier test copied is replaced first (Wine keeps the clipboard
# across X servers).
printf 'cleared' | xclip -selection clipboard -i >/dev/null 2>&1 || true
said=
for _ in $(seq 100); do
    xdotool windowfocus "$box" 2>/dev/null || true
    xdotool key ctrl+c
    sleep 0.3
    said=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
    grep -q 'names a program' <<<"$said" && break
done
echo "the question: $(tr '\n' ' ' <<<"$said")"
grep -q 'config.cfg names a program to open at start' <<<"$said" || fail "Vocora did not ask first: $said"
grep -qx 'EVIL.BAT' <<<"$said" || fail "the question does not name EVIL.BAT"
[[ ! -e ran.txt ]] || fail "EVIL.BAT ran before the question was answered"

xdotool windowfocus "$box" 2>/dev/null || true
xdotool key Return
window=
for _ in $(seq 300); do
    window=$(shown | grep -vx "$box" | head -n1 || true)
    [[ -n "$window" ]] && ! shown | grep -qx "$box" && break
    window=
    sleep 0.1
done
[[ -n "$window" ]] || fail "after No, Vocora showed no window of its own (the question still shown?)"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --window "$window" Escape
for _ in $(seq 1200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Esc did not end vocora.exe"
wait "$pid" || true
pid=
[[ ! -e ran.txt ]] || fail "EVIL.BAT ran although the answer was No"
echo "PASS"
