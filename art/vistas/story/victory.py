"""The third scene: the first guardian falls, and the road leads on."""

import random
from dataclasses import replace

from ...interface.props import star
from ...kit import lumi
from ...kit.material import AQUA, ROSE, VIOLET
from ...kit.svg import at, contact_shadow, ellipse, glow
from ..cast import figure, giant
from ..paint import land, landmarks, plants, sky
from ..paint.brush import as_light, hazed, planted
from ..paint.tones import BARK, BLOSSOM, CLIFF, LEAVES, MARBLE, SAND, SLATE
from . import comic, sets

SIZE = (1373, 660)


def _last_blow(rng):
    beams = "".join(comic.ribbon(rng, start, pull, (930, 410), 34, colour) for start, pull, colour in
                    (((210, 450), (480, 110), "#ff90dc"), ((560, 430), (720, 360), "#ffe470"),
                     ((730, 590), (850, 570), "#70ecff")))
    return comic.panel(
        3, 0, SIZE, sets.country(rng, SIZE, sets.STORM), as_light(glow(1020, 300, 520, "#ff5070", 0.6)),
        planted(lambda height: landmarks.column(rng, height, 64, SLATE, True), (70, 530, 300, -4), (1320, 540, 200, 6)),
        contact_shadow(1000, 590, 300, 44), at(1050, 310, giant("hurt", (80, 56), -8, 10), 0.9, 12), beams,
        comic.burst(rng, 950, 410, 135, "#ffe070"),
        comic.scattered(rng, 950, 410, 340, (-150, -125, -30, 5, 30, 130), lambda: comic.rubble(rng, 24)),
        figure(130, 590, 0.62, lumi.BRAVE, lumi.ROSY, 6),
        figure(370, 622, 1.02, replace(lumi.BRAVE, mouth="cheer"), lean=8),
        figure(660, 640, 0.5, lumi.BRAVE, lumi.AZURE, 6), comic.kindled(516, 524, 110, 26))


def _giant_falls(rng):
    dizziness = (ellipse(0, 0, 170, 36, "none", "#fff8", 5)
                 + planted(lambda size: at(0, 0, star(), size / 200), (-160, 8, 62, -14), (10, 36, 76, 10),
                           (150, -14, 52, 24)))
    return comic.panel(
        3, 1, SIZE, sets.heavens(rng, SIZE, sets.FAIR), sets.uplands(rng, SIZE, sets.FAIR),
        at(400, 440, giant("beaten", (48, 40), -16, -12), 0.92, -14), at(330, 150, dizziness, 1, -16),
        sets.lawn(rng, SIZE, sets.FAIR),
        planted(lambda size: land.rock(rng, size, SLATE), (170, 580, 70), (600, 580, 74), (320, 596, 64),
                (470, 600, 54), (690, 610, 28)),
        sky.sunbeams(rng, 950, 160, 620, range(0, 360, 24), "#fffbd0", 0.5),
        comic.ribbon(rng, (520, 470), (640, 120), (920, 160), 18, "#90f4ff"),
        comic.kindled(940, 230, 180, 8),
        figure(780, 620, 0.56, lumi.CHEERING, lumi.ROSY, -12, 30),
        figure(1200, 616, -0.6, lumi.CHEERING, lumi.AZURE, 12, 50),
        figure(985, 622, 0.86, lumi.CHEERING, jump=44), sets.fringe(rng, SIZE, LEAVES),
        sky.fireflies(rng, (680, 60, 1320, 520), 40, ("#fff4a0", "#ffb0f0"), 13))


def _road_ahead(rng):
    """The friends set off through an old gate towards the isles in the sky. The right foot is left quiet: the
    Continue button comes to stand there, so the gate and the road stay left of it and the isles above it."""
    stone, green = hazed(CLIFF, "#c080c0", 0.3), hazed(LEAVES, "#c080c0", 0.3)
    onward = replace(lumi.CALM, feet=(22, -22), look=(16, -4))
    return comic.panel(
        3, 2, SIZE, sets.heavens(rng, SIZE, sets.DAWN), sky.sun(930, 200, 44, "#ffc080"),
        sets.uplands(rng, SIZE, sets.DAWN),
        sky.sunbeams(rng, 930, 200, 800, range(0, 360, 20), "#ffe0b0", 0.3),
        at(1190, 150, landmarks.floating_isle(rng, 84, stone, green, landmarks.crystals(110, ROSE))),
        at(660, 110, landmarks.floating_isle(rng, 46, stone, green, landmarks.crystals(60, VIOLET))),
        land.trail(rng, [(736, 384, 6), (760, 404, 12), (720, 430, 22), (690, 456, 32)], SAND),
        at(690, 458, landmarks.archway(rng, 130, MARBLE, LEAVES)), sets.lawn(rng, SIZE, sets.DAWN),
        land.trail(rng, [(690, 450, 34), (650, 500, 70), (540, 580, 130), (340, 720, 280)], SAND),
        at(70, 530, plants.tree(rng, 470, BLOSSOM, BARK, 12)),
        sky.birds("#582c84", (800, 150, 26), (846, 120, 18), (1040, 100, 20)),
        figure(120, 630, 0.56, onward, lumi.AZURE, 5), figure(280, 626, 0.62, lumi.CHEERING, lumi.ROSY, 8, 26),
        figure(470, 618, 0.9, replace(onward, arms=(30, 118)), lean=5), at(628, 470, landmarks.crystals(46, AQUA)),
        planted(lambda size: plants.bush(rng, size, sets.DAWN.grass, 12), (1010, 560, 60), (1300, 600, 90)),
        planted(lambda size: land.rock(rng, size, SLATE), (1150, 610, 40), (900, 640, 26)),
        sets.fringe(rng, SIZE, sets.DAWN.grass, left=False),
        sky.fireflies(rng, (200, 120, 1300, 620), 30, ("#fff4a0",), 12))


def pictures():
    for draw in (_last_blow, _giant_falls, _road_ahead):
        yield draw(random.Random(draw.__name__))
