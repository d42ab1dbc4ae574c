#!/usr/bin/env bash
# Starts Vocora under a virtual X server over a known desktop colour and looks
# at the screen: the window's four corners show the desktop through the
# rounded outline, and spots where no control lies show the skin's own pixels
# at the same place, unscaled.
#
# Then it drags the window by its surface with the X server's own pointer: the
# window follows by the pointer's moves, also far beyond its edge, and stays
# where the button is released.
#
# With "composited" a compositing manager (xcompmgr) draws the screen, as on
# most X11 desktops today.
#
# Usage: skin_on_screen_test.sh PROGRAM SKIN_BMP [composited]
set -euo pipefail

program=$(realpath "$1")
skin=$(realpath "$2")
mode=${3:-plain}
if [[ -z "${VOCORA_TEST_DISPLAY:-}" ]]; then
    VOCORA_TEST_DISPLAY=1 VOCORA_XVFB_SCREEN=1024x768x24 exec "$(dirname "$0")/with_xvfb.sh" "$0" "$@"
fi

work=$(mktemp -d)
pid= helpers=()
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; for helper in "${helpers[@]}"; do kill "$helper" 2>/dev/null; done; rm -rf "$work"' EXIT

# The desktop is a window of its own under Vocora: a root background would do
# without a compositor, but the first picture taken of the screen clears it,
# and a compositor paints none it was not told of.
convert -size 8x8 'xc:#128c4d' "$work/desktop.png"
display -backdrop -background '#128c4d' "$work/desktop.png" 2>/dev/null &
helpers+=($!)
# Vocora must open above the desktop window, so the desktop comes first.
timeout 10 xdotool search --sync --onlyvisible --name '^Backdrop$' >/dev/null ||
    { echo "FAIL: the desktop window did not appear within 10 s" >&2; exit 1; }
if [[ "$mode" == composited ]]; then
    xcompmgr >"$work/compositor.log" 2>&1 &
    helpers+=($!)
    # The compositor's own window stands for the screen's compositing selection.
    timeout 10 xdotool search --sync --name '^xcompmgr$' >/dev/null ||
        { echo "FAIL: the compositing manager did not start within 10 s" >&2; exit 1; }
fi
# The desktop's colour as the screen shows it (a colour given to the X server
# can come back a step off).
for attempt in $(seq 1 50); do
    import -window root "$work/screen.png"
    desktop=$(convert "$work/screen.png" -format '%[pixel:p{0,0}]' info:)
    [[ "$desktop" != 'srgb(0,0,0)' && "$desktop" != 'gray(0)' && "$desktop" != black ]] && break
    sleep 0.1
done

# No settings in the folder: the window opens with empty lists.
cd "$work"
QT_QPA_PLATFORM=xcb "$program" >"$work/log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
[[ -n "$window" ]] || { echo "FAIL: no window of $program within 20 s" >&2; cat "$work/log" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"

pixel() {  # IMAGE X Y
    convert "$1" -format "%[pixel:p{$2,$3}]" info:
}

failures=0
expect() {  # WHAT ACTUAL EXPECTED
    if [[ "$2" != "$3" ]]; then
        echo "FAIL: $1: $2, expected $3" >&2
        failures=$((failures + 1))
    fi
}

# The window paints once it is mapped; poll until a skin spot shows the skin.
right=$((WIDTH - 1))
bottom=$((HEIGHT - 1))
spots=("10 131" "392 131" "320 203" "200 258")
for attempt in $(seq 1 50); do
    import -window root "$work/screen.png"
    read -r x y <<<"${spots[0]}"
    [[ "$(pixel "$work/screen.png" $((X + x)) $((Y + y)))" == "$(pixel "$skin" "$x" "$y")" ]] && break
    sleep 0.2
done

for corner in "0 0" "$right 0" "0 $bottom" "$right $bottom" "3 1" "$((right - 3)) $((bottom - 1))"; do
    read -r x y <<<"$corner"
    expect "corner $x,$y" "$(pixel "$work/screen.png" $((X + x)) $((Y + y)))" "$desktop"
done
for spot in "${spots[@]}"; do
    read -r x y <<<"$spot"
    expect "skin at $x,$y" "$(pixel "$work/screen.png" $((X + x)) $((Y + y)))" \
        "$(pixel "$skin" "$x" "$y")"
done
# The window is a row taller than the skin; the skin's last row carries on.
expect "last row at 200,$bottom" "$(pixel "$work/screen.png" $((X + 200)) $((Y + bottom)))" \
    "$(pixel "$skin" 200 $(($(identify -format %h "$skin") - 1)))"
# Inside the outline next to a corner, the window is there, not the desktop.
for inside in "65 1" "$((right - 65)) $((bottom - 1))"; do
    read -r x y <<<"$inside"
    actual=$(pixel "$work/screen.png" $((X + x)) $((Y + y)))
    [[ "$actual" != "$desktop" ]] || { echo "FAIL: desktop shows at $x,$y" >&2; failures=$((failures + 1)); }
done

# Positions of the window while the pointer drags it from a skin spot.
where() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$X,$Y"
}
settle() {  # EXPECTED: waits until the window stands there, the window system being asynchronous
    for attempt in $(seq 1 50); do
        [[ "$(where)" == "$1" ]] && return
        sleep 0.1
    done
}
start_x=$X
start_y=$Y
xdotool mousemove $((start_x + 10)) $((start_y + 131)) mousedown 1
xdotool mousemove $((start_x + 10 + 60)) $((start_y + 131 + 45))
settle "$((start_x + 60)),$((start_y + 45))"
expect "window after a drag by 60,45" "$(where)" "$((start_x + 60)),$((start_y + 45))"
# Far ahead of the window in one step: the pointer is outside it.
xdotool mousemove $((start_x + 10 + 400)) $((start_y + 131 - 300))
settle "$((start_x + 400)),$((start_y - 300))"
expect "window after a drag outside it" "$(where)" "$((start_x + 400)),$((start_y - 300))"
xdotool mouseup 1
xdotool mousemove $((start_x + 10 + 100)) $((start_y + 131 + 100))
sleep 0.3
expect "window after the release" "$(where)" "$((start_x + 400)),$((start_y - 300))"

if ((failures > 0)); then
    cat "$work/log" >&2
    exit 1
fi
echo "$mode: corners show the desktop, the surface shows the skin, a drag moves the window"
