#!/usr/bin/env python3
"""Writes real German-English word pairs for the start-up benchmark.

Reads Debian's dict-freedict-deu-eng (a dictd database) and writes a.txt
(the German headwords) and b.txt (the first English sense of each) into the
folder given, with a config.cfg naming them:
    apt-get install dict-freedict-deu-eng
    python3 bench/dictionary_pairs.py /tmp/vocora-startup-dictionary
"""
import gzip
import pathlib
import re
import sys

DICTIONARY = pathlib.Path("/usr/share/dictd/freedict-deu-eng")
DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def number(text):
    value = 0
    for letter in text:
        value = value * 64 + DIGITS.index(letter)
    return value


def main(folder):
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    data = gzip.open(DICTIONARY.with_suffix(".dict.dz")).read()
    pairs = []
    for line in DICTIONARY.with_suffix(".index").read_text(encoding="utf-8").splitlines():
        word, offset, length = line.split("\t")
        if not word.strip() or word.startswith("00-database"):
            continue
        lines = data[number(offset):number(offset) + number(length)].decode("utf-8").split("\n")
        if len(lines) < 2:
            continue
        german = lines[0].split(" /")[0].strip()
        sense = re.sub(r"<[^>]*>|\[[^\]]*\]", "", lines[1]).split(",")[0].strip()
        if german and sense:
            pairs.append((german, sense))
    (folder / "a.txt").write_text("".join(g + "\n" for g, _ in pairs), encoding="utf-8")
    (folder / "b.txt").write_text("".join(e + "\n" for _, e in pairs), encoding="utf-8")
    (folder / "config.cfg").write_text(
        "Bench\nWordFileA = a.txt\nWordFileB = b.txt\nRightSound= r.wav\n"
        "WrongSound= w.wav\nStartupFile   = \n", encoding="utf-8")
    print(len(pairs), "pairs")


if __name__ == "__main__":
    main(sys.argv[1])
