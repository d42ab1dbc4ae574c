#!/usr/bin/env bash
# vocora.exe as a whole under Wine, on an X server of its own: started in a
# copy of the demo folder it shows its window with the corners cut (read
# back from a screenshot), a right answer is judged "Right" (the message
# box's text, copied with Ctrl+C as Windows lets one), and Esc ends it with
# status 0.
#   vocora_exe_test.sh VOCORA_EXE DEMO_FOLDER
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
# shellcheck source=SCRIPTDIR/answer_first_word.sh
source "$here/answer_first_word.sh"

cp -r "$2" "$work/demo"
cd "$work/demo"
bash "$here/../../scripts/windows/wine-run" "$program" >"$work/out" 2>&1 &
pid=$!

window=
for _ in $(seq 1200); do
    window=$(xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/out" >&2; fail "vocora.exe ended before it showed a window"; }
    sleep 0.1
done
[[ -n "$window" ]] || { xdotool search --name "." getwindowname %@ >&2 || true; cat "$work/out" >&2; fail "no Vocora window within two minutes"; }
wait_until_painted "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $WIDTH x $HEIGHT at $X,$Y"
[[ $WIDTH -ge 300 && $HEIGHT -ge 200 ]] || fail "the window is $WIDTH x $HEIGHT"

# The screen behind the window is black; a cut corner shows it, the
# window's middle shows the skin.
import -window root "$work/screen.png"
pixel() { convert "$work/screen.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$1+$2" info:; }
corner=$(pixel $((X + 1)) $((Y + 1)))
middle=$(pixel $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))
echo "corner $corner, middle $middle"
[[ "$corner" == "0,0,0" ]] || fail "the top left corner is not cut: $corner"
[[ "$middle" != "0,0,0" ]] || fail "the window's middle is not painted"

# The first word of list A, "house", and its partner typed as the answer.
answer_first_word "$window" Haus
echo "the message said: $(echo "$said" | tr '\n' ' ')"
grep -qx "Right" <<<"$said" || fail "the right answer was not judged \"Right\""
xdotool key Return
for _ in $(seq 600); do
    xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null | grep -qx "$box" || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null | grep -qx "$box" && fail "Return did not close the message"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --window "$window" Escape
for _ in $(seq 1200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Esc did not end vocora.exe"
status=0
wait "$pid" || status=$?
pid=
[[ $status -eq 0 ]] || fail "vocora.exe ended with status $status"
echo "PASS"
