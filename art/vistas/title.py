"""The title picture: the Lumi round the great crystal, above their lagoon at sunrise.

The logo covers y from 150 to 500 and the buttons the middle down to 700, so the scene plays below and beside them.
A clip adds its light to the middle, which is why the sky is painted deeper than it shows.
"""

import random

from ..kit import lumi
from ..kit.material import AQUA, EMBER, ROSE, VIOLET
from ..kit.picture import Picture
from ..kit.svg import at
from .cast import figure
from .levels.ruins import bluff
from .paint import land, landmarks, plants, sky, water
from .paint.brush import SIDE, hazed, planted, roughened
from .paint.tones import BARK, BLOSSOM, CLIFF, FALLS, GRASS, LAGOON, LAVENDER, LEAVES, MARBLE, PETALS

AIR = "#d0a4dc"
CLOUD = ("#7060d0", "#c084dc", "#fcb4cc", "#fff0d8")
PEAKS = ("#4c54b8", "#8070cc", "#f0acbc")
HORIZON = 640
LIGHT_SOURCE = (512, 400)


def _sky(rng):
    clouds = planted(lambda size: sky.cumulus(rng, size, CLOUD, 0.55), (130, 480, 520), (900, 470, 560),
                     (330, 590, 340), (720, 590, 340))
    wisps = planted(lambda size: sky.cirrus(rng, size, CLOUD[1:]), (330, 130, 420, 8), (720, 90, 400, -8))
    return (sky.wash(SIDE, 0, HORIZON, "#2c38b0", (0.25, "#2c68e0"), (0.55, "#48a8f4"), (0.8, "#f8b0c8"), "#ffd490")
            + sky.stars(rng, SIDE, 200, 70) + sky.sun(*LIGHT_SOURCE, 24, "#ffc880") + wisps + roughened(clouds, 9)
            + sky.sunbeams(rng, *LIGHT_SOURCE, 620, range(0, 360, 20), "#fff0c0", 0.12))


def _isles(rng):
    stone, green = hazed(CLIFF, "#78a8f0", 0.25), hazed(LEAVES, "#78a8f0", 0.2)
    return (at(262, 176, landmarks.floating_isle(rng, 52, stone, green, landmarks.crystals(58, ROSE)))
            + at(762, 166, landmarks.floating_isle(rng, 44, stone, green, plants.tree(rng, 70, BLOSSOM, BARK, 4)))
            + sky.birds("#fff", (640, 140, 15), (668, 124, 11), (380, 110, 12)))


def _cliffs(rng):
    return (planted(lambda size: plants.tree(rng, size, BLOSSOM, BARK, 6), (200, 510, 110), (850, 490, 120))
            + bluff(rng, [(250, 580), (390, 600), (410, 690), (250, 690)], 0.4, AIR)
            + bluff(rng, [(640, 604), (790, 574), (790, 690), (620, 690)], 0.4, AIR)
            + bluff(rng, [(-60, 470), (310, 524), (300, 620), (340, 740), (-60, 740)], 0.12, AIR)
            + bluff(rng, [(722, 524), (1084, 456), (1084, 740), (690, 740), (730, 620)], 0.12, AIR)
            + "".join(sky.mist(x, y, reach, 12, "#fff", 0.9) for x, y, reach in
                      ((200, 740, 200), (830, 740, 200), (370, 690, 70), (660, 690, 70)))
            + planted(lambda size: land.rock(rng, size, CLIFF), (322, 748, 26), (356, 752, 13), (706, 748, 24))
            + planted(lambda size: plants.bush(rng, size, LEAVES, 7), (300, 650, 24), (176, 690, 28), (738, 664, 22))
            + at(276, 524, landmarks.cottage(48, EMBER)) + at(758, 522, landmarks.cottage(52, VIOLET))
            + water.waterfall(rng, 236, 528, 742, 46, FALLS) + water.waterfall(rng, 800, 524, 742, 50, FALLS))


def _lagoon(rng):
    peaks = planted(lambda size: land.mountain(rng, size, PEAKS, AIR, ("#a8a8ec", "#fff8ec")), (370, HORIZON, 170),
                    (660, HORIZON, 180), (520, HORIZON, 100))
    return (peaks + water.lake(rng, SIDE, HORIZON, 860, LAGOON[:3], peaks)
            + water.glitter(rng, 512, HORIZON, 800, 90, "#fff0c0")
            + _cliffs(rng))


def _green(rng):
    crest = [(0, 770), (220, 800), (512, 812), (800, 800), (SIDE, 764)]
    return (planted(lambda size: plants.bush(rng, size, LEAVES, 9), (190, 810, 56), (270, 816, 36), (830, 808, 58),
                    (756, 816, 34))
            + land.meadow(rng, crest, SIDE + 30, GRASS, 13) + plants.flowers(rng, (120, 830, 900, 1010), 34, PETALS)
            + at(512, 866, landmarks.great_crystal(172, MARBLE)))


def _dancers():
    return (figure(300, 850, 0.22, lumi.CHEERING, lumi.MINTY, -10, 16)
            + figure(420, 826, 0.16, lumi.WAVING, lumi.LILAC, -6)
            + figure(730, 852, 0.22, lumi.CHEERING, lumi.CORAL, 12, 12)
            + figure(372, 962, -0.36, lumi.WAVING, lumi.ROSY, -5)
            + figure(652, 966, 0.36, lumi.CHEERING, lumi.AZURE, 8, 10))


def _border(rng):
    return (at(204, 920, landmarks.crystals(104, VIOLET), 1, 6) + at(836, 950, landmarks.crystals(110, AQUA), 1, -6)
            + planted(lambda size: plants.lupins(rng, size, LAVENDER, GRASS[1]), (250, 1010, 110), (780, 1020, 110))
            + planted(lambda size: plants.leafy_plant(rng, size, LEAVES), (150, 1040, 170, 20), (880, 1050, 160, -20))
            + planted(lambda size: plants.fern(rng, size, LEAVES[:4]), (320, 1066, 110), (716, 1072, 110))
            + planted(lambda size: plants.mushrooms(size, ROSE), (520, 985, 34))
            + planted(lambda size: plants.blossom(size, "#ff68a8"), (226, 984, 22), (812, 990, 20, 20)))


def pictures():
    rng = random.Random("title")
    body = (_sky(rng) + _isles(rng) + _lagoon(rng) + _green(rng) + _dancers() + _border(rng)
            + sky.fireflies(rng, (180, 680, 850, 980), 36, ("#fff4a0", "#b0fff8"), 7)
            + sky.vignette(SIDE, SIDE, "#241870", 0.4))
    yield Picture("menu_back", SIDE, SIDE, body)
