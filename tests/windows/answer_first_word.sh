# shellcheck shell=bash
# Sourced by the Windows tests that answer in Vocora's window under Wine.
#
# answer_first_word WINDOW ANSWER
#   Waits for what the screen shows, never for a fixed time (the sourcing
#   test sources screen_waits.sh too). Picks the first word of list A in Vocora's WINDOW, types ANSWER into the
#   answer field and presses Return. Sets $box to the message box the answer
#   brings and $said to its text, copied with Ctrl+C as Windows lets one (empty
#   when no copy arrived within half a minute).
#   Places are the window's own, from its layout. Without a box it calls
#   the sourcing test's fail.
#   A click that did not pick (seen once on a CI machine of two cores: the
#   answer then met "Please select a language first") is made again, as a
#   user would, until the first row shows the pick.
answer_first_word() {
    local window=$1 before try
    xdotool mousemove --window "$window" 66 22
    # The row as the pointer over it shows it, once settled, so a hover is
    # no pick.
    before=$(settled_first_row "$window")
    for try in 1 2 3 4 5; do
        # From the window's place now, should it have moved since.
        xdotool mousemove --window "$window" 66 22 click 1
        for _ in $(seq 50); do
            sleep 0.1
            [[ "$(first_row_shown "$window")" != "$before" ]] && break 2
        done
        echo "list A showed no pick 5 s after click $try" >&2
        [[ $try -lt 5 ]] || fail "list A took none of five clicks"
    done
    # The keys go where the X server sends them when they come: to the
    # window, told so before they are typed, where Vocora handles them after
    # the click that put its focus into the answer field.
    xdotool mousemove --window "$window" 309 78 click 1
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window" 2>/dev/null || true
    xdotool type --delay 50 "$2"
    xdotool key Return
    box=
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null | grep -vx "$window" | head -n1 || true)
        [[ -n "$box" ]] && break
        sleep 0.1
    done
    [[ -n "$box" ]] || fail "the answer brought no message"
    wait_until_painted "$box"
    xdotool windowfocus "$box" 2>/dev/null || true
    # The clipboard may still hold what an earlier test copied (Wine keeps
    # it across X servers), which read too early would stand in for this
    # box's text: it is replaced first, and the copy is waited for.
    printf 'cleared' | xclip -selection clipboard -i >/dev/null 2>&1 || true
    said=
    for _ in $(seq 100); do
        xdotool key ctrl+c
        sleep 0.3
        # shellcheck disable=SC2034 # the sourcing test reads it
        said=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
        [[ -n "$said" && "$said" != cleared ]] && break
        said=
        xdotool windowfocus "$box" 2>/dev/null || true
    done
}

# The digest of list A's first row once it reads the same twice in a row.
settled_first_row() {
    local before='' now
    for _ in $(seq 600); do
        now=$(first_row_shown "$1")
        [[ "$now" == "$before" ]] && { echo "$now"; return 0; }
        before=$now
        sleep 0.1
    done
    fail "list A's first row did not settle within a minute"
}

# A digest of list A's first row on the screen, read from the window's
# place now.
first_row_shown() {
    # Locals, so the geometry's names leave the caller's as they were.
    # shellcheck disable=SC2034 # only X and Y are read
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "100x14+$((X + 28))+$((Y + 15))" rgb:- | md5sum
}
