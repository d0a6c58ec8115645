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
# Windows that the last start is resized to, which show its stage at its own size.
RESIZES = [(1000, 800), (400, 1200)]

ARRIVALS = [
    ("title", "until FreeBonusDialog\nwon 30\nrestart\nuntil FreeBonusDialog\nback\nuntil Menu\nwait 1500"),
    ("map", "tap Menu/play\nuntil MainMap\nwait 1500"),
    ("level", "level 12\nuntil Level\nwait 3000"),
]


def shots(folder, name, window, stage, sizes):
    """Lines that take the window at each size and the stage alone, and come back to `window`."""
    lines = []
    for size in sizes:
        lines += [f"resize {size[0]} {size[1]}", f"screenshot {folder / f'{name}-{size[0]}x{size[1]}.png'}"]
    lines += [f"resize {stage[0]} {stage[1]}", f"screenshot {folder / f'{name}-stage.png'}"]
    lines += [f"resize {window[0]} {window[1]}"]
    return lines


def bands(window, stage):
    """The parts of the window beside the stage, and where the stage lies, all as boxes."""
    left, top = (window[0] - stage[0]) // 2, (window[1] - stage[1]) // 2
    right, bottom = left + stage[0], top + stage[1]
    found = [(0, 0, left, window[1]), (right, 0, window[0], window[1]),
             (left, 0, right, top), (left, bottom, right, window[1])]
    return [box for box in found if box[2] > box[0] and box[3] > box[1]], (left, top, right, bottom)


class Bands(unittest.TestCase):
    def test_every_screen_at_every_shape(self):
        with tempfile.TemporaryDirectory() as temporary:
            folder = Path(temporary)
            for window, stage in STARTS.items():
                sizes = [window] + (RESIZES if window == (400, 1000) else [])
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
                    alone = Image.open(folder / f"{name}-stage.png").convert("RGB")
                    for size in sizes:
                        self.check(Image.open(folder / f"{name}-{size[0]}x{size[1]}.png").convert("RGB"),
                                   alone, f"{name} at {size[0]}x{size[1]} from {window[0]}x{window[1]}")

    def check(self, picture, alone, what):
        boxes, place = bands(picture.size, alone.size)
        difference = ImageChops.difference(picture.crop(place), alone).getextrema()
        self.assertLessEqual(max(high for _, high in difference), ROUNDING, f"{what}: the stage changed")
        for box in boxes:
            stats = ImageStat.Stat(picture.crop(box).convert("L"))
            self.assertGreater(stats.stddev[0], 4, f"{what}: the band {box} is flat")
            self.assertGreater(stats.mean[0], 12, f"{what}: the band {box} is black")


if __name__ == "__main__":
    unittest.main()
