"""The highlands at dusk: the sun sets behind snowy peaks, and the lamps are lit round a still lake."""

import random

from ...kit.material import AQUA, ROSE, VIOLET
from ...kit.picture import Picture
from ...kit.svg import at
from ..paint import land, landmarks, plants, sky, water
from ..paint.brush import SIDE, hazed, planted, roughened
from ..paint.tones import BLOSSOM, DUSK_CLOUD, LAVENDER

AIR = "#e890b4"
PEAKS = ("#4c3c9c", "#8858b0", "#f498a4")
ALPENGLOW = ("#8474d0", "#d8a0d8", "#ffe8cc")
FIRS = ("#161848", "#24386c", "#3c6884", "#a0a498")
TURF = ("#141444", "#1c3c60", "#2c7070", "#68a474", "#e0d08c")
STONE = ("#201850", "#483884", "#9068a8", "#f4b0b0")
WOOD = ("#1c1038", "#4c2858", "#c87078")
SHORE = 620


def _sky(rng):
    clouds = planted(lambda size: sky.cumulus(rng, size, DUSK_CLOUD), (850, 400, 480), (560, 420, 340), (30, 330, 340))
    wisps = planted(lambda size: sky.cirrus(rng, size, DUSK_CLOUD[1:]), (330, 170, 420, -5), (860, 150, 360, -7),
                    (240, 290, 340, -2))
    return (sky.wash(SIDE, 0, SHORE, "#241c70", (0.2, "#5434a0"), (0.42, "#b454b0"), (0.6, "#ff8c9c"),
                     (0.78, "#ffcc90"))
            + sky.stars(rng, SIDE, 250, 150) + sky.moon(570, 150, 22) + sky.sun(290, 372, 34, "#ffb078")
            + wisps + roughened(clouds, 9) + sky.sunbeams(rng, 290, 372, 520, range(-170, -10, 19), "#ffc8a0", 0.22))


def _range(rng):
    far = planted(lambda size: land.mountain(rng, size, hazed(PEAKS, AIR, 0.55), AIR, spread=1.5),
                  (190, 560, 170), (400, 560, 190), (960, 560, 220))
    near = planted(lambda size: land.mountain(rng, size, PEAKS, AIR, ALPENGLOW),
                   (590, SHORE, 330), (850, SHORE, 370), (60, SHORE, 330))
    foothills = [(0, 545), (200, 580), (420, 606), (640, 590), (840, 556), (SIDE, 540)]
    return (sky.wash(SIDE, 550, SHORE, AIR, AIR) + far + near
            + land.hill(rng, foothills, SHORE + 1, hazed(FIRS, "#9868b8", 0.6))
            + plants.woods(rng, foothills, 260, 28, lambda size: plants.pine(rng, size, hazed(FIRS, "#9868b8", 0.5))))


def _isles(rng):
    stone, green = hazed(STONE, "#9858b0", 0.25), hazed(TURF, "#9858b0", 0.25)
    return (at(716, 196, landmarks.floating_isle(rng, 46, stone, green, landmarks.crystals(54, AQUA)))
            + at(450, 212, landmarks.floating_isle(rng, 26, stone, green, landmarks.crystals(30, ROSE))))


def _headlands(rng):
    west, east = [(0, 660), (150, 690), (300, 770), (470, 885)], [(540, 885), (720, 762), (880, 700), (SIDE, 670)]
    turf, firs = hazed(TURF, "#7858b0", 0.3), hazed(FIRS, "#7858b0", 0.2)
    return ("".join(plants.woods(rng, crest, 22, 84, lambda size: plants.pine(rng, size, firs))
                    for crest in (west[:3], east[1:]))
            + land.hill(rng, west, 900, turf) + land.hill(rng, east, 900, turf)
            + planted(lambda size: landmarks.cottage(size, ROSE), (722, 800, 58), (170, 752, 52))
            + planted(lambda size: landmarks.cottage(size, VIOLET), (800, 776, 48), (866, 790, 66), (276, 802, 44))
            + planted(lambda size: plants.bush(rng, size, turf, 5), (690, 806, 16), (760, 802, 20), (830, 786, 15),
                      (904, 798, 22), (140, 758, 18), (202, 760, 14), (248, 808, 15), (304, 810, 13)))


def _foreground(rng):
    crest = [(0, 820), (220, 846), (500, 872), (780, 852), (SIDE, 816)]
    return (land.meadow(rng, crest, SIDE, TURF)
            + land.trail(rng, [(520, 874, 18), (556, 904, 32), (500, 956, 56), (520, 1050, 100)], STONE)
            + planted(lambda size: landmarks.standing_stone(rng, size, STONE), (672, 900, 90, 4), (372, 895, 66, -5))
            + plants.flowers(rng, (0, 885, 420, 1020), 14, ("#ffc8ec", "#b8a0ff"))
            + plants.flowers(rng, (630, 885, SIDE, 1020), 14, ("#ffc8ec", "#b8a0ff"))
            + planted(lambda size: landmarks.crystals(size, AQUA), (270, 965, 112, -6), (836, 900, 56, 8))
            + planted(lambda size: landmarks.crystals(size, ROSE), (752, 990, 88, 8))
            + planted(lambda size: land.rock(rng, size, STONE), (226, 982, 36), (306, 980, 22), (796, 1002, 28))
            + planted(lambda size: plants.lupins(rng, size, LAVENDER, TURF[1]), (160, 1010, 130), (360, 1040, 96),
                      (670, 1044, 100), (868, 1034, 136))
            + planted(lambda size: plants.fern(rng, size, TURF[:4]), (70, 1050, 190), (970, 1050, 190)))


def _blossom_tree(rng):
    """It leans in from the left, with lanterns under its crown."""
    crown = hazed(BLOSSOM, "#6030a0", 0.18)
    boughs = (plants.limb((70, 380), (110, 150), (360, 104), 40, 6, WOOD)
              + plants.limb((20, 900), (150, 520), (30, 120), 110, 44, WOOD))
    clumps = ((20, 40, 110), (170, 30, 90), (290, 56, 66), (384, 92, 42), (110, 126, 72), (226, 116, 50), (10, 190, 70),
              (120, 210, 40), (50, 262, 44))
    return (boughs + planted(landmarks.lantern, (188, 186, 34), (296, 124, 28))
            + "".join(plants.foliage(rng, x, y, radius, crown, 11) for x, y, radius in clumps))


def pictures():
    rng = random.Random("highlands")
    peaks = _range(rng)
    body = (_sky(rng) + peaks + _isles(rng) + sky.birds("#48287c", (380, 290, 16), (412, 272, 12), (352, 266, 10))
            + water.lake(rng, SIDE, SHORE, 890, ("#3c3c9c", "#9860bc", "#ffb0a8"), peaks)
            + water.glitter(rng, 350, SHORE + 4, 850, 70, "#ffe4b8") + sky.mist(512, SHORE, 640, 26, "#ffc8d0", 0.6)
            + _headlands(rng) + _blossom_tree(rng) + _foreground(rng)
            + sky.fireflies(rng, (100, 760, 924, 1010), 40, ("#ffe890", "#a0fff0"))
            + sky.vignette(SIDE, SIDE, "#180c48"))
    yield Picture("level_back5", SIDE, SIDE, body)
