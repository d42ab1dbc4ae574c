# shellcheck shell=bash
# Sourced by with_sway.sh and with_weston.sh. Makes the private compositor's
# runtime folder (its home too), the client's own runtime folder and the
# compositor's log, and removes them on exit. The script that sources this
# puts the compositor's process id in $server once it has started it, so that
# the compositor is ended on exit too.

server_runtime=$(mktemp -d)
client_runtime=$(mktemp -d)
log=$(mktemp)
chmod 700 "$server_runtime" "$client_runtime"
server=
cleanup() {
    if [[ -n "$server" ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$server_runtime" "$client_runtime" "$log"
}
trap cleanup EXIT
