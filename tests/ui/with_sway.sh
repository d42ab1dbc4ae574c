#!/usr/bin/env bash
# Runs a command as a client of a private headless sway (software rendering,
# one output, no input devices) whose output shows a plain background colour.
# The command finds the compositor through WAYLAND_DISPLAY (the socket's full
# path) and SWAYSOCK, and gets a runtime folder of its own in XDG_RUNTIME_DIR.
#
# sway refuses to run as root, so as root the compositor runs as nobody (or
# as a system user made for it where there is no nobody), with a runtime
# folder that belongs to that user.
#
#   [VOCORA_SWAY_SCALE=N] [VOCORA_SWAY_BACKGROUND=#RRGGBB] [VOCORA_SWAY_SIZE=WxH] \
#       with_sway.sh COMMAND [ARGUMENTS...]
# Ends with 77 when the compositor cannot start, else with the command's status.
set -euo pipefail

command -v sway >/dev/null || { echo "sway is not installed" >&2; exit 77; }

as_user=()
if (($(id -u) == 0)); then
    user=nobody
    if ! id "$user" >/dev/null 2>&1; then
        user=vocora-test
        id "$user" >/dev/null 2>&1 ||
            useradd --system --no-create-home --shell /usr/sbin/nologin "$user"
    fi
    group=$(id -g "$user")
    as_user=(setpriv --reuid="$user" --regid="$group" --clear-groups)
fi

# shellcheck source=SCRIPTDIR/compositor_runtime.sh
source "$(dirname "${BASH_SOURCE[0]}")/compositor_runtime.sh"
[[ ${#as_user[@]} -eq 0 ]] || chown "$user:$group" "$server_runtime"

cat >"$server_runtime/config" <<EOF
xwayland disable
output * resolution ${VOCORA_SWAY_SIZE:-1024x768} scale ${VOCORA_SWAY_SCALE:-1} bg ${VOCORA_SWAY_BACKGROUND:-#128c4d} solid_color
EOF
# The compositor gets a clean environment: nothing of this session's desktop.
(cd "$server_runtime" && exec env -i PATH="$PATH" HOME="$server_runtime" \
    XDG_RUNTIME_DIR="$server_runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 "${as_user[@]}" sway --config "$server_runtime/config") \
    >"$log" 2>&1 &
server=$!

socket= ipc=
for _ in $(seq 100); do
    socket=$(find "$server_runtime" -maxdepth 1 -type s -name 'wayland-*' | head -n 1)
    ipc=$(find "$server_runtime" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
    [[ -n "$socket" && -n "$ipc" ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [[ -z "$socket" || -z "$ipc" ]]; then
    echo "the headless compositor did not start:" >&2
    cat "$log" >&2
    exit 77
fi

status=0
WAYLAND_DISPLAY="$socket" SWAYSOCK="$ipc" XDG_RUNTIME_DIR="$client_runtime" "$@" || status=$?
exit "$status"
