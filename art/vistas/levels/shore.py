"""The shore: palms, warm sand and a turquoise bay."""

import random

from ...kit.material import AQUA
from ...kit.picture import Picture
from ...kit.svg import at, line, smooth
from ..paint import land, landmarks, plants, shells, sky, water
from ..paint.brush import SIDE, hazed, height_at, planted, roughened
from ..paint.tones import BARK, CLIFF, DAY_CLOUD, LAGOON, LEAVES, SAND

AIR = "#b4e4f8"
HORIZON = 470
TIDELINE = [(-20, 770), (200, 800), (430, 868), (640, 850), (830, 880), (1050, 840)]


def _sky(rng):
    clouds = planted(lambda size: sky.cumulus(rng, size, DAY_CLOUD), (720, 440, 620), (200, 470, 460), (590, 230, 220),
                     (930, 180, 260))
    return (sky.wash(SIDE, 0, HORIZON, "#2478dc", "#48b0f4", "#a0e4fc", "#fff4dc") + sky.sun(400, 150, 30, "#fff4c0")
            + at(620, 120, sky.cirrus(rng, 460, DAY_CLOUD[1:]), 1, -6) + roughened(clouds, 9)
            + sky.birds("#fff", (600, 150, 24), (646, 176, 17), (420, 250, 15)))


def _sea_stack(rng, size, distance):
    stone, green = hazed(CLIFF, AIR, distance), hazed(LEAVES, AIR, distance)
    corners = [(x * size, y * size)
               for x, y in ((-0.42, 0), (-0.3, -0.5), (-0.28, -1), (0.24, -1), (0.34, -0.45), (0.46, 0))]
    return (sky.mist(0, size * 0.06, size * 0.6, size * 0.14, LAGOON[0], 0.6)
            + land.crag(rng, corners, stone, size * 0.14)
            + at(0, -size * 0.95, plants.bush(rng, size * 0.3, green, size * 0.03 + 2))
            + sky.mist(0, 0, size * 0.66, size * 0.05, "#fff", 1))


def _bay(rng):
    island = planted(lambda size: land.mountain(rng, size, ("#5c94d0", "#78b4d4", "#b0dcc8"), AIR, spread=1.7),
                     (470, HORIZON, 120), (340, HORIZON, 70))
    return (island + water.lake(rng, SIDE, HORIZON, 900, ("#98f4dc", "#30d0d4", "#1c9cd8", "#58b8ec"))
            + water.glitter(rng, 400, HORIZON + 5, 760, 110, "#fffbe8")
            + at(700, 520, _sea_stack(rng, 110, 0.45)) + at(860, 640, _sea_stack(rng, 290, 0.15))
            + at(150, 560, _sea_stack(rng, 150, 0.35)))


def _beach(rng):
    edge = [(x, height_at(TIDELINE, x) + rng.uniform(-4, 4)) for x in range(-20, 1060, 30)]
    return (land.hill(rng, TIDELINE, SIDE + 200, SAND) + at(0, 12, line(smooth(edge, False), "#b8806c48", 30))
            + roughened(water.surf(rng, edge, 11), 12, 0.06)
            + sky.mist(260, 960, 230, 40, "#704080", 0.3) + planted(shells.starfish, (600, 935, 30, 12), (330, 900, 16, -10))
            + planted(shells.scallop, (430, 975, 20, -20), (690, 990, 15, 25))
            + planted(lambda size: landmarks.crystals(size, AQUA), (790, 940, 104, 8))
            + planted(lambda size: land.rock(rng, size, CLIFF), (850, 958, 58), (752, 958, 26), (190, 880, 44),
                      (246, 890, 20)))


def _palms(rng):
    return (at(40, 900, plants.palm(rng, 400, LEAVES, BARK, 0.2, 0.36))
            + at(70, 960, plants.palm(rng, 820, LEAVES, BARK, 0.12, 0.24))
            + at(1000, 960, plants.palm(rng, 790, LEAVES, BARK, -0.15, 0.25))
            + planted(lambda size: plants.leafy_plant(rng, size, LEAVES), (130, 1040, 190, 10), (940, 1050, 170, -14))
            + at(250, 1056, plants.fern(rng, 130, LEAVES))
            + planted(lambda size: plants.blossom(size, "#ff5c8c"), (176, 960, 28), (226, 998, 21, 30), (872, 990, 24)))


def pictures():
    rng = random.Random("shore")
    body = (_sky(rng) + _bay(rng) + _beach(rng) + _palms(rng)
            + sky.sunbeams(rng, 400, 150, 760, range(25, 110, 16), "#fff4c8", 0.2)
            + sky.vignette(SIDE, SIDE, "#143c88", 0.35))
    yield Picture("level_back1", SIDE, SIDE, body)
