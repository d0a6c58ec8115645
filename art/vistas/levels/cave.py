"""The crystal cave: vault behind vault, lit by what grows in it and mirrored in a pool."""

import random

from ...kit.material import AQUA, ROSE, VIOLET
from ...kit.picture import Picture
from ...kit.svg import at, glow, linear, path, polar, ramp, straight
from ..paint import land, landmarks, plants, sky, water
from ..paint.brush import SIDE, hazed, jagged, planted

AIR = "#3880cc"
ROCK = ("#100830", "#281860", "#4c3494", "#8868c8")
POOL = 760


def stalactite(rng, length, tones):
    """It hangs from the origin; turned over, it is a stalagmite."""
    half = length * rng.uniform(0.15, 0.22)
    edge = jagged(rng, [(-half * 1.5, -30), (-half * 0.6, length * 0.35), (0, length), (half * 0.6, length * 0.3),
                        (half * 1.5, -30)], 0.06, 2)
    return path(straight(edge),
                linear(ramp(tones, 0.9), (0.4, ramp(tones, 0.5)), (0.55, ramp(tones, 0.22)), tones[0], end=(1, 0)))


def _vault(rng, half_width, top, distance):
    """A wall with an arched opening, fringed with stalactites."""
    tones = hazed(ROCK, AIR, distance)
    rim = [(512 + x * half_width * rng.uniform(0.93, 1.07), 480 + y * (480 - top)) for x, y in
           (polar(1, turn) for turn in range(180, 361, 15))]
    opening = [(512 - half_width * 0.8, POOL + 30), (512 - half_width * 1.02, 640), *rim,
               (512 + half_width * 1.02, 640),
               (512 + half_width * 0.8, POOL + 30)]
    wall = [(-60, POOL + 30), *opening, (SIDE + 60, POOL + 30), (SIDE + 60, -90), (-60, -90)]
    fringe = "".join(at(x + rng.uniform(-14, 14), y - 14,
                        stalactite(rng, rng.uniform(70, 170) * (1 - distance * 0.6), tones))
                     for x, y in rim[1:-1])
    return fringe + land.crag(rng, wall, tones, 70 - distance * 40, 1.7)


def _depths(rng):
    return (sky.wash(SIDE, 0, SIDE, "#3868c8", "#3c98d8", "#3868c8") + glow(512, 600, 260, "#90e8f8", 0.6)
            + at(512, POOL, landmarks.crystals(250, AQUA)) + _vault(rng, 200, 300, 0.62)
            + planted(lambda size: landmarks.crystals(size, VIOLET), (330, POOL, 110, 10), (700, POOL, 130, -10))
            + _vault(rng, 310, 170, 0.32))


def _wall_crystals():
    """They grow from behind the rim of the nearest vault."""
    return (planted(lambda size: landmarks.crystals(size, ROSE), (296, 110, 150, 152), (944, 540, 150, -66))
            + planted(lambda size: landmarks.crystals(size, AQUA), (726, 110, 160, 208), (84, 440, 150, 72))
            + at(520, 60, landmarks.crystals(130, VIOLET), 1, 180))


def _outcrops():
    return (planted(lambda size: landmarks.crystals(size, VIOLET), (880, 940, 200, -6), (130, 900, 130, 14))
            + at(750, 975, landmarks.crystals(140, ROSE), 1, 10) + at(240, 975, landmarks.crystals(190, AQUA), 1, -8))


def pictures():
    rng = random.Random("cave")
    depths = _depths(rng)
    body = (depths + water.lake(rng, SIDE, POOL, SIDE, ("#181860", "#2458b0", "#58d0f0"), depths)
            + water.glitter(rng, 512, POOL, 950, 80, "#c8fcff") + sky.mist(512, POOL, 460, 40, "#b0f0ff")
            + _wall_crystals() + _vault(rng, 420, 70, 0)
            + sky.sunbeams(rng, 330, -60, 950, range(62, 90, 8), "#90e0ff", 0.28)
            + land.hill(rng, [(0, 780), (180, 860), (400, 965), (620, 970), (840, 870), (SIDE, 780)], SIDE + 20, ROCK)
            + _outcrops()
            + planted(lambda size: land.rock(rng, size, ROCK), (180, 1000, 60), (304, 996, 36), (812, 1000, 50),
                      (700, 996, 26), (930, 970, 60))
            + planted(lambda size: plants.mushrooms(size, AQUA), (390, 1000, 50), (630, 1005, 40))
            + sky.fireflies(rng, (100, 100, 924, 1000), 70, ("#90f0ff", "#ffa0f0"), 8)
            + sky.vignette(SIDE, SIDE, "#0c0428", 0.6))
    yield Picture("level_back0", SIDE, SIDE, body)
