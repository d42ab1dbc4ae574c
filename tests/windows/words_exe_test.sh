#!/usr/bin/env bash
# words.exe as a whole under Wine, on an X server of its own: started in a
# copy of the demo folder it opens the demo's pair; a changed first word is
# saved with Ctrl+S into english.txt, which keeps its LF line ends, while
# german.txt stays as it was.
#   words_exe_test.sh WORDS_EXE DEMO_FOLDER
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
# shellcheck source=SCRIPTDIR/screen_waits.sh
source "$here/screen_waits.sh"

cp -r "$2" "$work/demo"
cd "$work/demo"
german=$(sha256sum german.txt)
bash "$here/../../scripts/windows/wine-run" "$program" >"$work/out" 2>&1 &
pid=$!
window=
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name ' - Vocora words$' 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/out" >&2; fail "words.exe ended before it showed a window"; }
    sleep 0.1
done
[[ -n "$window" ]] || fail "no words window within a minute"
wait_until_painted "$window"
# Without a window manager Wine does not always take the keyboard when told
# to; a click on the status bar, which takes no focus of its own, makes sure.
geometry=$(xdotool getwindowgeometry --shell "$window")
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
# The keys go where the X server sends them when they come: to the window,
# told so before they are typed; words.exe handles them in their order.
xdotool mousemove --window "$window" $((width / 3)) $((height - 8)) click 1
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
# The first cell has the focus: typing replaces its word.
xdotool type --delay 50 "home"
xdotool key Return
xdotool key ctrl+s
for _ in $(seq 600); do
    [[ "$(head -n1 english.txt)" == "home" ]] && break
    sleep 0.1
done
[[ "$(head -n1 english.txt)" == "home" ]] || fail "english.txt was not saved: $(head -n2 english.txt | tr '\n' ' ')"
grep -q $'\r' english.txt && fail "english.txt lost its LF line ends"
[[ "$(sed -n 2p english.txt)" == "tree" ]] || fail "the second word changed"
[[ "$(sha256sum german.txt)" == "$german" ]] || fail "german.txt changed"
echo PASS
