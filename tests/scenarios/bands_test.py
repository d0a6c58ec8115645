"""Beside the stage, a window shows the screen's own backdrop: never one flat colour, and never over the stage.

Runs the title screen, the map and a level through lumora-drive at several window shapes, and after resizes, and
compares each picture of the window with one of the stage alone, taken in the same frame.
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

DRIVE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin/lumora-drive"

# The stage that each window starts with: 3:4 at the widest, 1:2 at the narrowest.
STARTS = {(1280, 720): (540, 720), (720, 1280): (720, 1280), (400, 1000): (400, 800)}
# Drawn at another place in the frame buffer, a pixel may come out one or two shades apart.
ROUNDING = 2
# Windows that a start is resized to: the stage keeps its shape, at its own size or drawn larger or smaller,
# with bands beside it or above and below it.
RESIZES = {(400, 1000): [(1000, 800), (400, 1200), (1000, 1000)], (720, 1280): [(900, 1280), (600, 1280)]}
# The least spread of shades along a line on which the darkening beside the stage is even: a band of one
# colour has none, while the sand below a level, darkened evenly with the rest under a lesson's dimming, has
# some two thirds.
LEAST_SPREAD = 0.5

ARRIVALS = [
    ("title", "until FreeBonusDialog\nwon 30\nrestart\nuntil FreeBonusDialog\nback\nuntil Menu\nwait 1500"),
    ("map", "tap Menu/play\nuntil MainMap\nwait 1500"),
    ("level", "level 12\nuntil Level\nwait 3000"),
]


def placed(stage, window):
    """Where the window shows a stage of that shape, rounded as the game rounds it."""
    shape = stage[0] / stage[1]
    height = min(window[1], window[0] / shape)
    width, height = max(1, int(height * shape + 0.5)), max(1, int(height + 0.5))
    left, top = (window[0] - width) // 2, (window[1] - height) // 2
    return left, top, left + width, top + height


def alone(folder, name, size):
    return folder / f"{name}-stage-{size[0]}x{size[1]}.png"


def shots(folder, name, window, stage, sizes):
    """Lines that take the window at each size and the stage alone at each size that it is drawn at, and come
    back to `window`."""
    lines = []
    for size in sizes:
        lines += [f"resize {size[0]} {size[1]}", f"screenshot {folder / f'{name}-{size[0]}x{size[1]}.png'}"]
    for drawn in sorted({size_of(placed(stage, size)) for size in sizes}):
        lines += [f"resize {drawn[0]} {drawn[1]}", f"screenshot {alone(folder, name, drawn)}"]
    lines += [f"resize {window[0]} {window[1]}"]
    return lines


def size_of(box):
    return box[2] - box[0], box[3] - box[1]


def bands(window, place):
    """The parts of the window beside the stage, as boxes, each with whether its darkening is even along its
    columns (beside the stage) rather than its rows (above and below)."""
    left, top, right, bottom = place
    found = [((0, 0, left, window[1]), True), ((right, 0, window[0], window[1]), True),
             ((left, 0, right, top), False), ((left, bottom, right, window[1]), False)]
    return [(box, columns) for box, columns in found if box[2] > box[0] and box[3] > box[1]]


def spread(band, columns):
    """The middle spread of shades along the lines of even darkening: none for a band of one colour."""
    grey = band.convert("L")
    width, height = grey.size
    lines = [grey.crop((x, 0, x + 1, height) if columns else (0, x, width, x + 1))
             for x in range(width if columns else height)]
    spreads = sorted(ImageStat.Stat(line).stddev[0] for line in lines)
    return spreads[len(spreads) // 2]


class Bands(unittest.TestCase):
    def test_every_screen_at_every_shape(self):
        with tempfile.TemporaryDirectory() as temporary:
            folder = Path(temporary)
            for window, stage in STARTS.items():
                sizes = [window] + RESIZES.get(window, [])
                script = []
                for name, arrival in ARRIVALS:
                    script += arrival.splitlines() + shots(folder, name, window, stage, sizes)
                data = folder / f"data-{window[0]}"
                run = subprocess.run(
                    [DRIVE, "--data-dir", str(data), "--set", "drive.seed=1", "--set", "language=en",
                     "--size", f"{window[0]}x{window[1]}", "-"],
                    input="\n".join(script) + "\n", text=True, capture_output=True, timeout=600)
                self.assertEqual(run.returncode, 0, run.stderr)
                for name, _ in ARRIVALS:
                    for size in sizes:
                        place = placed(stage, size)
                        self.check(Image.open(folder / f"{name}-{size[0]}x{size[1]}.png").convert("RGB"),
                                   Image.open(alone(folder, name, size_of(place))).convert("RGB"), place,
                                   f"{name} at {size[0]}x{size[1]} from {window[0]}x{window[1]}")

    def check(self, picture, alone, place, what):
        self.assertEqual(alone.size, size_of(place), f"{what}: the stage is out of shape")
        difference = ImageChops.difference(picture.crop(place), alone).getextrema()
        self.assertLessEqual(max(high for _, high in difference), ROUNDING, f"{what}: the stage changed")
        for box, columns in bands(picture.size, place):
            band = picture.crop(box)
            self.assertGreater(spread(band, columns), LEAST_SPREAD, f"{what}: the band {box} is flat")
            self.assertGreater(ImageStat.Stat(band.convert("L")).mean[0], 12, f"{what}: the band {box} is black")


if __name__ == "__main__":
    unittest.main()
