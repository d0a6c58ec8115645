"""The sixteen pictures of the main map, from the shore up."""

from ...kit.picture import Picture
from ..paint.brush import SIDE
from . import lowlands, midlands, uplands
from .world import window

STRETCHES = lowlands.STRETCHES + midlands.STRETCHES + uplands.STRETCHES


def pictures():
    for index in range(len(STRETCHES)):
        yield Picture(f"map_back{index}", SIDE, SIDE, window(STRETCHES, index))
