"""The road that winds under the level buttons of the maps: flat pieces laid along it, and a pad under each button.

The maps lay the pieces themselves, a little turned and scaled, so each piece is drawn flat and lit from the upper
left with a soft shadow all round it: turned a few degrees, it still looks lit from the same side. Each kind of
land has its own material: sandstone on the shore, mossy stone in the jungle and on the downs, planks over water,
slabs dusted with snow on the peaks, and the cave's dark planks between its ledges.
"""

import random

from ..kit.material import Material, box, oval, solid
from ..kit.svg import alpha, at, blob, circle, clip, contact_shadow, ellipse, line, linear, path, smooth
from .sheets import MAP_SHEET, centred

STONE_SIZE = (120, 92)
PAD_SIZE = (250, 136)
VARIANTS = 3

SANDSTONE = Material("#fff0c4", "#f2c886", "#cf8e5c", "#7a3c3c")
MOSSY = Material("#e8eef4", "#b4bcd0", "#7c80a8", "#2e2c5c")
PLANK = Material("#ffd088", "#d88c48", "#9c5428", "#4a1e14")
FROSTED = Material("#ffffff", "#d4dcf4", "#98a4dc", "#3a3c84")
CAVE_PLANK = Material("#f4b070", "#b86c38", "#7c3c20", "#2c0c14")
MOSS = ("#2c7c40", "#5cb848", "#b4e45c")
SNOWCAP = ("#ffffff", "#eef2ff", "#b8c4f0")


def _slab(rng, material, radius_x, radius_y, detail=""):
    outline = smooth(blob(rng, radius_x, radius_y, 9, 0.12))
    return (contact_shadow(3, radius_y * 0.45, radius_x * 1.22, radius_y * 1.05, 0.5)
            + solid(outline, material, 3, 5, linear(material.light, material.body, material.dark,
                                                     start=(0.2, 0), end=(0.8, 1)), detail))


def _moss(rng, radius_x, radius_y):
    """Tufts on the shaded lower rim of a stone."""
    tufts = ""
    for _ in range(3):
        x = rng.uniform(-0.6, 0.6) * radius_x
        y = radius_y * rng.uniform(0.35, 0.7)
        tufts += ellipse(x, y, radius_x * rng.uniform(0.2, 0.32), radius_y * 0.28, linear(*MOSS[::-1]))
    return tufts


def _snowcap(rng, radius_x, radius_y):
    cap = smooth([(x * 0.9, y * 0.8 - radius_y * 0.12) for x, y in blob(rng, radius_x, radius_y * 0.8, 9, 0.1)])
    return path(cap, linear(*SNOWCAP)) + ellipse(-radius_x * 0.3, -radius_y * 0.35, radius_x * 0.28,
                                                   radius_y * 0.16, alpha("#fff", 0.9))


def _grain(rng, radius_x, radius_y, colour):
    """A few cracks and pits in the stone."""
    marks = ""
    for _ in range(2):
        x, y = rng.uniform(-0.5, 0.5) * radius_x, rng.uniform(-0.4, 0.3) * radius_y
        marks += line(f"M{x} {y}l{radius_x * 0.18} {radius_y * 0.1}l{radius_x * 0.14} {-radius_y * 0.16}",
                      alpha(colour, 0.35), 1.8)
    return marks + circle(rng.uniform(-0.4, 0.4) * radius_x, rng.uniform(0, 0.3) * radius_y, 2.5,
                          alpha(colour, 0.4))


def _boards(rng, material, width, height, count):
    """Boards side by side, each with its grain and two nails, over one soft shadow."""
    body = contact_shadow(3, height * 0.42, width * 0.62, height * 0.62, 0.5)
    board = width / count
    for index in range(count):
        x = -width / 2 + index * board
        sag = rng.uniform(-3, 3)
        outline = box(x + 1.5, -height / 2 + sag, board - 3, height, 5)
        grain = "".join(line(f"M{x + board * share} {-height / 2 + sag + 6}v{height - 12}",
                             alpha(material.dark, 0.5), 1.6) for share in (0.35, 0.68))
        nails = circle(x + board / 2, -height / 2 + sag + 8, 2.6, material.rim) + circle(
            x + board / 2, height / 2 + sag - 8, 2.6, material.rim)
        body += solid(outline, material, 2.5, 4, detail=grain) + nails
    return body


def _stone(kind, variant):
    rng = random.Random(f"road {kind} {variant}")
    radius_x, radius_y = 44 - 4 * variant, 30 + 2 * variant
    if kind == "sand":
        return _slab(rng, SANDSTONE, radius_x, radius_y, _grain(rng, radius_x, radius_y, SANDSTONE.rim))
    if kind == "stone":
        return _slab(rng, MOSSY, radius_x, radius_y, _grain(rng, radius_x, radius_y, MOSSY.rim)
                     + _moss(rng, radius_x, radius_y))
    if kind == "snow":
        return _slab(rng, FROSTED, radius_x, radius_y, _snowcap(rng, radius_x, radius_y))
    material = PLANK if kind == "plank" else CAVE_PLANK
    return _boards(rng, material, 84 - 6 * variant, 56, 3)


def _pad(kind):
    """The wide flat stone that a level button stands on."""
    rng = random.Random(f"pad {kind}")
    if kind == "plank":
        material = PLANK
        deck = ellipse(0, 0, 102, 47, "#000")
        return (contact_shadow(4, 12, 116, 58, 0.55) + line(oval(0, 0, 102, 47), material.rim, 7)
                + clip(deck, _boards(rng, material, 204, 98, 6)))
    material = {"sand": SANDSTONE, "stone": MOSSY, "snow": FROSTED}[kind]
    detail = _grain(rng, 96, 42, material.rim)
    if kind == "snow":
        detail += _snowcap(rng, 90, 38)
    return _slab(rng, material, 100, 46, detail)


KINDS = ("sand", "stone", "plank", "snow", "cave")


def pictures():
    for kind in KINDS:
        for variant in range(VARIANTS):
            yield centred(f"map_road_{kind}{variant}", *STONE_SIZE, at(0, 0, _stone(kind, variant)), MAP_SHEET)
        if kind != "cave":  # Its chests stand on ledges of the cave's own.
            yield centred(f"map_road_{kind}_pad", *PAD_SIZE, at(0, -4, _pad(kind)), MAP_SHEET)
