#!/usr/bin/env bash
# Runs a command as a client of a private headless weston (software
# rendering, one output, its desktop shell with no panel) whose background is
# a plain colour. The command finds the compositor through WAYLAND_DISPLAY
# (the socket's full path) and gets a runtime folder of its own in
# XDG_RUNTIME_DIR. weston runs with --debug, which lets any client take
# pictures of the screen (weston-screenshooter).
#
#   [VOCORA_WESTON_SCALE=N] [VOCORA_WESTON_BACKGROUND=#RRGGBB] [VOCORA_WESTON_SIZE=WxH] \
#       with_weston.sh COMMAND [ARGUMENTS...]
# Ends with 77 when the compositor cannot start, else with the command's status.
set -euo pipefail

command -v weston >/dev/null || { echo "weston is not installed" >&2; exit 77; }

# shellcheck source=SCRIPTDIR/compositor_runtime.sh
source "$(dirname "${BASH_SOURCE[0]}")/compositor_runtime.sh"

size=${VOCORA_WESTON_SIZE:-1024x768}
background=${VOCORA_WESTON_BACKGROUND:-#128c4d}
cat >"$server_runtime/weston.ini" <<EOF
[shell]
background-color=0xff${background#\#}
panel-position=none
locking=false
animation=none
startup-animation=none
EOF
(cd "$server_runtime" && exec env -i PATH="$PATH" HOME="$server_runtime" \
    XDG_RUNTIME_DIR="$server_runtime" weston --backend=headless-backend.so --use-pixman \
    --width="${size%x*}" --height="${size#*x}" --scale="${VOCORA_WESTON_SCALE:-1}" \
    --config="$server_runtime/weston.ini" --socket=wayland-test --idle-time=0 --debug) \
    >"$log" 2>&1 &
server=$!

socket="$server_runtime/wayland-test"
for _ in $(seq 100); do
    [[ -S "$socket" ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S "$socket" ]]; then
    echo "the headless compositor did not start:" >&2
    cat "$log" >&2
    exit 77
fi

status=0
WAYLAND_DISPLAY="$socket" XDG_RUNTIME_DIR="$client_runtime" "$@" || status=$?
exit "$status"
