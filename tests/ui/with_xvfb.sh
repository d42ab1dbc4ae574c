#!/usr/bin/env bash
# Runs a command under a private virtual X server. The server picks a free
# display itself (-displayfd), so tests running side by side never race for
# one, as two `xvfb-run -a` can.
#   [VOCORA_XVFB_SCREEN=WxHxD] with_xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail

numbers=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${VOCORA_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$numbers" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$numbers"' EXIT
for _ in $(seq 100); do
    [[ -s "$numbers" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
display=$(cat "$numbers")
[[ -n "$display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
