"""The cave's map: one tall shaft of terraces, two pictures high, with a ledge for each of the ten chests.

A place that has come alive is an opaque patch: the same shaft, seen through a small window, with that ledge lit.
data/clips/maps/bonus_map_template.xml lays the patches where `LEDGES` has them, at the map's scale of 1.5.
"""

import random

from ..interface.props import open_chest, shut_chest
from ..interface.treasure import heap
from ..kit.material import AQUA, EMBER, GOLD, LEAF, NIGHT, PEARL, ROSE, RUBY, SKY, VIOLET, WOOD
from ..kit.picture import Picture
from ..kit.svg import at, blob, contact_shadow, glow, linear, path, ramp, smooth, sparkle
from .levels.cave import AIR, ROCK, stalactite
from .paint import land, landmarks, plants, sky, water
from .paint.brush import SIDE, hazed, planted, tinted
from .paint.tones import FALLS

HEIGHT = 2 * SIDE
POOL = 1890
PATCH = 300
CHEST_SCALE = 0.72
# Where each chest stands, from the bottom up, with its paint and the stone that grows beside it.
LEDGES = [
    (320, 1760, WOOD, AQUA), (704, 1600, WOOD, ROSE), (300, 1430, LEAF, EMBER), (690, 1270, SKY, GOLD),
    (330, 1100, ROSE, LEAF), (716, 940, EMBER, SKY), (310, 770, VIOLET, AQUA), (690, 610, RUBY, PEARL),
    (326, 440, NIGHT, RUBY), (640, 260, PEARL, VIOLET),
]


def _far_depths(rng):
    """The blue distance, with pillars of rock standing in it."""
    body = sky.wash(SIDE, 0, HEIGHT, "#4898d8", "#3060b8", "#3880cc", "#2848a8", "#3890d0")
    for distance, count, girth in ((0.78, 6, 46), (0.58, 4, 64)):
        tones = hazed(ROCK, AIR, distance)
        for pillar in range(count):
            x = SIDE * (pillar + rng.uniform(0.3, 0.7)) / count
            levels = range(-100, HEIGHT + 200, 180)
            halves = [girth * rng.uniform(0.45, 1.2) for _ in levels]
            left = [(x - half, y) for half, y in zip(halves, levels)]
            right = [(x + half, y) for half, y in zip(halves, levels)]
            body += land.crag(rng, left + right[::-1], tones, 36, 2.6)
        body += "".join(sky.mist(512, y, 620, 130, "#70c8f0", 0.4) for y in range(350, HEIGHT, 420))
    return body


def _wall(rng, side):
    """`side` is -1 for the left wall and 1 for the right."""
    edge = [(512 + side * rng.uniform(380, 450), y) for y in range(-80, HEIGHT + 160, 130)]
    outside = [(512 + side * 600, y) for _, y in reversed(edge)]
    growths = "".join(at(x + side * 14, y, landmarks.crystals(rng.uniform(70, 120), rng.choice((AQUA, ROSE, VIOLET))),
                         1, -side * rng.uniform(45, 75)) for x, y in edge[2:-2:2])
    return growths + land.crag(rng, edge + outside, ROCK, 58, 1.8)


def _ledge(rng, x, y):
    """A shelf that reaches out from the nearer wall."""
    side = -1 if x < 512 else 1
    wall, tip, top = 512 + side * 560, x - side * 170, y + 56
    root = [(tip, top), (tip + side * 50, top + 66), (x + side * 40, top + 104), (wall, top + 190), (wall, top)]
    fringe = "".join(at(x + side * along, top + 60 + along * 0.26, stalactite(rng, rng.uniform(60, 96), ROCK))
                     for along in (-70, -10, 60, 130))
    middle, half = (tip + wall) / 2, abs(tip - wall) / 2
    floor = at(middle, top, path(smooth(blob(rng, half + 8, 34, 14, 0.04)),
                                 linear(ramp(ROCK, 0.75), "#a488dc"), "#c8b0f4", 3))
    moss = planted(lambda size: plants.mushrooms(size, rng.choice((AQUA, ROSE, EMBER))),
                   (x + side * 190, top + 6, rng.uniform(36, 52)))
    rubble = planted(lambda size: land.rock(rng, size, ROCK), (x + side * 240, top + 10, 30), (x + side * 160, top - 8, 16))
    return fringe + land.crag(rng, root, ROCK, 34, 1.5) + floor + rubble + moss


def _treasure(x, y, wood, stone):
    """A chest with its crystals beside it on the side of the wall and behind it on the other, where the road
    comes in."""
    outward = -1 if x < 512 else 1
    return (planted(lambda size: landmarks.crystals(size, stone), (x - outward * 44, y + 20, 50, -outward * 18),
                    (x + outward * 88, y + 52, 84, outward * 14))
            + contact_shadow(x, y + 66, 78, 14) + at(x, y, shut_chest(wood, stone), CHEST_SCALE))


def _awake(x, y, wood, stone):
    return (glow(x, y + 10, PATCH / 2 - 6, "#ffe8a0", 0.75) + _treasure(x, y, wood, stone)
            + sparkle(x - 70, y - 52, 15) + sparkle(x + 78, y - 24, 10))


def _shaft():
    rng = random.Random("cave map")
    depths = _far_depths(rng) + at(0, 0, water.waterfall(rng, 512, -40, POOL, 70, FALLS), opacity=0.6)
    body = (depths + water.lake(rng, SIDE, POOL, HEIGHT, ("#181860", "#2458b0", "#58d0f0"))
            + sky.mist(512, POOL, 420, 46, "#b0f0ff") + sky.sunbeams(rng, 420, -80, 900, range(66, 110, 9), "#c0f0ff", 0.3))
    for x, y, wood, stone in reversed(LEDGES):
        body += _ledge(rng, x, y) + tinted(_treasure(x, y, wood, stone), "#5848a0")
    body += _wall(rng, -1) + _wall(rng, 1)
    # The roof's icicles of stone, in uneven rows, long ones among short.
    roof = random.Random("cave roof")
    body += "".join(at(x + roof.uniform(-22, 22), roof.uniform(-20, 10),
                       stalactite(roof, roof.choice((60, 90, 120, 190)) * roof.uniform(0.8, 1.2), ROCK))
                    for x in range(60, SIDE, 58))
    body += planted(lambda size: landmarks.crystals(size, AQUA), (800, 2030, 170, -8))
    body += planted(lambda size: land.rock(rng, size, ROCK), (860, 2050, 80), (720, 2054, 44), (170, 2056, 70))
    return body + sky.fireflies(rng, (100, 60, 924, 2000), 130, ("#90f0ff", "#ffa0f0"), 8)


def pictures():
    shaft = _shaft()
    for number in range(2):
        yield Picture(f"map_bonus_back{number}", SIDE, SIDE, at(0, (number - 1) * SIDE, shaft))
    for number, (x, y, wood, stone) in enumerate(LEDGES, 1):
        window = at(PATCH / 2 - x, PATCH / 2 - y, shaft + _awake(x, y, wood, stone))
        yield Picture(f"cave_place{number}", PATCH, PATCH, window, "map_bonus_parts")
        opened = open_chest(heap(14, 4) + sparkle(-44, -44, 18) + sparkle(52, -20, 12), wood, stone)
        yield Picture(f"cave_chest{number}", 240, 240, at(120, 120, opened, CHEST_SCALE * 1.5), "map_bonus_parts")
