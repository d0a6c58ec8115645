"""The boxes that board pictures are drawn in."""

from ..kit.picture import Picture
from ..kit.svg import at

CELL = 228
HALF = CELL // 2
GEMS = "gems"
ALWAYS_LOADED = "interface_template_b"


def centred(name, body, width=CELL, height=None, atlas=GEMS):
    """A picture of `body`, which is drawn round the origin. It is square unless it is given a height."""
    height = height or width
    return Picture(name, width, height, at(width / 2, height / 2, body), atlas)
