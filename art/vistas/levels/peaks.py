"""The snow peaks: an aurora over the summits, laden firs and a frozen tarn."""

import random

from ...kit.material import AQUA, SKY, VIOLET
from ...kit.picture import Picture
from ...kit.svg import alpha, at, line
from ..paint import land, landmarks, plants, sky, water
from ..paint.brush import SIDE, hazed, planted
from ..paint.tones import LADEN_FIRS, SLATE, SNOW

AIR = "#a8c4f4"
ROCK = ("#34388c", "#5860b0", "#a0a4dc")
TARN = 730


def _sky(rng):
    return (sky.wash(SIDE, 0, 640, "#101858", "#20409c", "#5890dc", "#ffd8e4") + sky.stars(rng, SIDE, 380, 220)
            + sky.aurora(rng, -60, 820, 250, ("#40ffb0", "#50f0e0", "#80a0ff"))
            + sky.aurora(rng, 380, 1120, 220, ("#f080ff", "#60ffd0", "#40ffb0")) + sky.moon(300, 140, 22))


def _summits(rng):
    ridge = [(0, 640), (240, 680), (520, 712), (800, 676), (SIDE, 630)]
    return (sky.wash(SIDE, 590, TARN, AIR, AIR)
            + planted(lambda size: land.mountain(rng, size, hazed(ROCK, AIR, 0.5), AIR, hazed(SNOW, AIR, 0.4)),
                      (330, 600, 290), (760, 600, 320))
            + planted(lambda size: land.mountain(rng, size, ROCK, AIR, SNOW, 0.95), (540, 700, 500), (130, 700, 430),
                      (920, 700, 440))
            + sky.mist(300, 600, 400, 46, "#fff", 0.6) + sky.mist(800, 560, 320, 36, "#fff", 0.5)
            + land.hill(rng, ridge, TARN + 1, hazed(SNOW, AIR, 0.4))
            + plants.woods(rng, ridge, 80, 44, lambda size: plants.pine(rng, size, hazed(LADEN_FIRS, AIR, 0.4))))


def _wind_ripples(rng):
    """The wind's combing of the near snow: each ripple is shaded below and caught by the light above."""
    body = ""
    for _ in range(9):
        x, y, reach = rng.uniform(80, 940), rng.uniform(960, 1016), rng.uniform(50, 110)
        crest = f"M{x - reach} {y}Q{x} {y - 10} {x + reach} {y + 2}"
        body += line(crest, alpha(SNOW[1], 0.55), 5) + at(-1, -3, line(crest, alpha("#fff", 0.8), 2.5))
    return body


def _drifts(rng):
    return (land.hill(rng, [(0, 770), (200, 800), (480, 890), (760, 820), (SIDE, 770)], SIDE + 60, SNOW)
            + planted(lambda size: plants.pine(rng, size, LADEN_FIRS), (250, 860, 170), (820, 870, 200),
                      (150, 910, 360), (910, 920, 400), (30, 950, 500))
            + land.hill(rng, [(0, 900), (260, 925), (560, 968), (820, 940), (SIDE, 905)], SIDE + 70, SNOW)
            + _wind_ripples(rng)
            # The cottage stands in the open snow at the lower left, between the pause button and the boosters,
            # where no board and no button covers it.
            + sky.mist(330, 966, 96, 20, landmarks.LAMPLIGHT, 0.55)
            + at(345, 956, landmarks.cottage(108, SKY._replace(light="#fff", body=SNOW[2], dark=SNOW[1])))
            + planted(lambda size: plants.bush(rng, size, LADEN_FIRS[1:], 12), (548, 1012, 44), (640, 996, 32))
            + at(452, 1012, landmarks.crystals(86, AQUA), 1, -6) + at(760, 1000, landmarks.crystals(84, VIOLET), 1, 8)
            + planted(lambda size: land.rock(rng, size, (*SLATE[:3], "#fff")), (256, 992, 36), (366, 990, 20),
                      (806, 1010, 28)))


def pictures():
    rng = random.Random("peaks")
    summits = _summits(rng)
    body = (_sky(rng) + summits + water.lake(rng, SIDE, TARN, 900, ("#3878cc", "#68c0ec", "#c8f0fc"), summits)
            + _drifts(rng)
            + sky.fireflies(rng, (0, 0, SIDE, SIDE), 170, ("#fff",), 6) + sky.vignette(SIDE, SIDE, "#141c68", 0.45))
    yield Picture("level_back4", SIDE, SIDE, body)
