#!/usr/bin/env bash
# The installer under Wine: a silent install (/S) for the current user, the
# installed Vocora started from its Start-menu shortcut runs in the demo, or
# in %APPDATA%\Vocora once that holds a config.cfg (a right answer from
# each folder's words tells which), and
# the silent uninstall leaves nothing behind: no file, no shortcut, no
# uninstall entry; but while Vocora runs it removes nothing and fails. An
# install for the user alone beside one for all users refuses.
#   installer_test.sh SETUP_EXE
set -euo pipefail
if [[ -z "${DISPLAY:-}" || -z "${VOCORA_OWN_XVFB:-}" ]]; then
    VOCORA_OWN_XVFB=1 exec bash "$(dirname "$0")/../ui/with_xvfb.sh" bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
setup=$(realpath "$1")
wine() { bash "$here/../../scripts/windows/wine-run" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=SCRIPTDIR/screen_waits.sh
source "$here/screen_waits.sh"
# shellcheck source=SCRIPTDIR/answer_first_word.sh
source "$here/answer_first_word.sh"
# The prefix's C: drive as Linux sees it.
drive="$WINEPREFIX/drive_c"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vocora'

# Wine's menu builder would copy the Start-menu entry and its icon into the
# home's desktop menus; they stay as they were.
menus() {
    find "$HOME/.local/share/applications/wine" "$HOME/.config/menus" \
        "$HOME/.local/share/icons" -printf '%p %s %T@\n' 2>/dev/null | sort || true
}
menus_before=$(menus)
wine "$setup" /S /CurrentUser >/dev/null 2>&1 || fail "the installer failed"
# A user's programs go to their own local application data.
installed=$(find "$drive/users" -path '*/AppData/Local/Programs/Vocora' -print -quit)
[[ -n "$installed" ]] || fail "nothing installed in the user's Programs folder"
[[ -f "$installed/vocora.exe" && -f "$installed/uninstall.exe" && -f "$installed/demo/config.cfg" ]] ||
    fail "the install lacks its programs or demo: $(ls "$installed" 2>&1)"
# The licence notices go with the programs, as in the zip.
[[ -s "$installed/LICENCES.txt" && -s "$installed/licences/Qt.txt" && -s "$installed/licences/LGPL-3.txt" ]] ||
    fail "the install lacks its licence notices: $(ls "$installed" 2>&1)"
# The uninstaller the install wrote shows Vocora's icon, as the programs do.
python3 "$here/packaged_programs_test.py" --icons "$installed/uninstall.exe" ||
    fail "the uninstaller's icon is not Vocora's"
shortcut=$(find "$drive/users" -path '*Start Menu/Programs/Vocora.lnk' -print -quit)
[[ -n "$shortcut" ]] || fail "no Start-menu entry"
[[ "$(menus)" == "$menus_before" ]] ||
    fail "the install wrote into the home's menus: $(diff <(echo "$menus_before") <(menus) | head -n 5)"
wine reg query "$key" >/dev/null 2>&1 || fail "no uninstall entry"
# What Settings shows of the entry, and that it offers no change or repair.
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
value() { sed -n "s/^ *$1 *REG_[A-Z]* *//p" <<<"$entry"; }
[[ "$(value Publisher)" == "The Vocora developers" ]] || fail "the entry's publisher: $entry"
[[ "$(value DisplayVersion)" =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "the entry's version: $entry"
size=$(value EstimatedSize)
[[ -n "$size" ]] && (( size > 1024 )) || fail "the entry's size: $entry"
[[ "$(value NoModify)" == 0x1 && "$(value NoRepair)" == 0x1 ]] ||
    fail "the entry offers to modify or repair: $entry"

# The Vocora processes of this test's own Wine prefix: Wine's own processes
# (not the scripts that start them) whose environment names this prefix;
# other runs of the suite on the same machine have Vocoras of their own.
own_vocoras() {
    local pid
    for pid in $(pgrep -f 'vocora(-start)?\.exe' || true); do
        [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == */wine* ]] || continue
        { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            echo "$pid"
    done
    return 0
}
# What own_vocoras finds, for a message: each one's command line.
described() {
    local pid
    for pid in "$@"; do
        printf '%s: %s; ' "$pid" "$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
    done
}

# Starts Vocora from the shortcut, answers the first word of list A with
# $1 and prints the message it gives, then ends Vocora.
answer_from_shortcut() {
    # What answer_first_word sets stays this call's.
    local window='' box='' said='' try
    # Wine's start was seen, about once in ten runs after a Vocora ended,
    # to start nothing at all; a second start is what a user would do then.
    # A Vocora that runs without its window is a failure, not a retry.
    for try in 1 2; do
        wine start /unix "$shortcut" >/dev/null 2>&1 &
        for _ in $(seq 600); do
            window=$(xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null | head -n1 || true)
            [[ -n "$window" ]] && break
            sleep 0.1
        done
        [[ -n "$window" ]] && break
        running=$(own_vocoras)
        [[ -z "$running" ]] ||
            fail "the shortcut started Vocora, but it shows no window after a minute: $running"
        echo "the shortcut started nothing in a minute (start $try of 2)" >&2
    done
    [[ -n "$window" ]] || fail "the shortcut started no Vocora window"
    wait_until_painted "$window"
    answer_first_word "$window" "$1"
    printf '%s\n' "$said"
    # Ended by the system, not by a key: whether Esc ends Vocora is the demo
    # test's question, and without a window manager Wine does not always give
    # the focus back to the window once the box is gone.
    wine taskkill /F /IM vocora.exe >/dev/null 2>&1 || true
    # Gone from the screen and from the system, so the next start is the
    # only Vocora there is. A loaded machine may take its time.
    for _ in $(seq 1200); do
        xdotool search --onlyvisible --name '^Vocora$' >/dev/null 2>&1 ||
            [[ -n "$(own_vocoras)" ]] || return 0
        sleep 0.1
    done
    fail "Vocora did not end in two minutes: still shown are [$(xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null |
        while read -r w; do xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: //p'; done | tr '\n' ' ')], still running [$(described $(own_vocoras))]"
}

# The user's own folder is this test's to make: one that a failed run left
# would turn the demo's case into the own folder's.
own=$(find "$drive/users" -path '*/AppData/Roaming' -print -quit)/Vocora
rm -rf "$own"
trap 'rm -rf "$own"' EXIT

# Without a folder of the user's own: the installed demo, house = Haus.
said=$(answer_from_shortcut Haus)
grep -qx Right <<<"$said" || fail "the shortcut did not start Vocora in the demo: $said"
# With %APPDATA%\Vocora holding a config.cfg: that folder.
mkdir -p "$own"
printf 'Vocora settings\r\nWordFileA = own.txt\r\nWordFileB = eigen.txt\r\n' >"$own/config.cfg"
printf 'own\r\n' >"$own/own.txt"
printf 'eigen\r\n' >"$own/eigen.txt"
said=$(answer_from_shortcut eigen)
rm -rf "$own"
grep -qx Right <<<"$said" || fail "the shortcut did not start Vocora in the user's own folder: $said"

# While Vocora runs, the uninstaller removes nothing, keeps the entry and
# fails (run in place with _?=, so that it is waited for). Silent, it
# cannot ask the user to close Vocora, and takes that as Cancel.
(cd "$installed/demo" && wine "$installed/vocora.exe" >/dev/null 2>&1 &)
window=
for _ in $(seq 1200); do
    window=$(xdotool search --onlyvisible --name '^Vocora$' 2>/dev/null | head -n1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
done
[[ -n "$window" ]] || fail "the installed vocora.exe showed no window"
status=0
wine "$installed/uninstall.exe" /S "_?=$(wine winepath -w "$installed" 2>/dev/null | tr -d '\r')" \
    >/dev/null 2>&1 || status=$?
[[ $status -ne 0 ]] || fail "the uninstaller said it succeeded while Vocora ran"
# Not only the files the running Vocora holds: none at all.
[[ -f "$installed/vocora.exe" && -f "$installed/Qt6Core.dll" && -f "$installed/uninstall.exe" &&
   -f "$installed/README.md" && -f "$installed/LICENCES.txt" && -f "$installed/words.exe" ]] ||
    fail "the uninstaller removed files while Vocora ran: $(ls "$installed" 2>&1)"
[[ -e "$shortcut" ]] || fail "the uninstaller removed the Start-menu entry while Vocora ran"
wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller removed the entry while Vocora ran"
wine taskkill /F /IM vocora.exe >/dev/null 2>&1 || true
for _ in $(seq 1200); do
    [[ -n "$(own_vocoras)" ]] || break
    sleep 0.1
done
[[ -z "$(own_vocoras)" ]] || fail "Vocora did not end: $(described $(own_vocoras))"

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

# One Vocora only: with one installed for all users, an install for the
# user alone refuses and changes nothing, and the one for all users then
# uninstalls cleanly.
wine "$setup" /S /AllUsers >/dev/null 2>&1 || fail "the installer failed for all users"
machine_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vocora'
location=$(wine reg query "$machine_key" /v InstallLocation 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *InstallLocation *REG_SZ *//p')
[[ -n "$location" ]] || fail "no uninstall entry for all users"
everyone=$(wine winepath -u "$location" 2>/dev/null | tr -d '\r')
[[ -f "$everyone/vocora.exe" ]] || fail "nothing installed for all users in $location"
status=0
wine "$setup" /S /CurrentUser >/dev/null 2>&1 || status=$?
[[ $status -ne 0 ]] || fail "a second Vocora was installed for the user beside the one for all users"
wine reg query "$key" >/dev/null 2>&1 && fail "an install for the user alone wrote its entry beside the one for all users"
[[ -z "$(find "$drive/users" -path '*/AppData/Local/Programs/Vocora' -print -quit)" ]] ||
    fail "an install for the user alone wrote its files beside the one for all users"
wine "$everyone/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller for all users failed"
for _ in $(seq 600); do
    [[ -e "$everyone" ]] || break
    sleep 0.1
done
[[ ! -e "$everyone" ]] || fail "left behind for all users: $(cd "$everyone" && find . | head)"
wine reg query "$machine_key" >/dev/null 2>&1 && fail "the uninstall entry for all users is left"

# The installer's window, as a user starting it sees it: titled "Vocora
# Setup", no more (Modern UI's pages would add a space).
# A page is titled before its own code runs, so the title is waited for.
wine "$setup" >/dev/null 2>&1 &
title=
for _ in $(seq 1200); do
    title=$(xdotool search --onlyvisible --name '^Vocora' getwindowname %@ 2>/dev/null | head -n1 || true)
    [[ "$title" == "Vocora Setup" ]] && break
    sleep 0.1
done
wine taskkill /F /IM "$(basename "$setup")" >/dev/null 2>&1 || true
[[ "$title" == "Vocora Setup" ]] || fail "the installer's window is titled [$title]"
for _ in $(seq 600); do
    xdotool search --onlyvisible --name '^Vocora' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Vocora' >/dev/null 2>&1 && fail "the installer's window did not close"
# Nor did anything of the installs, the starts or the uninstalls reach them.
[[ "$(menus)" == "$menus_before" ]] ||
    fail "Wine wrote into the home's menus: $(diff <(echo "$menus_before") <(menus) | head -n 5)"
echo PASS
