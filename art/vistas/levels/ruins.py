"""The ruins: overgrown arches among the waterfalls, in morning light."""

import random

from ...kit.material import AQUA
from ...kit.picture import Picture
from ...kit.svg import at, ellipse, linear, path
from ..paint import land, landmarks, plants, sky, water
from ..paint.brush import SIDE, hazed, planted, roughened
from ..paint.tones import BARK, CLIFF, DAY_CLOUD, FALLS, GRASS, LAGOON, LEAVES, MARBLE, PETALS

AIR = "#94b4e8"
POOL = 770


def bluff(rng, corners, distance, air=AIR):
    """A cliff whose first two `corners` are the ends of its wooded top."""
    green, leaf = hazed(LEAVES, air, distance), 9 - distance * 6
    (left, first), (right, second) = corners[:2]
    creepers = "".join(at(rng.uniform(left, right), max(first, second),
                          plants.vine(rng, rng.uniform(40, 150), green, leaf))
                       for _ in range((right - left) // 36))
    return (land.crag(rng, corners, hazed(CLIFF, air, distance), 44 - distance * 36) + creepers
            + plants.woods(rng, [(left, first + 4), (right, second + 4)], (right - left) // 16, 36 - distance * 24,
                           lambda size: plants.bush(rng, size, green, leaf)))


def _sky(rng):
    clouds = planted(lambda size: sky.cumulus(rng, size, DAY_CLOUD), (640, 300, 520), (250, 330, 420), (940, 200, 300))
    return (sky.wash(SIDE, 0, SIDE, "#4888e4", "#90ccf8", "#fff0d0", AIR, AIR) + sky.sun(250, 110, 26, "#fff0b8")
            + roughened(clouds, 9)
            + sky.birds("#fff", (380, 160, 18), (350, 186, 13), (690, 130, 14)))


def _gorge(rng):
    far_stone, far_green = hazed(MARBLE, AIR, 0.3), hazed(LEAVES, AIR, 0.4)
    temple = (planted(lambda size: landmarks.archway(rng, size, far_stone, far_green), (440, 300, 110), (600, 300, 110),
                      (520, 300, 160))
              + planted(lambda size: landmarks.column(rng, size, 13, far_stone, True), (372, 300, 56), (668, 300, 64)))
    return (temple + bluff(rng, [(200, 304), (830, 300), (830, POOL), (200, POOL)], 0.36)
            + water.waterfall(rng, 520, 306, POOL, 120, FALLS) + sky.mist(512, POOL - 40, 520, 150, "#a8dcf8", 0.5)
            + planted(lambda size: plants.tree(rng, size, LEAVES, BARK, 8), (130, 250, 170), (900, 226, 160))
            + planted(lambda size: landmarks.column(rng, size, 24, MARBLE), (770, 250, 110), (250, 276, 90))
            + bluff(rng, [(-60, 230), (280, 270), (262, 480), (330, POOL + 10), (-60, POOL + 10)], 0.16)
            + bluff(rng, [(736, 250), (1084, 210), (1084, POOL + 10), (700, POOL + 10), (760, 470)], 0.16)
            + water.waterfall(rng, 180, 270, POOL + 10, 56, FALLS)
            + water.waterfall(rng, 846, 250, POOL + 10, 64, FALLS)
            + sky.rainbow(540, 760, 330, 0.28))


def _lily(size):
    pad = path("M0 0L46-7A50 19 0 1 0 48 5Z", linear(GRASS[3], GRASS[1]), GRASS[0], 1)
    return at(0, 0, ellipse(2, 5, 56, 21, "#0c508c40") + pad
              + at(-6, -8, plants.blossom(26, "#ff9cd0"), (1, 0.7)), size / 50)


def _terrace(rng):
    crest = [(0, 850), (250, 890), (510, 950), (780, 890), (SIDE, 850)]
    stones = planted(lambda size: land.rock(rng, size, CLIFF), (330, 790, 40), (384, 794, 20), (690, 792, 44))
    return (stones + planted(_lily, (440, 880, 26), (590, 900, 32), (520, 846, 18))
            + land.meadow(rng, crest, SIDE + 20, GRASS)
            + at(120, 920, landmarks.archway(rng, 400, MARBLE, LEAVES))
            + planted(lambda size: landmarks.column(rng, size, 56, MARBLE, True), (860, 930, 270, 3),
                      (730, 950, 110, -5))
            + at(872, 690, plants.vine(rng, 190, LEAVES)) + at(320, 975, landmarks.crystals(84, AQUA))
            + planted(lambda size: land.rock(rng, size, MARBLE), (276, 990, 30), (660, 985, 24))
            + planted(lambda size: plants.bush(rng, size, LEAVES, 12), (200, 960, 54), (810, 970, 56))
            + plants.flowers(rng, (100, 965, 920, 1020), 16, PETALS)
            + planted(lambda size: plants.fern(rng, size, LEAVES[:4]), (110, 1060, 170), (920, 1060, 170)))


def pictures():
    rng = random.Random("ruins")
    gorge = _gorge(rng)
    body = (_sky(rng) + gorge + water.lake(rng, SIDE, POOL, 980, LAGOON[:3], gorge)
            + sky.mist(512, POOL, 620, 24, "#e0fcff", 0.7)
            + _terrace(rng) + sky.sunbeams(rng, 250, 110, 860, range(35, 100, 14), "#fff0c0", 0.25)
            + sky.vignette(SIDE, SIDE, "#1c2c70", 0.4))
    yield Picture("level_back3", SIDE, SIDE, body)
