"""The sixteen pictures of the main map, from the shore up."""

from ...kit.picture import Picture
from ...kit.svg import at
from ..paint import land, plants
from ..paint.brush import SIDE
from ..paint.tones import BARK, BLOSSOM, DEEP_LEAVES, GRASS, LAVENDER, LEAVES, SAND, SNOW
from .world import Piece, window


def _terrace(y, ground, leaves):
    def draw(rng):
        crest = [(x, y + rng.uniform(-40, 40)) for x in range(-20, 1100, 270)]
        return land.hill(rng, crest, y + 440, ground) + "".join(
            at(x + rng.uniform(-60, 60), y + 200, plants.tree(rng, 200, leaves, BARK)) for x in (110, 910))
    return Piece(y - 60, y + 440, draw)


def _stretch(ground, leaves):
    return lambda: [_terrace(y, ground, leaves) for y in (-50, 290, 630)]


STRETCHES = [_stretch(ground, leaves) for ground, leaves, count in
             ((SAND, LEAVES, 2), (GRASS, DEEP_LEAVES, 3), (GRASS, LEAVES, 3), (SNOW, SNOW, 3), (GRASS, BLOSSOM, 3),
              (LAVENDER, BLOSSOM, 2)) for _ in range(count)]


def pictures():
    for index in range(len(STRETCHES)):
        yield Picture(f"map_back{index}", SIDE, SIDE, window(STRETCHES, index))
