#!/usr/bin/env bash
# Start-up to the first painted window under Wine, Vocora beside a bare Qt
# dialog of the same toolchain, from a Windows build (make windows):
#   bench/windows_start.sh [BUILD_DIR] [ROUNDS] [BEFORE_PROBE_EXE]
# BEFORE_PROBE_EXE, an older build's vocora_windows_start_probe.exe, is run
# from the same folder in every round beside the new one.
# The probes run from a copy of the portable zip's folder, so they load the
# DLLs that ship and nothing from the toolchain, on an X server and in a Wine
# prefix of their own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build-windows}")
rounds=${2:-15}
before=${3:+$(realpath "$3")}
stage=$(find "$build/package" -mindepth 1 -maxdepth 1 -type d -name 'vocora-*-windows-x64' -print -quit)
[[ -n "$stage" ]] || { echo "windows_start: no package in $build (make windows)" >&2; exit 1; }
folder="$build/bench-start"
rm -rf "$folder"
cp -r "$stage" "$folder"
cp "$build/vocora_windows_start_probe.exe" "$build/vocora_windows_floor_probe.exe" "$folder/"
if [[ -n "$before" ]]; then cp "$before" "$folder/vocora_windows_before_probe.exe"; before="$folder/vocora_windows_before_probe.exe"; fi
x86_64-w64-mingw32-strip "$folder"/vocora_windows_*_probe.exe

export WINEPREFIX="$build/wine-bench" WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset WINEPATH QT_PLUGIN_PATH
mkdir -p "$WINEPREFIX"
run() {
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || true
    # The server stays up between the starts, as it does on a used desktop.
    /usr/lib/wine/wineserver -p
    status=0
    python3 "$here/windows_start.py" "$folder" "$folder/demo" "$rounds" ${before:+"$before"} || status=$?
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    /usr/lib/wine/wineserver -w 2>/dev/null || true
    return $status
}
export -f run
export here folder rounds before
exec bash "$here/../tests/ui/with_xvfb.sh" bash -c run
