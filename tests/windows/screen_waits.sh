# shellcheck shell=bash
# Sourced by the Windows tests that look at windows under Wine: waits for
# what the screen shows, never for a fixed time.

# A digest of a part of the screen: screen_digest X Y WIDTH HEIGHT
screen_digest() {
    import -window root -crop "${3}x${4}+${1}+${2}" rgb:- 2>/dev/null | md5sum
}

# Waits until WINDOW is painted and its picture has settled: the same in two
# reads in a row and not one colour all over (a window mapped but not yet
# painted shows Xvfb's black). Calls the sourcing test's fail after two
# minutes.
#   wait_until_painted WINDOW
wait_until_painted() {
    # Locals, so the geometry's names leave the caller's as they were.
    # shellcheck disable=SC2034 # SCREEN and WINDOW are not read
    local X Y WIDTH HEIGHT SCREEN WINDOW before='' now colours
    for _ in $(seq 1200); do
        eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)"
        if [[ -n "${WIDTH:-}" ]]; then
            now=$(screen_digest "$X" "$Y" "$WIDTH" "$HEIGHT")
            if [[ "$now" == "$before" ]]; then
                colours=$(import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -format '%k' info: 2>/dev/null)
                [[ "${colours:-1}" -gt 1 ]] && return 0
            fi
            before=$now
        fi
        sleep 0.1
    done
    fail "window $1 was not painted within two minutes"
}
