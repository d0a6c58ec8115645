"""What the three guardians share: their moods, their faces' box, and the stone, eyes and mouths they are made of.

A guardian fills three cells by three. Each kind has a skeleton of its own, whose parts are drawn round their own
joints, the limbs as the right-hand ones; data/clips/guardians.xml moves them.
"""

import math
import random
from typing import NamedTuple

from ..kit.material import Material, solid
from ..kit.picture import Picture
from ..kit.svg import (LIGHT, alpha, at, between, circle, clip, ellipse, glow, line, linear, path, polygon, ramp,
                       rounded, straight)

ATLAS = "boss"
MOODS = ("calm", "blink", "roar", "hurt", "beaten")
INK = "#1c0a2c"
TOOTH = Material("#ffffff", "#fff6dc", "#d8bc98", INK)

# A face's width, height, and where the joint lies in it.
FACE = (300, 250, 150, 90)


class Colouring(NamedTuple):
    """`hide` covers the body, `accent` is its crystals, petals or flames, and `trim` its moss, bark or horn."""

    hide: Material
    accent: Material
    trim: Material


def guardian(kind, colourings, parts, face):
    """The pictures of one guardian: for each colouring its `parts`, each a name and its (drawing, box), and a face
    for each mood. A box is a width, a height, and where the joint lies in it."""
    def picture(name, box, body):
        width, height, x, y = box
        return Picture(name, width, height, at(x, y, body), ATLAS)

    for number, colouring in enumerate(colourings):
        for part, (draw, box) in parts.items():
            yield picture(f"boss_{kind}{number}_{part}", box, draw(colouring))
    for mood in MOODS:
        yield picture(f"boss_{kind}_{mood}", FACE, face(mood))


def boulder(corners, rock, detail=""):
    """A hewn stone with the clockwise `corners`: a flat face, chamfers lit by their angle, and pits."""
    middle = tuple(sum(corner[axis] for corner in corners) / len(corners) - 9 for axis in (0, 1))
    face = [between(middle, corner, 0.74) for corner in corners]
    chamfers = ""
    for i, end in enumerate(corners):
        start = corners[i - 1]
        facing = math.cos(math.atan2(start[0] - end[0], end[1] - start[1]) - LIGHT)
        colour = ramp((rock.dark, rock.body, rock.light), 0.48 + 0.5 * facing)
        chamfers += polygon((start, end, face[i], face[i - 1]), colour, colour, 1)
    rng = random.Random(str(corners))
    pits = "".join(ellipse(*between(middle, corner, rng.uniform(0.3, 0.65)), rng.uniform(3, 7), rng.uniform(2, 4),
                           alpha(rock.rim, 0.22)) for corner in corners)
    top = path(straight(face), linear(ramp(rock[:3], 0.25), ramp(rock[:3], 0.62), end=(0.5, 1)),
               alpha(rock.light, 0.5), 2)
    return solid(rounded(corners, 13), rock, 6, 5, detail=chamfers + top + pits + detail)


def vein(data, light, width=7):
    """A crack or a rune through which `light` shines."""
    return (line(data, alpha(light.body, 0.25), width * 3.2) + line(data, light.rim, width + 4)
            + line(data, light.body, width) + line(data, light.light, width * 0.45))


def eyes(mood, outline, x, iris, slit=False):
    """A pair of eyes, `x` either side of the origin; `outline` is the right one, about 70 across."""
    def eye(side):
        if mood == "blink":
            return line("M-30 8Q0 20 32 2", INK, 11)
        if mood == "hurt":
            return line("M28-18L-26 6L28 20", INK, 13)
        if mood == "beaten":
            return line("M-20-16L20 22M20-16L-20 22", INK, 13)
        size = 0.62 if mood == "roar" else 1
        pupil = (circle(0, 0, 20, iris.round(), iris.rim, 3)
                 + ellipse(0, 0, 5.5 if slit else 10, 16 if slit else 10, INK)
                 + circle(-7 * side, -7, 5.5, "#fff"))
        white = path(outline, linear("#e8b860", (0.45, "#fff8d0"), "#fff"))
        return line(outline, INK, 13) + white + clip(outline, at(-5, 5, pupil, size))

    return "".join(at(side * x, 0, eye(side), (side, 1)) for side in (-1, 1))


def maw(outline, teeth, throat, depth):
    """An open mouth. `teeth` are (x, y of the root, length), and a negative length grows upwards."""
    def tooth(x, y, length):
        half = min(17, abs(length) * 0.42)
        return solid(f"M{x - half} {y}Q{x - half} {y + length * 0.6} {x} {y + length}"
                     f"Q{x + half} {y + length * 0.6} {x + half} {y}Z", TOOTH, 2.5, 3)

    inside = glow(0, depth, 84, throat) + "".join(tooth(side * x, y, length) for x, y, length in teeth
                                                  for side in (-1, 1))
    return path(outline, "#3c0a30") + clip(outline, inside) + line(outline, INK, 8)
