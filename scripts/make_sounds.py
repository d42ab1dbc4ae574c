#!/usr/bin/env python3
"""Makes Vocora's sounds: the start-up chime (res/startup.wav) and the demo's
right and wrong cues (demo/right.wav, demo/wrong.wav).

All three are RIFF WAVE, PCM, mono, 22050 Hz, 16 bits. The start-up chime is
exactly 45304 samples long, the size the program's resources expect. The
output is the same on every run, so the committed files can be checked
against this script.

Usage: scripts/make_sounds.py   (from the top of the tree)
"""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
STARTUP_SAMPLES = 45304


def bell(t, frequency, decay):
    """A soft bell: a few near-harmonic partials, the higher ones fading faster."""
    partials = ((1.0, 1.0, 1.0), (2.0, 0.35, 1.8), (3.01, 0.12, 2.6), (4.2, 0.05, 3.5))
    value = 0.0
    for ratio, level, speed in partials:
        value += level * math.sin(2 * math.pi * frequency * ratio * t) * math.exp(-decay * speed * t)
    return value


def strike(t, start, frequency, decay):
    if t < start:
        return 0.0
    local = t - start
    attack = min(1.0, local / 0.004)  # a 4 ms attack avoids a click
    return attack * bell(local, frequency, decay)


def render(samples, notes, level):
    out = []
    fade = int(0.03 * RATE)  # the last 30 ms fade to silence
    for n in range(samples):
        t = n / RATE
        value = sum(strike(t, start, frequency, decay) for start, frequency, decay in notes)
        if n >= samples - fade:
            value *= (samples - n) / fade
        out.append(value)
    peak = max(abs(v) for v in out) or 1.0
    return [round(v / peak * level * 32767) for v in out]


def write(path, pcm):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack("<%dh" % len(pcm), *pcm))


def main():
    top = Path(__file__).resolve().parent.parent
    # A rising major arpeggio (C6, E6, G6, C7) that rings out.
    chime = [(0.00, 1046.50, 2.2), (0.12, 1318.51, 2.4), (0.24, 1567.98, 2.6), (0.40, 2093.00, 2.4)]
    write(top / "res" / "startup.wav", render(STARTUP_SAMPLES, chime, 0.55))
    # Right: two bright notes a fifth apart.
    right = [(0.00, 1318.51, 9.0), (0.09, 1975.53, 7.0)]
    write(top / "demo" / "right.wav", render(int(0.45 * RATE), right, 0.5))
    # Wrong: two low notes falling a tritone, short and muted.
    wrong = [(0.00, 392.00, 10.0), (0.13, 277.18, 9.0)]
    write(top / "demo" / "wrong.wav", render(int(0.42 * RATE), wrong, 0.5))


if __name__ == "__main__":
    main()
