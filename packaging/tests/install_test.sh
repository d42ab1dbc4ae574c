#!/usr/bin/env bash
# Installs the build tree into a scratch DESTDIR under a prefix of its own and
# checks what lands there: only under DESTDIR and the prefix, the files a menu
# needs, and that the desktop entry and metainfo pass their validators.
set -euo pipefail

cmake=$1 build=$2 source=$3 app_id=$4 version=$5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=/opt/vocora-test
root=$scratch/dest$prefix

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

DESTDIR=$scratch/dest "$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log"

outside=$(cd "$scratch/dest" && find . -mindepth 1 -maxdepth 2 ! -path ./opt ! -path "./opt/${prefix##*/}")
[[ -z $outside ]] || fail "installed outside the prefix: $outside"

expected_files=(
    "bin/vocora"
    "bin/vocora-launch"
    # The sound player, which Vocora loads after its first frame.
    "lib/vocora/vocora-sound.so"
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/16x16/apps/vocora.png"
    "share/icons/hicolor/32x32/apps/vocora.png"
    "share/icons/hicolor/48x48/apps/vocora.png"
)
[[ -e $source/res/icons/vocora.svg ]] && expected_files+=("share/icons/hicolor/scalable/apps/vocora.svg")
if [[ -d $source/demo ]]; then
    while IFS= read -r file; do
        expected_files+=("share/vocora/demo/$file")
    done < <(cd "$source/demo" && find . -type f -printf '%P\n')
    expected_files+=("share/vocora/demo/config.cfg")
fi
for file in "${expected_files[@]}"; do
    [[ -f $root/$file ]] || fail "missing $file"
done

for program in bin/vocora-launch bin/vocora; do
    [[ ! -e $root/$program || -x $root/$program ]] || fail "$program is not executable"
done

# Each size goes into the folder of its size, or the desktop scales it twice.
for size in 16 32 48; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/vocora.png
    [[ -f $icon ]] || continue
    file -b "$icon" | grep -q "PNG image data, $size x $size," ||
        fail "$icon is $(file -b "$icon")"
done

desktop=$root/share/applications/$app_id.desktop
metainfo=$root/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"

# The entry starts the installed launcher and names the installed icon.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x $root/bin/$exec_name ]] || fail "Exec=$exec_name is not an installed program"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f $root/share/icons/hicolor/48x48/apps/$icon_name.png ]] || fail "Icon=$icon_name is not installed"

grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $app_id.desktop"

((failures == 0)) || exit 1
echo "installed and valid under DESTDIR$prefix"
