"""The first scene: the giant wakes and shatters the light, and one Lumi sets out to gather it."""

import random
from dataclasses import replace

from ...kit import lumi
from ...kit.material import AQUA, EMBER, ROSE, VIOLET
from ...kit.svg import at, glow
from ..cast import figure, giant, prisoner
from ..paint import land, landmarks, plants, sky
from ..paint.brush import as_light, jagged, planted, tinted
from ..paint.tones import BARK, BLOSSOM, LEAVES, MARBLE, SAND, SLATE
from . import comic, sets

WIDTH = 1506


def _happy_island(rng):
    size = (WIDTH, 474)
    return comic.panel(
        1, 0, size, sets.heavens(rng, size, sets.FAIR), sets.uplands(rng, size, sets.FAIR), sky.rainbow(753, 520, 480),
        sets.falls(rng, 1240, 1520, 130, 400), sets.lawn(rng, size, sets.FAIR),
        at(110, 390, plants.tree(rng, 320, BLOSSOM, BARK)),
        at(280, 385, landmarks.cottage(130, EMBER)), at(1170, 385, landmarks.cottage(110, VIOLET)),
        sky.sunbeams(rng, 753, 220, 520, range(0, 360, 24), "#e0ffff", 0.5),
        at(753, 378, landmarks.great_crystal(300, MARBLE)),
        figure(330, 448, 0.42, lumi.CHEERING, lumi.MINTY, -10, 20),
        figure(510, 452, 0.62, lumi.CHEERING, lean=8, jump=30),
        figure(1000, 450, -0.52, lumi.WAVING, lumi.ROSY, -6),
        figure(1160, 452, 0.44, lumi.CHEERING, lumi.AZURE, 12, 36),
        figure(1310, 450, -0.4, lumi.CALM, lumi.LILAC), sets.fringe(rng, size, LEAVES),
        sky.fireflies(rng, (300, 60, 1200, 420), 36, ("#fff4a0", "#b0fff8"), 12))


def _giant_wakes(rng):
    size = (WIDTH, 530)
    bolts = "".join(comic.lightning(jagged(rng, course, 0.3)) for course in
                    ([(640, 0), (560, 300)], [(1400, 0), (1450, 320)]))
    return comic.panel(
        1, 1, size, sets.heavens(rng, size, sets.STORM), bolts, sets.uplands(rng, size, sets.STORM),
        as_light(glow(1010, 300, 520, "#ff5070", 0.8)),
        comic.scattered(rng, 1010, 400, 520, range(-175, 0, 14), lambda: comic.rubble(rng, 26)),
        at(1010, 325, tinted(giant("roar", (138, 138), 26), "#ecd4f4"), 0.94, -3), sets.lawn(rng, size, sets.STORM),
        planted(lambda reach: land.rock(rng, reach, SLATE), (790, 490, 76), (1230, 490, 84), (930, 505, 60),
                (1090, 510, 66)),
        at(170, 420, landmarks.great_crystal(230, SLATE)),
        figure(300, 505, 0.44, lumi.SCARED, lumi.ROSY, -12),
        figure(480, 505, 0.62, replace(lumi.SCARED, look=(12, -8)), lean=-10, jump=16),
        figure(650, 500, 0.38, lumi.SCARED, lumi.AZURE, -20, 34))


def _crystal_shatters(rng):
    size = (WIDTH, 500)
    cages = "".join(at(x, y, prisoner(coat, 9), scale, turn) for x, y, scale, turn, coat in
                    ((960, 150, 0.8, 8, lumi.MINTY), (1370, 150, 0.82, -7, lumi.AZURE),
                     (1165, 215, 1.02, 3, lumi.ROSY)))
    return comic.panel(
        1, 2, size, sets.country(rng, size, sets.STORM), at(560, 410, landmarks.plinth(120, SLATE)),
        at(215, 270, tinted(giant("roar", (20, 52), 26, 8), "#ecd4f4"), 0.88, 10),
        comic.burst(rng, 570, 300, 170, "#70e8ff"),
        planted(lambda height: landmarks.shard(height, AQUA, 0.26), (510, 410, 110, -34), (630, 410, 130, 30),
                (570, 420, 70)),
        comic.scattered(rng, 570, 300, 300, range(-125, 30, 13), lambda: comic.splinter(rng, 72)), cages,
        figure(1340, 478, 0.48, lumi.SAD), at(1230, 496, land.rock(rng, 66, SLATE)),
        at(1460, 500, plants.bush(rng, 70, sets.STORM.grass)))


def _setting_out(rng):
    """The Lumi sets out after the light flung over the hills. Its right foot is left quiet: the Continue button
    comes to stand there, so the road, the scattered shards and the sun are kept to the left and to the sky."""
    size = (WIDTH, 486)
    lights = planted(lambda height: landmarks.crystals(height, AQUA), (676, 330, 46), (566, 318, 30))
    flung = "".join(at(x, y, comic.splinter(rng, length), 1, turn) for x, y, length, turn in
                    ((850, 96, 46, -24), (1250, 62, 40, 18), (1404, 124, 32, -36), (1000, 44, 28, 30)))
    return comic.panel(
        1, 3, size, sets.heavens(rng, size, sets.DAWN), sky.sun(1080, 104, 40, "#ffc080"),
        sets.uplands(rng, size, sets.DAWN),
        sky.sunbeams(rng, 1080, 104, 800, range(0, 360, 20), "#ffe0b0", 0.3), lights, sets.lawn(rng, size, sets.DAWN),
        land.trail(rng, [(700, 352, 22), (640, 376, 46), (560, 410, 80), (470, 450, 120), (380, 530, 220)], SAND),
        at(60, 400, plants.tree(rng, 360, sets.DAWN.grass, BARK)), flung,
        comic.ribbon(rng, (1060, 112), (800, 0), (524, 262), 14, "#90f4ff"),
        figure(360, 458, 0.98, replace(lumi.BRAVE, feet=(24, -24), ears=(34, -6), look=(14, -4)), lean=5),
        comic.kindled(504, 362, 120, 14),
        at(170, 468, landmarks.crystals(90, ROSE), 1, -6),
        planted(lambda size: plants.bush(rng, size, sets.DAWN.grass, 12), (960, 420, 50), (1240, 440, 64)),
        planted(lambda size: land.rock(rng, size, SLATE), (1100, 450, 34)), sets.fringe(rng, size, sets.DAWN.grass))


def pictures():
    for draw in (_happy_island, _giant_wakes, _crystal_shatters, _setting_out):
        yield draw(random.Random(draw.__name__))
