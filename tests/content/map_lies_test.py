"""Reads the lies of the main map's pictures, as the build drew them, for water that the road would lay wrong.

The pictures scroll more slowly than the road, so every pad and stone passes over every height of the band in
which the level buttons wind. Where any of a piece reaches water or sky, it is laid with planks. Water in that band
must then be wide and tall enough to show round a pad that stands on it: a pool that a pad could nearly hide
would leave its planks lying on the grass beside it.
"""

import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
ASSETS = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / "build" / "assets") / "android"

# In the game's units: the width of a picture, and how far a pad's deck reaches from its middle.
PICTURE_SIZE = 1536
PAD_REACH = (100, 46)
PICTURES_A_PART = 8
PARTS = 2
# The red of each kind of ground is its number times this.
GROUND_STEP = 40
WATER, SKY = 5, 6


def band():
    """From the leftmost edge to the rightmost of any pad, in the game's units."""
    sector = ElementTree.parse(ROOT / "data" / "clips" / "maps" / "main_map_sector.xml")
    xs = [float(point.get("x")) for point in sector.iter("group") if point.get("name", "").startswith("p_")]
    return min(xs) - PAD_REACH[0], max(xs) + PAD_REACH[0]


def open_ground(pixel):
    red, alpha = pixel[0], pixel[3]
    return alpha >= 128 and (red + GROUND_STEP // 2) // GROUND_STEP in (WATER, SKY)


def part_lie(part):
    """The lies of one part stacked as the part shows them, the first picture at the bottom."""
    lies = [Image.open(ASSETS / f"map_land{part * PICTURES_A_PART + index}.png").convert("RGBA")
            for index in range(PICTURES_A_PART)]
    side = lies[0].width
    whole = Image.new("RGBA", (side, side * PICTURES_A_PART))
    for index, lie in enumerate(lies):
        whole.paste(lie, (0, side * (PICTURES_A_PART - 1 - index)))
    return whole


def open_regions(lie, left, right):
    """Each stretch of water or sky within the columns from `left` to `right`: its pixels' bounding box."""
    width, height = lie.size
    pixels = lie.load()
    seen, regions = set(), []
    for start in ((x, y) for y in range(height) for x in range(left, right)):
        if start in seen or not open_ground(pixels[start]):
            continue
        seen.add(start)
        todo, box = [start], [start[0], start[1], start[0], start[1]]
        while todo:
            x, y = todo.pop()
            box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
            for near in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if left <= near[0] < right and 0 <= near[1] < height and near not in seen \
                        and open_ground(pixels[near]):
                    seen.add(near)
                    todo.append(near)
        regions.append(box)
    return regions


class MapLies(unittest.TestCase):
    def test_water_on_the_road_shows_round_a_pad(self):
        low, high = band()
        for part in range(PARTS):
            lie = part_lie(part)
            unit = lie.width / PICTURE_SIZE
            left, right = int(low * unit), int(high * unit) + 1
            least = (2 * 2 * PAD_REACH[0] * unit, 2 * 2 * PAD_REACH[1] * unit)
            for box in open_regions(lie, left, right):
                wide, tall = box[2] - box[0] + 1, box[3] - box[1] + 1
                # From the bottom of the part's first picture, in the game's units.
                picture, up = divmod(lie.height - 1 - box[3], lie.width)
                with self.subTest(picture=part * PICTURES_A_PART + picture, x=round(box[0] / unit),
                                  above_its_foot=round(up / unit)):
                    self.assertTrue(wide >= least[0] and tall >= least[1],
                                    f"water or sky {wide / unit:.0f} by {tall / unit:.0f} where the road runs")


if __name__ == "__main__":
    unittest.main()
