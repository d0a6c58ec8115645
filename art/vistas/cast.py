"""The characters, posed for the title picture and the story."""

from ..board.cages import bars, captive
from ..guardians import stone
from ..kit.lumi import SUNNY, lumi
from ..kit.svg import at, contact_shadow, glow, line, mirrored
from .paint.brush import as_light

FEET = 122


def figure(x, y, scale, pose, coat=SUNNY, lean=0, jump=0):
    """A Lumi in its own glow, on the ground at `x`, `y` or `jump` above it; a negative `scale` turns it round."""
    size = abs(scale)
    creature = as_light(glow(0, -10, 260, coat.fur.body, 0.5)) + lumi(pose, coat, halo=False)
    return (contact_shadow(x + 8 * size, y, 140 * size, 30 * size, 0.35 if jump else 0.6)
            + at(x, y - FEET * size - jump, creature, (scale, size), lean))


def prisoner(coat, chain=0):
    """A caged Lumi round the origin, which hangs by `chain` links."""
    links = "".join(f"M0 {-112 - 26 * link}v-14" for link in range(chain))
    return (line(links, "#281848", 17) + line(links, "#9890c0", 8) + glow(0, 0, 190, coat.fur.body, 0.5)
            + captive(coat) + bars(3))


def giant(mood, arms=(0, 0), frown=14, nod=0):
    """The stone giant, jointed as in his clips: his feet stand at y = 325. `arms` are raised by so many degrees."""
    colours = stone.COLOURINGS[0]
    crest = "".join(at(turn * 1.6, abs(turn) * 0.5 - 100, stone.crest(colours), 1.04 - abs(turn) / 400, turn * 0.85)
                    for turn in (-62, 62, -40, 40, -17, 17))
    legs = mirrored(at(104, 199, stone.leg(colours)))
    limbs = "".join(at(side * 178, -60, stone.upper(colours) + at(70, 112, stone.fist(colours), 1, -turn * 0.25),
                       (side, 1), -turn)
                    for side, turn in zip((-1, 1), arms))
    head = stone.head(colours) + at(0, -20, stone.face(mood)) + mirrored(at(0, -60, stone.brow(colours), 1, 6 - frown))
    return crest + legs + at(0, 80, stone.torso(colours)) + limbs + at(0, -160, head, 0.9, nod)
