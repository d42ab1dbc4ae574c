#!/usr/bin/env bash
# The Windows core's load benchmark under Wine, from a Windows build
# (make windows):  bench/windows_load.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build-windows}")
exec bash "$here/../scripts/windows/wine-run" "$build/vocora_windows_load_bench.exe"
