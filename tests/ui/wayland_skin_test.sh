#!/usr/bin/env bash
# Runs Vocora as a Wayland client of headless compositors, sway and weston,
# in the demo folder, over a known background colour, each at output scale 1
# and at scale 2, and looks at pictures of the screen: the window's four
# corners show the background through the rounded outline, and spots where
# no control lies show the skin's own pixels, each one as a whole block of
# device pixels at scale 2, the rim at the window's edges included; at scale 2
# the corners' curve is finer than a window pixel.
#
# On sway it then drives the window: a press on a cut corner never reaches
# it, a press on a control moves nothing, a press on the surface hands the
# move to the compositor and the window follows the pointer; the About box
# and the test window open transient for the main window and over it and
# close with Esc; Esc ends the program with status 0. The pointer is a
# virtual one (POINTER_TOOL), the keys come from wtype. weston offers its
# clients neither a virtual pointer nor a virtual keyboard, so there the
# program is only looked at, and then ended.
#
# The compositors come from with_sway.sh and with_weston.sh; one that cannot
# start is passed over with its reason, and with neither the test skips.
#
# Usage: wayland_skin_test.sh PROGRAM SKIN_BMP DEMO_FOLDER POINTER_TOOL
set -euo pipefail

program=$(realpath "$1")
skin=$(realpath "$2")
demo=$(realpath "$3")
pointer_tool=$(realpath "$4")
background='#128c4d'

# Once for each compositor and scale, each run on a compositor of its own.
if [[ -z "${VOCORA_WAYLAND_SCALE:-}" ]]; then
    here=$(dirname "$0")
    ran=()
    for compositor in sway weston; do
        for scale in 1 2; do
            status=0
            VOCORA_WAYLAND_COMPOSITOR=$compositor VOCORA_WAYLAND_SCALE=$scale \
                VOCORA_SWAY_SCALE=$scale VOCORA_SWAY_BACKGROUND=$background \
                VOCORA_WESTON_SCALE=$scale VOCORA_WESTON_BACKGROUND=$background \
                "$here/with_$compositor.sh" "$0" "$@" || status=$?
            if ((status == 77)); then
                echo "$compositor could not start; it is passed over"
                break
            fi
            ((status == 0)) || exit "$status"
            ran+=("$compositor at scale $scale")
        done
    done
    ((${#ran[@]} > 0)) || { echo "SKIP: no headless compositor could start"; exit 77; }
    printf 'passed: %s\n' "${ran[@]}"
    exit 0
fi
scale=$VOCORA_WAYLAND_SCALE
compositor=$VOCORA_WAYLAND_COMPOSITOR
case $compositor in
    sway) tools=(swaymsg swaybg grim wtype jq convert) ;;
    weston) tools=(weston-screenshooter convert) ;;
esac
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
client=
pointer_pid=
cleanup() {
    [[ -z "$pointer_pid" ]] || kill "$pointer_pid" 2>/dev/null || true
    [[ -z "$client" ]] || kill "$client" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $compositor at scale $scale: $*" >&2
    failures=$((failures + 1))
}

shoot() {
    if [[ "$compositor" == sway ]]; then
        grim "$work/screen.png"
    else
        # weston-screenshooter names its picture by the time, in the folder it runs in.
        mkdir -p "$work/shots"
        (cd "$work/shots" && weston-screenshooter)
        mv "$(find "$work/shots" -name '*.png' | head -n 1)" "$work/screen.png"
    fi
}

# The colours at the given "X Y" points of IMAGE, one a line.
pixels() {  # IMAGE POINT...
    local image=$1 format= x y
    shift
    for point in "$@"; do
        read -r x y <<<"$point"
        format+="%[pixel:p{$x,$y}]\n"
    done
    convert "$image" -format "$format" info:
}

# The main window as "ID X Y WIDTH HEIGHT", or nothing while it is not there.
main_window() {
    swaymsg -t get_tree | jq -r --argjson pid "$client" --argjson id "${main_id:-0}" '
        [.. | objects | select(.pid? == $pid and (($id == 0) or (.id == $id)))] | first //
        empty | "\(.id) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)
        \(.window_rect.width) \(.window_rect.height)"' | tr '\n' ' '
}

# The client's other view (a dialog) as "ID X Y WIDTH HEIGHT", or nothing.
dialog_window() {
    swaymsg -t get_tree | jq -r --argjson pid "$client" --argjson id "$main_id" '
        [.. | objects | select(.pid? == $pid and .id != $id)] | first // empty |
        "\(.id) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)
        \(.window_rect.width) \(.window_rect.height)"' | tr '\n' ' '
}

# The pointer: one command a line, each answered once the compositor took it.
start_pointer() {  # LAYOUT_WIDTH LAYOUT_HEIGHT
    coproc POINTER { "$pointer_tool" "$1" "$2"; }
    pointer_pid=$POINTER_PID
}
point() {  # COMMAND...
    local reply
    echo "$*" >&"${POINTER[1]}"
    read -r -t 10 reply <&"${POINTER[0]}" ||
        { echo "FAIL: the pointer tool ended or gave no answer within 10 s" >&2; exit 1; }
    [[ "$reply" == ok ]]
}
stop_pointer() {
    exec {POINTER[1]}>&-
    wait "$pointer_pid" 2>/dev/null || true
    pointer_pid=
}

# Presses Esc with a new virtual keyboard until CONDITION holds. The client
# may take a moment to bind a new keyboard, and keys sent before are lost.
press_escape_until() {  # CONDITION...
    for _ in 1 2 3 4 5; do
        wtype -s 300 -k Escape
        for _ in $(seq 20); do
            "$@" && return 0
            sleep 0.1
        done
    done
    return 1
}

wait_for() {  # TENTHS CONDITION...
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

moves_sent() {
    grep -c 'xdg_toplevel@[0-9]*\.move(' "$work/client.log" || true
}

# Button events that reached the client, as its log names them.
buttons_seen() {
    grep -c 'wl_pointer@[0-9]*\.button(' "$work/client.log" || true
}

buttons_seen_are() {  # COUNT
    (($(buttons_seen) == $1))
}

move_was_sent() {
    (($(moves_sent) > 0))
}

# The window's place and size in window pixels, from a new picture, once
# the picture shows something as large as the window; else nothing.
window_in_picture() {
    shoot
    local box
    box=$(convert "$work/screen.png" -trim -format '%w %h %X %Y' info: 2>/dev/null)
    local width height x y
    read -r width height x y <<<"$box"
    ((width == 400 * scale && height == 262 * scale)) || return 1
    echo "$((x / scale)) $((y / scale)) $((width / scale)) $((height / scale))"
}

window_shown() {
    window_in_picture >/dev/null
}

has_main_window() {
    [[ -n "$(main_window)" ]]
}

client_ended() {
    ! kill -0 "$client" 2>/dev/null
}

no_dialog() {
    [[ -z "$(dialog_window)" ]]
}

has_dialog() {
    [[ -n "$(dialog_window)" ]]
}

window_at() {  # X Y
    local id x y width height
    read -r id x y width height <<<"$(main_window)"
    [[ "$x $y" == "$1 $2" ]]
}

# Opens a dialog with the button at BUTTON_X BUTTON_Y of the main window and
# checks that it is transient for the main window and open over it; Esc closes it.
check_dialog() {  # WHAT BUTTON_X BUTTON_Y
    local what=$1 id x y width height
    point move $((main_x + $2)) $((main_y + $3))
    point press
    point release
    if ! wait_for 50 has_dialog; then
        fail "$what did not open"
        return
    fi
    read -r id x y width height <<<"$(dialog_window)"
    # sway puts a dialog at the middle of the output, near which the main
    # window stands; it must overlap the main window and lie above it.
    local centre_x=$((x + width / 2)) centre_y=$((y + height / 2))
    ((centre_x > main_x && centre_x < main_x + 400 && centre_y > main_y && centre_y < main_y + 262)) ||
        fail "$what at $x,$y ${width}x$height is not over the main window at $main_x,$main_y"
    local order
    order=$(swaymsg -t get_tree | jq -r --argjson main "$main_id" --argjson dialog "$id" '
        .. | objects | select(.floating_nodes?) | .floating_nodes | map(.id) |
        select(index($main) != null and index($dialog) != null) |
        if index($dialog) > index($main) then "above" else "below" end')
    [[ "$order" == above ]] || fail "$what is not stacked above the main window (${order:-elsewhere})"
    # Qt names its protocol objects in the log; the dialog's parent is the main window.
    local main_toplevel dialogs
    main_toplevel=$(grep -o 'get_toplevel(new id xdg_toplevel@[0-9]*' "$work/client.log" |
        head -n 1 | grep -o '[0-9]*$')
    dialogs=$(grep -c "set_parent(xdg_toplevel@$main_toplevel)" "$work/client.log" || true)
    ((dialogs >= ++dialogs_opened)) || fail "$what is not transient for the main window"
    press_escape_until no_dialog || fail "Esc did not close $what"
}

run() {
    # The background is there before the window is.
    local desktop
    desktop=$(convert xc:"$background" -format '%[pixel:p{0,0}]' info:)
    for _ in $(seq 50); do
        shoot
        [[ "$(pixels "$work/screen.png" "0 0")" == "$desktop" ]] && break
        sleep 0.1
    done
    if [[ "$(pixels "$work/screen.png" "0 0")" != "$desktop" ]]; then
        fail "the compositor never showed its background $desktop"
        end_run
        return
    fi

    (cd "$demo" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$program") 2>"$work/client.log" &
    client=$!
    main_id=0
    local width height
    if [[ "$compositor" == sway ]]; then
        if ! wait_for 300 has_main_window; then
            fail "no window"
            end_run
            return
        fi
        read -r main_id main_x main_y width height <<<"$(main_window)"
    else
        # weston tells no client where windows are: the window is what is not
        # the background, once it is as large as the window.
        if ! wait_for 300 window_shown; then
            fail "no window in the picture"
            end_run
            return
        fi
        read -r main_x main_y width height <<<"$(window_in_picture)"
    fi
    [[ "${width}x$height" == 400x262 ]] || fail "window of ${width}x$height"

    # Every logical point as its block of device pixels.
    blocks() {  # POINT...
        local x y dx dy
        for point in "$@"; do
            read -r x y <<<"$point"
            for dy in $(seq 0 $((scale - 1))); do
                for dx in $(seq 0 $((scale - 1))); do
                    echo "$(((main_x + x) * scale + dx)) $(((main_y + y) * scale + dy))"
                done
            done
        done
    }
    # Every device pixel of the point's block is the colour; the first that is
    # not fails as "NAME shows ITS COLOUR, not WHAT".
    expect_block() {  # POINT COLOUR NAME WHAT
        local block actual colour
        mapfile -t block < <(blocks "$1")
        mapfile -t actual < <(pixels "$work/screen.png" "${block[@]}")
        for colour in "${actual[@]}"; do
            [[ "$colour" == "$2" ]] || { fail "$3 shows $colour, not $4"; break; }
        done
    }
    # Every device pixel of the point's block is the painted skin's pixel there.
    expect_painted() {  # POINT PAINTED
        local x y dx dy inside=() shown painted_colours
        read -r x y <<<"$1"
        for dy in $(seq 0 $((scale - 1))); do
            for dx in $(seq 0 $((scale - 1))); do
                inside+=("$((x * scale + dx)) $((y * scale + dy))")
            done
        done
        local block
        mapfile -t block < <(blocks "$1")
        mapfile -t shown < <(pixels "$work/screen.png" "${block[@]}")
        mapfile -t painted_colours < <(pixels "$2" "${inside[@]}")
        local k
        for k in "${!inside[@]}"; do
            [[ "${shown[$k]}" == "${painted_colours[$k]}" ]] ||
                { fail "$1 shows ${shown[$k]}, not the painted skin's ${painted_colours[$k]}"; break; }
        done
    }
    local right=$((width - 1)) bottom=$((height - 1))
    local spots=("10 131" "392 131" "320 203" "200 258")
    local expected
    # The window paints once it is mapped; until then the first spot is not the skin.
    expected=$(pixels "$skin" "${spots[0]}")
    for _ in $(seq 50); do
        shoot
        [[ "$(pixels "$work/screen.png" "$(blocks "${spots[0]}" | head -n 1)")" == "$expected" ]] && break
        sleep 0.1
    done

    local corners=("0 0" "$right 0" "0 $bottom" "$right $bottom" "3 1" "$((right - 3)) $((bottom - 1))")
    local point
    for point in "${corners[@]}"; do
        expect_block "$point" "$desktop" "corner $point" "the background $desktop"
    done
    # The skin's pixels where no control lies, and the skin's rim at the top
    # and left edges and at the bottom row, which is one below the skin's last.
    local skin_height
    skin_height=$(identify -format %h "$skin")
    local checks=("${spots[@]}" "200 0" "0 131" "$right 131" "200 $bottom")
    local sources=("${spots[@]}" "200 0" "0 131" "$right 131" "200 $((skin_height - 1))")
    local i
    # Where the skin is painted for the scale, each device pixel is the
    # painted one: nothing smoothed, nothing scaled up from the bitmap.
    local painted="${skin%.*}@${scale}x.png"
    for i in "${!checks[@]}"; do
        if ((scale > 1)) && [[ -f "$painted" ]]; then
            expect_painted "${checks[$i]}" "$painted"
            continue
        fi
        expected=$(pixels "$skin" "${sources[$i]}")
        expect_block "${checks[$i]}" "$expected" "${checks[$i]}" "the skin's $expected"
    done
    # Next to a corner, inside the outline, the window is there.
    for point in "65 1" "$((right - 65)) $((bottom - 1))"; do
        [[ "$(pixels "$work/screen.png" "$(blocks "$point" | head -n 1)")" != "$desktop" ]] ||
            fail "the background shows at $point"
    done
    if ((scale > 1)); then
        # The curve is drawn at the device's pixels: along it, device pixels of
        # one window pixel differ, which a picture scaled up afterwards cannot show.
        local split
        split=$(convert "$work/screen.png" -crop $((65 * scale))x$((10 * scale))+$((main_x * scale))+$((main_y * scale)) \
            +repage -depth 8 txt:- | awk -F'[,: ]+' -v s="$scale" 'NR > 1 {
                key = int($1 / s) "," int($2 / s); colour = $NF
                if (key in first) { if (first[key] != colour) mixed[key] = 1 } else first[key] = colour
            } END { n = 0; for (k in mixed) n++; print n }')
        ((split > 0)) || fail "the corner's curve is no finer than a window pixel"
    fi

    if [[ "$compositor" == sway ]]; then
        drive
    else
        kill "$client"
        wait "$client" 2>/dev/null || true
        client=
    fi
    end_run
}

# Drives the window on sway.
drive() {
    # The layout in the compositor's logical pixels.
    local layout_width layout_height width height
    read -r layout_width layout_height <<<"$(swaymsg -t get_outputs | jq -r '.[0].rect | "\(.width) \(.height)"')"
    start_pointer "$layout_width" "$layout_height"
    # A press on a cut corner never reaches the program. (sway itself takes
    # a press inside a floating window's box where no surface takes input as
    # one on a title bar, and moves the window.)
    point move $((main_x + 1)) $((main_y + 1))
    point press
    point release
    sleep 0.2
    (($(buttons_seen) == 0)) || fail "a press on a cut corner reached the window"
    read -r main_id main_x main_y width height <<<"$(main_window)"

    # A press on a control (the answer field) moves nothing.
    point move $((main_x + 317)) $((main_y + 78))
    point press
    point move $((main_x + 317 + 40)) $((main_y + 78 + 30))
    point release
    wait_for 50 buttons_seen_are 2 || fail "the answer field got no press and release"
    sleep 0.2
    window_at "$main_x" "$main_y" || fail "a drag on the answer field moved the window"
    [[ "$(moves_sent)" == 0 ]] || fail "a press on the answer field asked for a move"

    # A press on the surface hands the move to the compositor.
    point move $((main_x + 10)) $((main_y + 131))
    point press
    if wait_for 50 move_was_sent; then
        point move $((main_x + 10 + 60)) $((main_y + 131 + 45))
        wait_for 30 window_at $((main_x + 60)) $((main_y + 45)) ||
            fail "the window at $(main_window) did not follow the pointer by 60,45"
    else
        fail "a press on the surface asked for no move"
    fi
    point release
    point move $((main_x + 200)) $((main_y + 200))
    sleep 0.2
    window_at $((main_x + 60)) $((main_y + 45)) || fail "the window moved after the release"
    read -r main_id main_x main_y width height <<<"$(main_window)"

    dialogs_opened=0
    check_dialog "the About box" 366 19
    check_dialog "the test window" 322 237
    stop_pointer

    if press_escape_until client_ended; then
        local status=0
        wait "$client" || status=$?
        client=
        ((status == 0)) || fail "Esc ended the program with status $status"
    else
        fail "Esc did not end the program"
    fi
}

# Whatever is left of the run: the program and the pointer.
end_run() {
    if [[ -n "$client" ]]; then
        kill "$client" 2>/dev/null || true
        wait "$client" 2>/dev/null || true
        client=
    fi
    [[ -z "$pointer_pid" ]] || stop_pointer
}

run
((failures == 0))
