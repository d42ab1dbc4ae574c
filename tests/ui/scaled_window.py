#!/usr/bin/env python3
"""Reads Vocora's main window back from a screenshot taken at a screen scale
and checks what the eye would see there:

- the window is the template's 400 x 262 at that scale;
- where no control lies, the screen shows the skin painted for that scale
  pixel for pixel, so nothing of it was smoothed or shifted;
- the four corners are cut: the desktop shows there, the window beside them;
- the letter of each one-letter button lies inside its cap's rim, clear of
  it, and is large enough to read.

    scaled_window.py SCREENSHOT X Y WIDTH HEIGHT SCALE SKIN DESKTOP_COLOUR

X, Y, WIDTH and HEIGHT are the window's place on the screen in pixels, SKIN
the image painted for the scale, DESKTOP_COLOUR "r,g,b" the colour behind the
window. Prints each fault and exits 1 when there is one.
"""
import subprocess
import sys

# Places in the window's own pixels at 100 percent: the spots where the skin
# shows with no control over it (the sky left and right of the lists, the
# name between Reset and Try me!), and the one-letter buttons.
SKIN_AREAS = {
    "sky left of the lists": (4, 40, 16, 180),
    "sky right of the fields": (388, 40, 8, 60),
    "name and icon": (290, 183, 70, 38),
    "sky under the counts": (250, 150, 30, 4),
}
BUTTONS = {"w": (332, 13), "c": (345, 13), "a": (360, 13), "x": (374, 16)}
BUTTON_SIZE = (12, 13)


def read_rgb(path):
    """The image's width, height and its pixels as bytes, three a pixel."""
    size = subprocess.run(["identify", "-format", "%w %h", path + "[0]"], check=True,
                          capture_output=True, text=True).stdout.split()
    pixels = subprocess.run(["convert", path + "[0]", "-depth", "8", "rgb:-"], check=True,
                            capture_output=True).stdout
    return int(size[0]), int(size[1]), pixels


class Image:
    def __init__(self, path):
        self.width, self.height, self.pixels = read_rgb(path)

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])


def grey(rgb):
    return 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]


def main(argv):
    screenshot, x, y, width, height, scale, skin_path, desktop = argv[1:9]
    x, y, width, height, scale = int(x), int(y), int(width), int(height), float(scale)
    desktop = tuple(int(part) for part in desktop.split(","))
    screen = Image(screenshot)
    skin = Image(skin_path)
    faults = []

    expected_size = (round(400 * scale + 1e-9), round(262 * scale + 1e-9))
    if abs(width - expected_size[0]) > 1 or abs(height - expected_size[1]) > 1:
        faults.append(f"the window is {width}x{height}, not {expected_size[0]}x{expected_size[1]}")

    def window(px, py):
        return screen.at(x + px, y + py)

    # The skin, pixel for pixel. Device pixels that a control's edge may
    # reach at a fractional scale are left out by keeping inside the areas.
    for name, (left, top, w, h) in SKIN_AREAS.items():
        differing = 0
        first = None
        for py in range(int(top * scale) + 1, int((top + h) * scale) - 1):
            for px in range(int(left * scale) + 1, int((left + w) * scale) - 1):
                if px >= skin.width or py >= skin.height:
                    continue
                if window(px, py) != skin.at(px, py):
                    differing += 1
                    first = first or (px, py, window(px, py), skin.at(px, py))
        if differing:
            faults.append(f"{name}: {differing} pixels differ from the painted skin, first at "
                          f"{first[0]},{first[1]}: {first[2]} for {first[3]}")

    # The corners show the desktop; a little inside the curve, the window.
    right, bottom = width - 1, height - 1
    for px, py in [(0, 0), (right, 0), (0, bottom), (right, bottom),
                   (int(3 * scale), 0), (right - int(3 * scale), bottom)]:
        if window(px, py) != desktop:
            faults.append(f"corner {px},{py} is not cut: {window(px, py)}")
    for px, py in [(int(66 * scale), int(scale)), (right - int(66 * scale), bottom - int(scale))]:
        if window(px, py) == desktop:
            faults.append(f"the desktop shows at {px},{py}, inside the outline")

    # Each letter: its ink (darker than the cap and its rim) inside the rim.
    for letter, (left, top) in BUTTONS.items():
        inside = ((left + 1.5) * scale, (top + 1.5) * scale,
                  (left + BUTTON_SIZE[0] - 1.5) * scale, (top + BUTTON_SIZE[1] - 1.5) * scale)
        ink = [(px, py)
               for py in range(int(top * scale), int((top + BUTTON_SIZE[1]) * scale) + 1)
               for px in range(int(left * scale), int((left + BUTTON_SIZE[0]) * scale) + 1)
               if grey(window(px, py)) < 90]
        if not ink:
            faults.append(f'"{letter}": no letter on the button')
            continue
        xs = [p[0] for p in ink]
        ys = [p[1] for p in ink]
        box = (min(xs), min(ys), max(xs) + 1, max(ys) + 1)
        if box[0] < inside[0] or box[1] < inside[1] or box[2] > inside[2] or box[3] > inside[3]:
            faults.append(f'"{letter}": its ink {box} reaches the rim (inside is {inside})')
        if box[2] - box[0] < 4 * scale or box[3] - box[1] < 4 * scale:
            faults.append(f'"{letter}": a letter of {box[2] - box[0]}x{box[3] - box[1]} pixels')

    for fault in faults:
        print(f"FAIL at {scale:g}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
