#!/usr/bin/env bash
# Starts Vocora under a virtual X server over a known desktop colour and looks
# at the screen: the window's four corners show the desktop through the
# rounded outline, and spots where no control lies show the skin's own pixels
# at the same place, unscaled.
#
# Usage: skin_on_screen_test.sh PROGRAM SKIN_BMP
set -euo pipefail

program=$(realpath "$1")
skin=$(realpath "$2")
if [[ "${VOCORA_TEST_SERVER:-}" != 1 ]]; then
    VOCORA_TEST_SERVER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

desktop='srgb(18,140,77)'
convert -size 8x8 "xc:$desktop" "$work/desktop.png"
display -window root "$work/desktop.png" || true

# No settings in the folder: the window opens with empty lists.
cd "$work"
QT_QPA_PLATFORM=xcb "$program" >"$work/log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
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

if ((failures > 0)); then
    cat "$work/log" >&2
    exit 1
fi
echo "corners show the desktop, the surface shows the skin"
