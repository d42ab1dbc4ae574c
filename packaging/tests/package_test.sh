#!/usr/bin/env bash
# Makes the Debian package, unpacks it into a scratch root and checks its
# fields and files; then starts the unpacked program from the menu launcher
# under Xvfb, sees it open its window in the installed demo folder, ends it
# with Esc and expects status 0 and the unpacked tree unchanged.
set -euo pipefail
# shellcheck source=../../tests/desktop_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/desktop_session.sh"

cpack=$1 build=$2 source=$3 app_id=$4 version=$5

scratch=$(mktemp -d)
server=
program=
cleanup() {
    [[ -n $program ]] && kill "$program" 2>/dev/null
    [[ -n $server ]] && kill "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" || {
    cat "$scratch/cpack.log" >&2
    exit 1
}
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || {
    echo "FAIL: expected one package, got: ${debs[*]}" >&2
    exit 1
}
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == vocora ]] || fail "Package is $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version is $(field Version), not $version"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] ||
    fail "Architecture is $(field Architecture)"
# Computed from the binary by dpkg-shlibdeps, so the Qt libraries it links show up.
depends=$(field Depends)
for library in libc6 libqt6core6 libqt6widgets6 qt6-translations-l10n \
    "fonts-droid-fallback | fonts-noto-cjk" "fonts-nanum | fonts-noto-cjk" \
    "fonts-dejavu-core | fonts-noto-core"; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

root=$scratch/root
dpkg -x "$deb" "$root"
expected_files=(
    usr/bin/vocora
    usr/bin/vocora-launch
    usr/lib/vocora/vocora-sound.so
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/icons/hicolor/16x16/apps/vocora.png
    usr/share/icons/hicolor/32x32/apps/vocora.png
    usr/share/icons/hicolor/48x48/apps/vocora.png
)
[[ -d $source/demo ]] && expected_files+=(usr/share/vocora/demo/config.cfg)
# Vocora starts these by name from the companion folder beside bin/.
programs=(usr/bin/vocora usr/bin/vocora-launch)
for companion in config words; do
    [[ -d $source/companions/$companion ]] && programs+=("usr/lib/vocora/$companion.exe")
done
for file in "${expected_files[@]}" "${programs[@]}"; do
    [[ -f $root/$file ]] || fail "package lacks $file"
done
for program in "${programs[@]}"; do
    [[ ! -f $root/$program || -x $root/$program ]] || fail "$program is not executable"
done
# The README and the guides come along, and every page and picture of theirs
# that one of them links is there beside it.
docdir=$root/usr/share/doc/vocora
for page in README.md $(cd "$source" && echo docs/*.md); do
    [[ -f $docdir/$page ]] || { fail "package lacks usr/share/doc/vocora/$page"; continue; }
    while read -r link; do
        linked=$(realpath -m --relative-to="$docdir" "$docdir/$(dirname "$page")/$link")
        # The source tree's other files (bench/README.md) stay behind.
        [[ $linked == README.md || $linked == docs/* ]] || continue
        [[ -f $docdir/$linked ]] || fail "$page links $link, not in the package"
    done < <(grep -o '](\([^)#:]\+\)' "$source/$page" | sed 's/^](//')
done
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
# The tree as a whole: the desktop entry the metainfo launches is really there.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
((failures == 0)) || exit 1

# A newcomer: no Vocora folder of their own, so the demo opens. Until the demo
# exists, a user folder with an empty config.cfg stands in for it.
home=$scratch/home
mkdir -p "$home"
if [[ -d $root/usr/share/vocora/demo ]]; then
    expected_folder=$root/usr/share/vocora/demo
else
    expected_folder=$home/.local/share/vocora
    mkdir -p "$expected_folder"
    : >"$expected_folder/config.cfg"
fi

snapshot() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | sort); }
snapshot >"$scratch/before"

# The server picks a free display itself, so tests running side by side never
# race for one as xvfb-run -a can.
exec 4< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
server=$!
read -r -t 30 display <&4 || {
    echo "FAIL: Xvfb did not start" >&2
    exit 1
}

said() {
    echo "--- the program said:" >&2
    cat "$scratch/program.log" >&2
}
env -u XDG_DATA_HOME -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" DISPLAY=":$display" \
    "$root/usr/bin/vocora-launch" >"$scratch/program.log" 2>&1 &
program=$!
window=$(DISPLAY=":$display" timeout 60 xdotool search --sync --onlyvisible --pid "$program" |
    head -n 1) || {
    said
    echo "FAIL: no window appeared" >&2
    exit 1
}
# The launcher hands over to the program, so its process is the program's.
folder=$(readlink "/proc/$program/cwd")
[[ $folder == "$expected_folder" ]] || {
    echo "FAIL: started in $folder, not in $expected_folder" >&2
    exit 1
}
DISPLAY=":$display" xdo windowfocus --sync "$window" key Escape
timeout 30 tail --pid="$program" -f /dev/null || {
    echo "FAIL: still running after Esc" >&2
    exit 1
}
status=0
wait "$program" || status=$?
program=
[[ $status == 0 ]] || {
    said
    echo "FAIL: ended with status $status" >&2
    exit 1
}

snapshot >"$scratch/after"
diff "$scratch/before" "$scratch/after" >&2 || fail "the program changed files of its install"
((failures == 0)) || exit 1
echo "package $(basename "$deb") installs, starts in $expected_folder and ends on Esc"
