"""The jungle: sunbeams between great trunks, a stream, and toadstools that glow in the shade."""

import random

from ...kit.material import AQUA, ROSE, VIOLET
from ...kit.picture import Picture
from ...kit.svg import at, blur, glow
from ..paint import land, landmarks, plants, sky, water
from ..paint.brush import SIDE, hazed, planted
from ..paint.tones import BARK, DEEP_LEAVES, GRASS, LEAVES, SLATE

AIR = "#68cca4"


def _giant_trunk(x, ground, girth, lean, bark):
    roots = "".join(plants.limb((x, ground - girth * 2.2), (x + side * girth * 0.2, ground - girth * 0.2),
                                (x + side * girth * 1.5, ground + girth * 0.15), girth * 0.75, girth * 0.1, bark)
                    for side in (-1, 1))
    bough = plants.limb((x + lean * 0.2, ground * 0.42), (x + lean, ground * 0.2), (x + lean * 4, 30), girth * 0.55,
                        girth * 0.2, bark)
    return roots + bough + plants.limb((x, ground), (x - lean * 0.5, ground / 2), (x + lean, -40), girth, girth * 0.7,
                                       bark)


def stand(rng, width, ground, girth, distance):
    """One plane of the forest: trunks between its roof and its undergrowth."""
    air = hazed((AIR,), "#209888", 1 - distance)[0]
    bark, green = hazed(BARK[:3], air, distance), hazed(LEAVES, air, distance)
    trunks = "".join(_giant_trunk(x + rng.uniform(-1, 1) * girth, ground, girth * rng.uniform(0.7, 1.2),
                                  rng.uniform(-50, 50), bark)
                     for x in range(girth * 2, width, girth * 6))
    roof = "".join(plants.foliage(rng, x, rng.uniform(0.1, 0.7) * distance * ground * 0.5, 84, green, 15)
                   for x in range(0, width + 80, 80))
    lianas = "".join(at(x + rng.uniform(-30, 30), 60, plants.vine(rng, ground * rng.uniform(0.3, 0.7), green, 15))
                     for x in range(girth, width, 130))
    palms = plants.woods(rng, [(0, ground), (width, ground)], width // 170, ground * 0.3,
                         lambda size: plants.palm(rng, size, green, bark, rng.uniform(-0.3, 0.3)))
    return (trunks + lianas + palms + roof + sky.wash(width, ground, ground + 400, green[1], green[0])
            + plants.woods(rng, [(0, ground), (width, ground)], width // 55, 62,
                           lambda size: plants.bush(rng, size, green, 13))
            + sky.mist(width * 0.45, ground, width * 0.7, 90, AIR, 0.55))


def _canopy(rng):
    creepers = planted(lambda size: plants.vine(rng, size, LEAVES, 16), (230, 60, 300), (310, 60, 170), (560, 40, 130),
                       (690, 50, 200), (800, 60, 360))
    roof = "".join(plants.foliage(rng, x, 10 + abs(x - 480) ** 2 / 2300, 100, LEAVES[:4], 22, -0.05)
                   for x in (480, 360, 600, 240, 720, 120, 840, 0, 980))
    return creepers + roof + planted(lambda size: plants.blossom(size, "#ff70b8"), (306, 150, 15), (694, 176, 16),
                                     (226, 230, 14), (760, 110, 19))


def _floor(rng):
    banks = ([(0, 770), (200, 800), (380, 880), (470, 1040)], [(560, 1040), (660, 880), (840, 800), (SIDE, 770)])
    green = hazed(LEAVES, "#38a890", 0.35)
    far_bank = plants.woods(rng, [(200, 776), (830, 776)], 20, 40, lambda size: plants.bush(rng, size, green, 10))
    return (water.lake(rng, SIDE, 790, SIDE, ("#0c5878", "#18989c", "#68d8b8"), far_bank) + far_bank
            + water.glitter(rng, 500, 800, 1000, 70, "#f4ffd0")
            + planted(lambda size: land.rock(rng, size, hazed(SLATE, "#308878", 0.35)), (420, 830, 28), (610, 842, 34),
                      (520, 930, 22))
            + "".join(land.meadow(rng, bank, SIDE + 20, GRASS[:4]) for bank in banks))


def _undergrowth(rng):
    thicket = planted(lambda size: plants.bush(rng, size, LEAVES[:4], 15), (40, 870, 80), (160, 880, 70),
                      (870, 880, 74), (990, 870, 84))
    return (thicket + planted(lambda size: plants.fern(rng, size, LEAVES), (250, 880, 130), (770, 880, 140))
            + planted(lambda size: plants.mushrooms(size, ROSE), (320, 965, 92))
            + planted(lambda size: plants.mushrooms(size, AQUA), (640, 900, 46))
            + planted(lambda size: landmarks.crystals(size, VIOLET), (704, 975, 100, 6))
            + planted(lambda size: plants.leafy_plant(rng, size, (*DEEP_LEAVES, "#90d868")), (130, 1050, 230, 14),
                      (910, 1060, 220, -16))
            + planted(lambda size: plants.fern(rng, size, DEEP_LEAVES), (300, 1080, 140), (730, 1090, 140))
            + planted(lambda size: plants.blossom(size, "#ff8848"), (200, 950, 26), (846, 990, 24, 20)))


def pictures():
    rng = random.Random("jungle")
    body = (sky.wash(SIDE, 0, SIDE, "#e8fcb0", AIR, "#38a898") + glow(380, 220, 460, "#fffcc8")
            + blur(stand(rng, SIDE, 640, 24, 0.85), 1.6, margin=0) + stand(rng, SIDE, 750, 44, 0.58) + _floor(rng)
            + _giant_trunk(110, 850, 130, 40, BARK) + _giant_trunk(920, 850, 140, -46, BARK) + _canopy(rng)
            + sky.sunbeams(rng, 200, -120, 1250, range(48, 92, 8), "#fff8b0", 0.42) + _undergrowth(rng)
            + sky.fireflies(rng, (130, 150, 900, 1000), 60, ("#f0ff90", "#a0fff0"))
            + sky.vignette(SIDE, SIDE, "#062038", 0.6))
    yield Picture("level_back2", SIDE, SIDE, body)
