#!/usr/bin/env bash
# Runs the painter of the skin and icons into a scratch folder and checks the
# forms the program relies on, so that the art can always be made again.
#   make_art_test.sh MAKE_ART_PROGRAM
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$1" "$work"

failures=0
expect() {  # WHAT ACTUAL EXPECTED
    [[ "$2" == "$3" ]] || { echo "FAIL: $1: $2, expected $3" >&2; failures=$((failures + 1)); }
}
field() {  # OFFSET SIZE: a little-endian number of the bitmap's headers
    od -An -t "u$2" -j "$1" -N "$2" --endian=little "$work/skin.bmp" | tr -d ' '
}
expect "signature" "$(head -c 2 "$work/skin.bmp")" "BM"
expect "file size" "$(field 2 4)" "$(stat -c %s "$work/skin.bmp")"
expect "pixel offset" "$(field 10 4)" 54
expect "info header" "$(field 14 4)" 40
expect "width" "$(field 18 4)" 400
expect "height, bottom-up" "$(field 22 4)" 261
expect "bits per pixel" "$(field 28 2)" 24
expect "compression" "$(field 30 4)" 0
# The skin painted for 125, 150 and 200 percent: the whole window at that scale.
for painted in "1.25 500x328" "1.5 600x393" "2 800x524"; do
    read -r scale size <<<"$painted"
    expect "skin for $scale" "$(identify -format '%wx%h' "$work/skin@${scale}x.png")" "$size"
done
for size in 16 20 24 32 40 48 64 256; do
    expect "icon $size" "$(identify -format '%wx%h' "$work/icons/vocora-$size.png")" "${size}x$size"
done
expect "scalable icon" "$(identify -format '%wx%h' "$work/icons/vocora.svg" 2>/dev/null)" "48x48"
expect "windows icon" "$(identify -format '%wx%h ' "$work/icons/vocora.ico" 2>/dev/null)" "16x16 20x20 24x24 32x32 40x40 48x48 64x64 256x256 "
((failures == 0)) || exit 1
echo "skin and icons made"
