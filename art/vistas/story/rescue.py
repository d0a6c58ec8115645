"""The second scene: the first friends are freed, and together they find the cave."""

import random
from dataclasses import replace

from ...board.materials import rod
from ...interface.props import heart
from ...kit import lumi
from ...kit.material import AQUA, GOLD, ROSE, VIOLET, box, solid
from ...kit.svg import at, clip, line, path, radial, rounded
from ..cast import figure, prisoner
from ..levels.cave import ROCK, stalactite
from ..levels.jungle import AIR, stand
from ..paint import land, landmarks, plants, sky
from ..paint.brush import as_light, planted
from ..paint.tones import CLIFF, LEAVES, SAND, SLATE
from . import comic, sets

SIZE = (1383, 664)
AMAZED = lumi.Pose("open", "gasp", (8, 8), (70, 70), look=(14, -6))


def _cage_bursts(rng):
    return comic.panel(
        2, 0, SIZE, sets.beach(rng, SIZE), at(1160, 600, land.rock(rng, 120, CLIFF)),
        at(1160, 400, prisoner(lumi.AZURE), 1.1, 5),
        at(830, 610, land.rock(rng, 110, CLIFF)),
        at(830, 500, solid(box(-110, 0, 220, 26, 11), GOLD, 3, 3), 1, -6),
        comic.ribbon(rng, (546, 392), (680, 340), (820, 440), 40, "#70ecff"),
        comic.burst(rng, 830, 430, 170, "#ffe070"),
        comic.scattered(rng, 830, 430, 250, (-165, -140, -48, -22, 14, 40, 150),
                        lambda: rod("M-24-44Q-16-20-16 36M10-34Q18-16 18 46M-17-8H17M-16 20H18", 7, GOLD)),
        figure(840, 560, 0.8, lumi.CHEERING, lumi.ROSY, 10, 170), figure(330, 612, 1.12, lumi.BRAVE, lean=6),
        comic.kindled(498, 510, 130, 22), sets.fringe(rng, SIZE, LEAVES))


def _reunion(rng):
    width, height = SIZE
    creepers = planted(lambda length: plants.vine(rng, length, LEAVES, 22), (90, 0, 330), (250, 0, 190), (1120, 0, 210),
                       (1290, 0, 350))
    roof = "".join(plants.foliage(rng, x, abs(x - 690) / 12 - 30, 110, LEAVES, 22) for x in range(0, width + 100, 140))
    return comic.panel(
        2, 1, SIZE, sky.wash(width, 0, height, "#f4fcb8", AIR), stand(rng, width, 420, 24, 0.8),
        stand(rng, width, 500, 50, 0.45),
        sets.lawn(rng, SIZE, sets.FAIR), creepers, roof,
        sky.sunbeams(rng, 480, -160, 950, range(52, 104, 9), "#fff8b0", 0.5),
        planted(lambda size: plants.mushrooms(size, VIOLET), (110, 570, 130), (1270, 570, 110)),
        figure(300, 610, 0.72, lumi.CHEERING, lumi.MINTY, -12, 60),
        figure(1090, 610, -0.72, lumi.WAVING, lumi.AZURE, 8),
        figure(570, 622, 1.02, replace(lumi.CHEERING, arms=(122, 70), ears=(24, 4)), lean=9),
        figure(810, 622, -0.94, replace(lumi.CHEERING, mouth="grin", arms=(110, 70), ears=(30, 4)), lumi.ROSY, -10),
        planted(lambda size: at(0, 0, heart(), size / 200), (700, 160, 100, 8), (440, 220, 54, -20),
                (960, 240, 60, 20)),
        sets.fringe(rng, SIZE, LEAVES), sky.fireflies(rng, (60, 100, 1320, 620), 40, ("#f0ff90",), 13))


def _cave_mouth(rng):
    """It opens upwards from the origin."""
    opening = rounded([(-230, 20), (-220, -190), (-130, -350), (20, -400), (160, -330), (230, -170), (240, 20)], 40)
    teeth = "".join(at(x, -390 + abs(x) * 0.55, stalactite(rng, rng.uniform(80, 140), ROCK))
                    for x in range(-180, 200, 52))
    hoard = (at(10, -50, landmarks.crystals(210, AQUA)) + at(-140, -20, landmarks.crystals(120, ROSE), 1, -8)
             + at(150, -20, landmarks.crystals(130, VIOLET), 1, 8))
    return (line(opening, "#1c104860", 56) + line(opening, ROCK[1], 22)
            + path(opening, radial("#c0fcff", "#4890e8", ROCK[1], centre=(0.5, 0.7), radius=0.7))
            + clip(opening, teeth, hoard))


def _cave_found(rng):
    """The cave glows high in the cliff, up a path from where the three friends stand. The foot of the cliff is
    left quiet: the Continue button comes to stand there."""
    face = [(560, 680), (640, 420), (720, 230), (820, 60), (900, -20), (1400, -20), (1400, 680)]
    ledge = [(800, 352), (850, 322), (1200, 318), (1250, 350), (1160, 392), (880, 396)]
    return comic.panel(
        2, 2, SIZE, sets.heavens(rng, SIZE, sets.DAWN), sets.uplands(rng, SIZE, sets.DAWN),
        land.crag(rng, face, SLATE, 64, 1.6), land.crag(rng, ledge, SLATE, 40, 1),
        at(1024, 334, _cave_mouth(rng), 0.74),
        planted(lambda length: plants.vine(rng, length, LEAVES, 20), (860, 60, 200), (930, 10, 130), (1250, 0, 220),
                (1330, 0, 320)),
        planted(lambda size: plants.bush(rng, size, LEAVES, 14), (850, 330, 56), (1214, 330, 64), (960, 40, 70),
                (1280, 40, 90), (620, 540, 70)),
        sets.lawn(rng, SIZE, sets.DAWN),
        land.trail(rng, [(1010, 340, 70), (900, 380, 66), (780, 460, 90), (700, 560, 130), (600, 700, 240)], SAND),
        as_light(sky.mist(1010, 330, 330, 80, "#60e0ff")),
        sky.sunbeams(rng, 1020, 230, 700, range(150, 215, 12), "#a0f4ff", 0.45),
        figure(130, 612, 0.58, AMAZED, lumi.AZURE, 4), figure(300, 630, 0.68, AMAZED, lumi.ROSY, 6),
        figure(500, 632, 0.9, replace(lumi.CALM, arms=(30, 122), look=(16, -12)), lean=5),
        sky.fireflies(rng, (600, 60, 1300, 360), 36, ("#a0f4ff", "#ffb0f0"), 13))


def pictures():
    for draw in (_cage_bursts, _reunion, _cave_found):
        yield draw(random.Random(draw.__name__))
