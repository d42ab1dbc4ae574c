#!/usr/bin/env bash
# The portable zip and the installed files beside their floor, a bare Qt
# dialog of the same toolchain with exactly the DLLs it loads (Qt, its
# platform plugin and style, the MinGW runtime), packed the same way:
#   bench/windows_size.sh [BUILD_DIR]        (after make windows)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build-windows}")
stage=$(find "$build/package" -mindepth 1 -maxdepth 1 -type d -name 'vocora-*-windows-x64' -print -quit)
[[ -n "$stage" && -f "$build/$(basename "$stage").zip" ]] ||
    { echo "windows_size: no package in $build (make windows)" >&2; exit 1; }
work="$build/bench-size"
rm -rf "$work"
mkdir -p "$work/floor/platforms" "$work/floor/styles"
cp "$build/vocora_windows_floor_probe.exe" "$work/floor/"
x86_64-w64-mingw32-strip "$work/floor/vocora_windows_floor_probe.exe"
cp "$stage/platforms/qwindows.dll" "$work/floor/platforms/"
cp "$stage/styles/qwindowsvistastyle.dll" "$work/floor/styles/"
# The DLLs the floor and its plugins import, as the package follows them.
queue=("$work/floor"/*.exe "$work/floor"/platforms/*.dll "$work/floor"/styles/*.dll)
while [[ ${#queue[@]} -gt 0 ]]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        [[ -e "$work/floor/$dll" || ! -e "$stage/$dll" ]] && continue
        cp "$stage/$dll" "$work/floor/$dll"
        queue+=("$work/floor/$dll")
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
(cd "$work" && zip -qr floor.zip floor)
mb() { awk -v bytes="$1" 'BEGIN { printf "%.1f MB", bytes / 1000000 }'; }
files() { du -sb --apparent-size "$1" | cut -f1; }
zip_bytes=$(stat -c %s "$build/$(basename "$stage").zip")
floor_zip=$(stat -c %s "$work/floor.zip")
installed=$(files "$stage")
floor_installed=$(files "$work/floor")
printf '%-22s %10s %10s\n' "" "zip" "installed"
printf '%-22s %10s %10s\n' "Vocora" "$(mb "$zip_bytes")" "$(mb "$installed")"
printf '%-22s %10s %10s\n' "bare Qt dialog (floor)" "$(mb "$floor_zip")" "$(mb "$floor_installed")"
echo "largest files of the package:"
(cd "$stage" && find . -type f -printf '%s %p\n' | sort -rn | head -n 8 |
    awk '{ printf "  %7.1f MB  %s\n", $1 / 1000000, $2 }')
