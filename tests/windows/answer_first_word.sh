# shellcheck shell=bash
# Sourced by the Windows tests that answer in Vocora's window under Wine.
#
# answer_first_word WINDOW ANSWER
#   Picks the first word of list A in Vocora's WINDOW, types ANSWER into the
#   answer field and presses Return. Sets $box to the message box the answer
#   brings and $said to its text, copied with Ctrl+C as Windows lets one.
#   Places are the window's own, from its layout. Without a box it calls
#   the sourcing test's fail.
answer_first_word() {
    local window=$1
    xdotool mousemove --window "$window" 66 22 click 1
    sleep 0.5
    xdotool mousemove --window "$window" 309 78 click 1
    sleep 0.3
    xdotool type --delay 50 "$2"
    xdotool key Return
    box=
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null | grep -vx "$window" | head -n1 || true)
        [[ -n "$box" ]] && break
        sleep 0.1
    done
    [[ -n "$box" ]] || fail "the answer brought no message"
    sleep 0.5
    xdotool windowfocus "$box" 2>/dev/null || true
    xdotool key ctrl+c
    sleep 0.5
    # shellcheck disable=SC2034 # the sourcing test reads it
    said=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
}
