"""The characters, posed for the title picture and the story."""

from ..kit.lumi import SUNNY, lumi
from ..kit.svg import at, contact_shadow, glow
from .paint.brush import as_light

FEET = 122


def figure(x, y, scale, pose, coat=SUNNY, lean=0, jump=0):
    """A Lumi in its own glow, on the ground at `x`, `y` or `jump` above it; a negative `scale` turns it round."""
    size = abs(scale)
    creature = as_light(glow(0, -10, 260, coat.fur.body, 0.5)) + lumi(pose, coat, halo=False)
    return (contact_shadow(x + 8 * size, y, 140 * size, 30 * size, 0.35 if jump else 0.6)
            + at(x, y - FEET * size - jump, creature, (scale, size), lean))
