"""The sixteen pictures of the main map, from the shore up."""

from ...kit.picture import Picture
from ..paint.brush import SIDE
from . import lowlands, midlands, uplands
from .world import LIE_SHRINK, lie_of_land, window

STRETCHES = lowlands.STRETCHES + midlands.STRETCHES + uplands.STRETCHES


def pictures():
    for index in range(len(STRETCHES)):
        yield Picture(f"map_back{index}", SIDE, SIDE, window(STRETCHES, index))
        yield Picture(f"map_land{index}", SIDE // LIE_SHRINK, SIDE // LIE_SHRINK, lie_of_land(STRETCHES, index),
                      transparent=True)
