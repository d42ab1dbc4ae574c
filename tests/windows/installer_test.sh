#!/usr/bin/env bash
# The installer under Wine: a silent install (/S) for the current user, the
# installed Vocora started from its Start-menu shortcut shows its window, and
# the silent uninstall leaves nothing behind: no file, no shortcut, no
# uninstall entry.
#   installer_test.sh SETUP_EXE
set -euo pipefail
if [[ -z "${DISPLAY:-}" || -z "${VOCORA_OWN_XVFB:-}" ]]; then
    VOCORA_OWN_XVFB=1 exec bash "$(dirname "$0")/../ui/with_xvfb.sh" bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
setup=$(realpath "$1")
wine() { bash "$here/../../scripts/windows/wine-run" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
# The prefix's C: drive as Linux sees it.
drive="$WINEPREFIX/drive_c"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vocora'
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null' EXIT

wine "$setup" /S /CurrentUser >/dev/null 2>&1 || fail "the installer failed"
# A user's programs go to their own local application data.
installed=$(find "$drive/users" -path '*/AppData/Local/Programs/Vocora' -print -quit)
[[ -n "$installed" ]] || fail "nothing installed in the user's Programs folder"
[[ -f "$installed/vocora.exe" && -f "$installed/uninstall.exe" && -f "$installed/demo/config.cfg" ]] ||
    fail "the install lacks its programs or demo: $(ls "$installed" 2>&1)"
shortcut=$(find "$drive/users" -path '*Start Menu/Programs/Vocora.lnk' -print -quit)
[[ -n "$shortcut" ]] || fail "no Start-menu entry"
wine reg query "$key" >/dev/null 2>&1 || fail "no uninstall entry"

wine start /unix "$shortcut" >/dev/null 2>&1 &
window=
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || fail "the shortcut started no Vocora window"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key --window "$window" Escape
for _ in $(seq 300); do
    xdotool search --onlyvisible --name '^Vocora$' >/dev/null 2>&1 || break
    sleep 0.1
done

# The uninstaller runs a copy of itself from the temporary folder, so its
# work is waited for by what it leaves.
wine "$installed/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
for _ in $(seq 600); do
    [[ -e "$installed" || -e "$shortcut" ]] || break
    sleep 0.1
done
[[ ! -e "$installed" ]] || fail "left behind: $(cd "$installed" && find . | head)"
[[ ! -e "$shortcut" ]] || fail "the Start-menu entry is left"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left"
echo PASS
