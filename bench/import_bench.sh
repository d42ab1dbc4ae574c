#!/usr/bin/env bash
# The peak memory of importing a CSV of about 100 MB (or $1 MB) in words.exe's
# window: read once, and with "The first line holds headings" ticked six
# times while it is read. Each figure is a process of its own.
#   bash bench/import_bench.sh [MEGABYTES] [BUILD]
set -euo pipefail
megabytes=${1:-100}
build=${2:-build}
csv=$(mktemp --suffix=.csv)
trap 'rm -f "$csv"' EXIT
python3 - "$csv" "$megabytes" <<'PY'
import sys
path, limit = sys.argv[1], int(sys.argv[2]) << 20
with open(path, "w", encoding="utf-8") as out:
    out.write("German,English\n")
    i, size = 0, 0
    while size < limit:
        line = f"Wort {i} grüße,word {i} greeting\n"
        out.write(line)
        size += len(line.encode())
        i += 1
PY
for ticks in 0 1 6; do
    "$build/bench/import_probe" "$csv" "$ticks"
done
