#!/usr/bin/env python3
"""Start-up to the first painted window under Wine: Vocora's own start-up
(vocora_windows_start_probe.exe) beside a bare Qt dialog of the same
toolchain (vocora_windows_floor_probe.exe), both started from a folder laid
out as the portable zip is. Each round starts the floor, then Vocora, so
that drifts of a shared machine hit both alike. With a fourth argument, an
older build's probe, each round starts that one too, the two builds taking
turns at coming right after the floor. Run by bench/windows_start.sh.
   windows_start.py FOLDER WORKING_FOLDER ROUNDS [BEFORE_PROBE]"""
import os
import statistics
import subprocess
import sys
import time

WINE = "/usr/lib/wine/wine64"


def first_paint(program, folder):
    """Seconds from starting the program to its "painted" (a line that
    Windows ends with CR LF), or None."""
    start = time.monotonic()
    process = subprocess.Popen([WINE, program], cwd=folder, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    said = b""
    while b"painted" not in said:
        chunk = process.stdout.read1(64)
        if not chunk:
            break
        said += chunk
    painted = time.monotonic()
    process.stdout.close()
    process.wait()
    return painted - start if b"painted" in said else None


def main():
    folder, working, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    floor_exe = os.path.join(folder, "vocora_windows_floor_probe.exe")
    vocora_exe = os.path.join(folder, "vocora_windows_start_probe.exe")
    before_exe = sys.argv[4] if len(sys.argv) > 4 else None
    programs = [floor_exe, vocora_exe] + ([before_exe] if before_exe else [])
    # One start of each first: Wine's own first start of a program pays for
    # the prefix and the page cache.
    for program in programs:
        if first_paint(program, working) is None:
            sys.exit(f"windows_start: {os.path.basename(program)} never painted")
    floors, starts, befores = [], [], []
    for round_number in range(rounds):
        floor = first_paint(floor_exe, working)
        builds = [(vocora_exe, starts)] + ([(before_exe, befores)] if before_exe else [])
        if round_number % 2: builds.reverse()
        for program, times in builds:
            times.append(first_paint(program, working))
        if floor is None or None in starts or None in befores:
            sys.exit("windows_start: a probe never painted")
        floors.append(floor)
    floor, start = statistics.median(floors), statistics.median(starts)
    ratios = statistics.median(s / f for s, f in zip(starts, floors))
    print(f"bare Qt dialog (floor): {floor * 1000:.0f} ms   "
          f"Vocora: {start * 1000:.0f} ms   "
          f"Vocora / floor: {start / floor:.2f} (median of the rounds' ratios {ratios:.2f}), "
          f"medians of {rounds} rounds")
    if before_exe:
        before = statistics.median(befores)
        before_ratios = statistics.median(b / f for b, f in zip(befores, floors))
        print(f"before: {before * 1000:.0f} ms   before / floor: {before / floor:.2f} "
              f"(median of the rounds' ratios {before_ratios:.2f})")


if __name__ == "__main__":
    main()
