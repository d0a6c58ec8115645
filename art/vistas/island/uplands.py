"""The last five pictures: the highlands at dusk, and the crystal heights above the clouds."""

from dataclasses import replace

from ...kit.lumi import AZURE, CHEERING, CORAL, LILAC, MINTY, ROSY
from ...kit.material import AQUA, EMBER, GOLD, ROSE, SKY, VIOLET
from ...kit.svg import at, ellipse, polygon
from ..paint import landmarks, plants, sky, water
from ..paint.brush import SIDE, hazed
from ..paint.tones import BARK, BLOSSOM, DUSK_CLOUD, LAVENDER, MARBLE
from . import life, upland_works
from .terrain import Land, clouds, heavens, motes
from .world import Piece, ground_colour, put, still, varied

HIGHLANDS = Land(("#241c64", "#2c4c7c", "#3c8484", "#a0b478", "#ffd498"), ("#281c5c", "#54408c", "#a070a8", "#f8b8b0"),
                 ("#161848", "#24386c", "#3c7084", "#a8b098"), ("#4c44a8", "#9860bc", "#f098b0", "#ffd8c0"), "#e890b4",
                 ("#ffc8ec", "#b8a0ff", "#fff0b0"), conifers=True)
HEIGHTS = replace(HIGHLANDS, turf=("#281c68", "#483494", "#7858c0", "#b088e0", "#f4c8f4"), leaves=LAVENDER,
                  air="#c080dc", conifers=False,
                  waters=("#2858c0", "#30a0e0", "#68e8f0", "#d8fff8"), petals=("#a0fff0", "#fff", "#ffc8ec"))
NIGHT_CLOUD = ("#34288c", "#6048b8", "#a878dc", "#f0c0f0")
FIREFLIES = ("#ffe890", "#a0fff0")


def _isles(bearing, *places):
    """Floating isles, each with `bearing(rng, size)` on top."""
    return put(lambda rng, size: landmarks.floating_isle(rng, size, HEIGHTS.stone, HEIGHTS.turf,
                                                         bearing(rng, size * 1.15)),
               *places, reach=(2, 1.5))


def _homestead(rng, size):
    return (at(-size * 0.3, 0, plants.tree(rng, size * 1.2, BLOSSOM, BARK))
            + at(size * 0.3, -size * 0.1, landmarks.cottage(size * 0.6, SKY)))


def windmill_downs():
    yield HIGHLANDS.treeline((0, -20, 10, -10), 40, 64, plants.pine)
    yield HIGHLANDS.ground((10, -10, 20, 0), 400)
    yield put(still(upland_works.windmill, VIOLET, 50), (830, 220, 170))
    yield life.trees(BLOSSOM, (80, 190, 200), (980, 220, 160))
    yield HIGHLANDS.ground((270, 290, 340, 320, 300), 700)
    yield put(upland_works.lavender_field, (880, 470, 200))
    yield put(still(upland_works.windmill, ROSE, 20), (190, 510, 270))
    yield HIGHLANDS.bushes((60, 520, 50), (280, 525, 22))
    yield HIGHLANDS.ground((600, 610, 630, 590, 570), 900)
    yield put(upland_works.lavender_field, (130, 720, 200))
    yield life.cottages(EMBER, (860, 730, 110))
    yield life.lumi(LILAC, 770, 760, 66)
    yield life.pines(HIGHLANDS.leaves, (980, 750, 200))
    yield HIGHLANDS.cliff((810, 830, 800, 820, 800, 820), 1040)
    yield motes(100, 800, 26, *FIREFLIES)


def lantern_village():
    yield HIGHLANDS.ground((-10, 10, -20, 0), 460)
    yield life.trees(BLOSSOM, (50, 170, 240), (980, 150, 200))
    yield life.cottages(VIOLET, (230, 150, 90), (820, 140, 84), (930, 270, 120))
    yield life.cottages(ROSE, (120, 280, 130), (780, 260, 96))
    yield put(still(upland_works.lantern_string), (290, 290, 90))
    yield life.lumi(MINTY, 290, 300, 62, CHEERING)
    yield HIGHLANDS.water((350, 370, 340, 330, 360, 340), 860)
    yield [Piece(330, 790, lambda rng: water.glitter(rng, 540, 380, 720, 90, "#fff0c8"))]
    yield put(still(landmarks.lantern), (800, 330, 44), reach=(1.2, 2.4))
    yield life.lilies((820, 640, 56), (760, 665, 40))
    yield HIGHLANDS.bluff(150, 590, 160, 46, afloat=True)
    yield life.trees(BLOSSOM, (110, 590, 210))
    yield life.cottages(SKY, (220, 605, 84))
    yield life.lilies((330, 700, 48), (960, 470, 44), (280, 430, 36))
    yield put(still(landmarks.lantern), (350, 560, 36), (700, 440, 30), (940, 540, 40), reach=(1.2, 2.4))
    yield HIGHLANDS.ground((740, 770, 790, 760, 730), 1100)
    yield put(still(upland_works.lantern_string), (850, 890, 110))
    yield life.lumi(ROSY, 850, 900, 68)
    yield life.cottages(GOLD, (270, 850, 76))
    yield life.cottages(EMBER, (160, 900, 120))
    yield HIGHLANDS.bushes((40, 890, 54), (1010, 890, 44))
    yield motes(60, 960, 50, *FIREFLIES)


def stone_circle():
    menhir = varied(landmarks.standing_stone, HIGHLANDS.stone)
    yield HIGHLANDS.mountains(("#8474d0", "#d8a0d8", "#ffe8cc"), (250, 250, 220), (20, 290, 330), (1000, 290, 350))
    yield HIGHLANDS.treeline((220, 260, 290, 260, 220), 70, 46, plants.pine)
    yield HEIGHTS.ground((230, 270, 295, 270, 230), 560)
    yield life.outcrops(AQUA, (170, 410, 170, -6), (940, 400, 90, 8))
    yield life.outcrops(ROSE, (820, 420, 130, 6), (60, 430, 90, -10))
    yield HEIGHTS.cliff((470, 490, 460, 480, 470, 490), 660)
    yield HIGHLANDS.ground((610, 600, 580, 600, 620), 1100)
    yield HEIGHTS.ponds((930, 660, 90))
    yield HEIGHTS.falls(930, 472, 650, 44)
    yield put(menhir, (120, 740, 110, -3), (240, 740, 110, 3), (50, 800, 130, -5), (310, 800, 120, 5))
    yield life.outcrops(GOLD, (180, 810, 90))
    yield put(menhir, (100, 880, 100, -4), (270, 880, 90, 4))
    yield life.pines(HIGHLANDS.leaves, (980, 870, 230), (880, 880, 140))
    yield motes(300, 960, 40, *FIREFLIES)


def floating_isles():
    yield heavens(-260, 1340, "#34288c00", (0.1, "#40309c"), (0.34, "#8044ac"), (0.55, "#e070a8"), (0.7, "#ffb498"),
                  (0.8, "#ffd8a0"), (0.92, HIGHLANDS.air))
    yield [Piece(760, 1560, lambda rng: sky.sun(540, 1160, 36, "#ffb078"))]
    yield [Piece(90, 500, lambda rng: at(0, 100, sky.stars(rng, SIDE, 390, 110)))]
    yield clouds(NIGHT_CLOUD, (320, -50, 340), (690, -60, 300), (90, 20, 520), (910, 60, 480), (540, 50, 380))
    yield put(varied(sky.cirrus, DUSK_CLOUD[1:]), (420, 560, 520, -5), (700, 760, 460, -3), reach=(0.3, 0.3))
    yield clouds(DUSK_CLOUD, (60, 640, 380), (980, 900, 440), (200, 1000, 480), (800, 1130, 380))
    yield _isles(still(landmarks.crystals, AQUA), (840, 260, 110), (330, 830, 40))
    yield _isles(_homestead, (190, 570, 130))
    yield _isles(still(landmarks.crystals, ROSE), (720, 520, 30))
    yield _isles(still(landmarks.crystals, VIOLET), (230, 200, 44))
    yield put(still(upland_works.balloon), (830, 780, 220), (90, 340, 70))
    yield life.flock("#48287c", 620, 940)


def _shrine_lie(x, y, height):
    """The great crystal's steps and its body, which stand against the sky: the road crosses them as land."""
    body = [(x + across * height, y - up * height) for across, up in
            ((-0.22, 0), (-0.13, 0.8), (0, 1), (0.13, 0.8), (0.22, 0))]
    return (ellipse(x, y + height * 0.1, height * 0.58, height * 0.2, ground_colour("trail"))
            + polygon(body, ground_colour("trail")))


def crystal_summit():
    peaks = replace(HEIGHTS, stone=hazed(HEIGHTS.stone, "#5848b8", 0.5), air="#6850c0")
    yield heavens(0, 700, "#100c48", "#24248c", "#6850c0", "#6850c0")
    yield [Piece(0, 420, lambda rng: sky.stars(rng, SIDE, 420, 220) + sky.moon(400, 70, 24)
                 + sky.aurora(rng, -60, 1100, 260, ("#40ffb0", "#50f0e0", "#f080ff")))]
    yield peaks.mountains(LAVENDER, (90, 540, 290), (930, 540, 310), (300, 540, 170), (730, 540, 180))
    yield HEIGHTS.ground((500, 430, 410, 450, 490, 520), 960)
    yield [replace(piece, lie=lambda: _shrine_lie(350, 430, 270))
           for piece in put(still(landmarks.great_crystal, MARBLE), (350, 430, 270), reach=(1.5, 0.8))]
    yield life.trees(BLOSSOM, (60, 640, 220), (970, 640, 220))
    yield life.outcrops(VIOLET, (200, 600, 120, -8), (930, 780, 130, 8))
    yield life.outcrops(AQUA, (830, 600, 110, 8), (90, 780, 140, -8))
    yield life.lumi(AZURE, 250, 710, 76, CHEERING)
    yield life.lumi(CORAL, 780, 710, 76, CHEERING)
    yield motes(200, 860, 50, *FIREFLIES)


STRETCHES = (windmill_downs, lantern_village, stone_circle, floating_isles, crystal_summit)
