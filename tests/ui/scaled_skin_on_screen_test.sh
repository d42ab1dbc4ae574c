#!/usr/bin/env bash
# Starts Vocora under a virtual X server at each screen scale (100, 125, 150
# and 200 percent, through QT_SCALE_FACTOR, and 150 percent as a screen's own
# through QT_SCREEN_SCALE_FACTORS) over a known desktop colour, and reads the
# window back from the screen with scaled_window.py: the skin painted for the
# scale pixel for pixel, the corners cut, each one-letter button's letter
# inside its cap.
#   scaled_skin_on_screen_test.sh PROGRAM RESOURCE_FOLDER
set -euo pipefail

program=$(realpath "$1")
resources=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${VOCORA_TEST_DISPLAY:-}" ]]; then
    VOCORA_TEST_DISPLAY=1 VOCORA_XVFB_SCREEN=1280x1024x24 exec "$here/with_xvfb.sh" "$0" "$@"
fi

work=$(mktemp -d)
pid='' backdrop=''
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; [[ -n "$backdrop" ]] && kill "$backdrop" 2>/dev/null; rm -rf "$work"' EXIT

# The desktop is a window of its own under Vocora (see skin_on_screen_test.sh).
convert -size 8x8 'xc:#128c4d' "$work/desktop.png"
display -backdrop -background '#128c4d' "$work/desktop.png" 2>/dev/null &
backdrop=$!
timeout 10 xdotool search --sync --onlyvisible --name '^Backdrop$' >/dev/null ||
    { echo "FAIL: the desktop window did not appear within 10 s" >&2; exit 1; }
desktop=
for _ in $(seq 50); do
    import -window root "$work/screen.png"
    desktop=$(convert "$work/screen.png" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' -crop 1x1+0+0 info:)
    [[ "$desktop" != 0,0,0 ]] && break
    sleep 0.1
done

failures=0
cd "$work"
for row in "QT_SCALE_FACTOR 1" "QT_SCALE_FACTOR 1.25" "QT_SCALE_FACTOR 1.5" "QT_SCALE_FACTOR 2" \
    "QT_SCREEN_SCALE_FACTORS 1.5"; do
    read -r variable scale <<<"$row"
    skin="$resources/skin@${scale}x.png"
    [[ "$scale" == 1 ]] && skin="$resources/skin.bmp"
    env QT_QPA_PLATFORM=xcb "$variable=$scale" "$program" >"$work/log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || true
    [[ -n "$window" ]] || { echo "FAIL: no window at $variable=$scale within 20 s" >&2; cat "$work/log" >&2; exit 1; }
    # The window paints after it is mapped: the first screenshot that reads
    # right ends the wait, the last one's faults are told otherwise.
    passed=false
    for _ in $(seq 50); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        import -window root "$work/screen.png"
        if python3 "$here/scaled_window.py" "$work/screen.png" "$X" "$Y" "$WIDTH" "$HEIGHT" \
            "$scale" "$skin" "$desktop" 2>"$work/faults"; then
            passed=true
            break
        fi
        sleep 0.2
    done
    if $passed; then
        echo "$variable=$scale: ${WIDTH}x$HEIGHT, the skin sharp, the corners cut, the letters inside their caps"
    else
        echo "$variable=$scale:" >&2
        cat "$work/faults" >&2
        failures=$((failures + 1))
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    pid=
done
((failures == 0)) || exit 1
