"""What lives and glows on the map, as pieces: each function takes the places that `put` does."""

from ...kit.lumi import WAVING
from ...kit.svg import at, contact_shadow, ellipse, linear, path
from ..cast import figure
from ..paint import landmarks, plants, sky
from ..paint.tones import BARK, LEAVES
from .world import Piece, put, still, varied

GLOWING = (1.7, 0.9)


def _shaded(draw, spread):
    return lambda rng, size: contact_shadow(size * 0.12, 0, size * spread, size * spread * 0.24, 0.4) + draw(rng, size)


def palms(*places):
    return put(_shaded(lambda rng, size: plants.palm(rng, size, LEAVES, BARK, rng.uniform(-0.25, 0.25)), 0.3), *places)


def trees(leaves, *places):
    return put(lambda rng, size: plants.tree(rng, size, leaves, BARK, 6 + size / 55), *places, reach=(1.2, 0.1))


def pines(needles, *places):
    return put(_shaded(varied(plants.pine, needles), 0.34), *places, reach=(1.05, 0.15))


def undergrowth(leaves, *places):
    return put(lambda rng, size: rng.choice((plants.fern, plants.leafy_plant))(rng, size, leaves), *places)


def toadstools(cap, *places):
    return put(_shaded(still(plants.mushrooms, cap), 0.5), *places, reach=(1.8, 0.6))


def outcrops(stone, *places):
    return put(still(landmarks.crystals, stone), *places, reach=GLOWING)


def cottages(roof, *places):
    return put(still(landmarks.cottage, roof), *places)


def lumi(coat, x, y, size, pose=WAVING):
    """A villager, who faces the middle of the map."""
    return put(lambda rng, height: figure(0, 0, height / 330 * (1 if x < 512 else -1), pose, coat), (x, y, size))


def _lily(rng, size):
    pad = path("M0 0L44-11A50 22 0 1 0 49 5Z", linear(LEAVES[3], LEAVES[2]), LEAVES[1], 2.5)
    return at(0, 0, ellipse(4, 6, 56, 24, "#0c448050") + pad + at(74, 22, pad, (-0.6, 0.6))
              + at(-8, -10, plants.blossom(27, rng.choice(("#ff8cc4", "#fff4fc"))), (1, 0.75)), size / 100)


def lilies(*places):
    return put(_lily, *places)


def flock(colour, x, y):
    return [Piece(y - 40, y + 40,
                  lambda rng: sky.birds(colour, (x, y, 26), (x + 42, y - 20, 19), (x - 30, y - 26, 15)))]
