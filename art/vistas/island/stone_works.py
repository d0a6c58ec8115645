"""What an older people left in stone. Each stands on the origin."""

from ...guardians import stone
from ...kit.lumi import CALM, CHEERING, Coat, lumi
from ...kit.material import AQUA, GOLD, RUBY, Material, tube
from ...kit.svg import (alpha, at, circle, clip, contact_shadow, glow, line, linear, mirrored, path, polygon, ramp,
                        rect, ring)
from ..paint import land, landmarks, plants, water
from ..paint.brush import planted
from ..paint.tones import FALLS, LEAVES, MARBLE

CARVED = Coat(Material(MARBLE[3], MARBLE[2], MARBLE[1], MARBLE[0]), MARBLE[1], MARBLE[0])
FACING = linear(MARBLE[3], MARBLE[2], ramp(MARBLE, 0.45), end=(1, 0.6))


def _masonry(rng, outline, area, course):
    """The shape `outline`, laid in blocks `course` high over `area`: left, top, right, bottom."""
    left, top, right, bottom = area
    blocks = "".join(rect(x - row % 2 * course, y, course * 2, course, course * 0.15,
                          ramp(MARBLE, rng.uniform(0.66, 0.98) - 0.25 * (x - left) / (right - left)),
                          alpha(MARBLE[0], 0.4), course * 0.07)
                     for row, y in enumerate(range(top, bottom, course))
                     for x in range(left, right + course, course * 2))
    return clip(outline, blocks) + line(outline, alpha(MARBLE[0], 0.8), course * 0.1)


def _ivy(rng, leaf, *places):
    return planted(lambda length: plants.vine(rng, length, LEAVES, leaf)
                   + plants.foliage(rng, 0, 0, leaf * 2.2, LEAVES, leaf * 0.8, 0.1), *places)


def ruined_pillars(rng, size):
    girth = size * 0.2
    return (contact_shadow(size * 0.1, 0, size * 0.8, size * 0.14)
            + at(0, -size * 0.06, landmarks.column(rng, size, girth, MARBLE))
            + planted(lambda height: landmarks.column(rng, height, girth, MARBLE, broken=True),
                      (-size * 0.4, 0, size * 0.45, -5), (size * 0.42, 0, size * 0.7, 4))
            + _ivy(rng, girth * 0.3, (-girth * 0.3, -size * 1.08, size * 0.55))
            + at(size * 0.18, size * 0.08, land.rock(rng, girth * 0.7, MARBLE)))


def overgrown_arch(rng, size):
    return contact_shadow(size * 0.06, 0, size * 0.56, size * 0.1) + landmarks.archway(rng, size, MARBLE, LEAVES)


def giant_head(rng, size):
    """The head of an elder giant, asleep and sunk to its chin in the undergrowth."""
    colours = stone.COLOURINGS[2]
    features = "M34-18Q62 8 92-18M0 92Q40 96 66 78"
    asleep = mirrored(at(0, 4, line(features, colours.hide.light, 8)) + line(features, colours.hide.rim, 8)
                      + at(66, -62, stone.brow(colours), 0.9, 12))
    head = stone.head(colours) + asleep
    growth = planted(lambda radius: plants.bush(rng, radius, LEAVES, 11), (-130, 8, 52), (120, 8, 46), (-40, 22, 30),
                     (50, 22, 26))
    return at(0, 0, contact_shadow(20, 10, 220, 50) + at(0, -124, head, 1, -8) + growth
              + _ivy(rng, 12, (-122, -214, 130), (84, -246, 90)), size / 320)


def statue(rng, size):
    """A cheering Lumi in marble."""
    pedestal = (_masonry(rng, "M-24 0V-26H24V0Z", (-24, -26, 24, 0), 9)
                + rect(-29, -31, 58, 7, 2, FACING, MARBLE[0], 0.8) + rect(-30, -4, 60, 8, 2, FACING, MARBLE[0], 0.8)
                + glow(0, -14, 16, AQUA.body) + at(0, -7, landmarks.shard(14, AQUA, 0.3)))
    return at(0, 0, contact_shadow(8, 3, 50, 11) + pedestal + at(0, -60, lumi(CHEERING, CARVED, halo=False), 0.25)
              + _ivy(rng, 3.4, (-26, -29, 24)), size / 100)


def aqueduct(rng, size):
    """Three arches, whose channel breaks off above the origin and runs back to the left."""
    arches = "".join(f"H{x}V-52a17 17 0 0 0-34 0V0" for x in (-14, -64, -114))
    outline = f"M-164 0V-100H4l-5 9l4 8l-5 8V0{arches}Z"
    rings = "".join(f"M{x + 3}-52a20 20 0 0 0-40 0" for x in (-14, -64, -114))
    return at(0, 0, at(5, -2, path(outline, ramp(MARBLE, 0.15))) + _masonry(rng, outline, (-164, -100, 6, 0), 7)
              + line(rings, MARBLE[3], 6, stroke_dasharray="5 1", stroke_linecap="butt")
              + rect(-164, -106, 168, 5, 2, "#78d8f4") + rect(-164, -102, 168, 5, 1, FACING, MARBLE[0], 0.6)
              + "".join(line(f"M{x} 0q12 4 27 0", "#ffffffd0", 2) for x in (-168, -118, -68, -18))
              + _ivy(rng, 4, (-56, -98, 46), (-108, -99, 30), (-20, -98, 20)), size / 100)


def temple(rng, size):
    """Three steps of masonry, a stair, and a shrine under a golden dome."""
    tiers = "".join(_masonry(rng, f"M{-half} {y}l3-16H{half - 3}l3 16Z", (-half, y - 16, half, y), 4)
                    + rect(-half + 1, y - 18, half * 2 - 2, 3, 1, FACING, MARBLE[0], 0.4)
                    for half, y in ((34, -34), (46, -17), (58, 0)))
    stair = (polygon([(-16, 3), (-9, -52), (9, -52), (16, 3)], FACING)
             + line("".join(f"M{-15 + i * 0.45} {1 - i * 3.6}H{15 - i * 0.45}" for i in range(15)),
                    alpha(MARBLE[0], 0.45), 1.3)
             + line("M-16 3L-9-52M16 3L9-52", MARBLE[0], 3.6) + line("M-16 3L-9-52M16 3L9-52", MARBLE[3], 2.6))
    pillars = "".join(at(x, -52, landmarks.column(rng, 110, 24, MARBLE), 0.25) for x in (-22, -12, 12, 22))
    shrine = (rect(-22, -80, 44, 28, 0, MARBLE[0]) + at(0, -53, landmarks.crystals(22, AQUA)) + pillars
              + path("M-22-84C-24-104-6-104 0-114C6-104 24-104 22-84Z", GOLD.round(), GOLD.rim, 0.7)
              + line("M-11-84Q-12-102 0-113Q12-102 11-84M0-84V-113", alpha(GOLD.rim, 0.35), 0.6)
              + rect(-28, -86, 56, 6, 1.5, FACING, MARBLE[0], 0.6) + circle(0, -116, 2.6, AQUA.round(), AQUA.rim, 0.5))
    return at(0, 0, contact_shadow(10, 1, 82, 14) + tiers + stair + shrine
              + _ivy(rng, 2.6, (-42, -34, 22), (30, -51, 18), (50, -17, 14), (-26, -85, 22)), size / 100)


def sundial(rng, size):
    hours = "".join("M{:.0f} {:.0f}L{:.0f} {:.0f}".format(x, y * 0.24, x * 0.8, y * 0.19) for x, y in ring(12, 52))
    return at(0, -size * 0.24, landmarks.plinth(60, MARBLE) + line(hours, GOLD.dark, 2.4)
              + polygon([(-8, 0), (40, 7), (10, -3)], alpha(MARBLE[0], 0.5))
              + path("M-16 2L14-50Q8-20 20 2Z", GOLD.round(), GOLD.rim, 1.4)
              + _ivy(rng, 6, (-62, 12, 18), (70, 20, 14)), size / 100)


def snow_lumi(size):
    """A likeness in snow, with a scarf."""
    snow = Coat(Material("#ffffff", "#f0f4ff", "#a8b8f0", "#5c68c4"), "#c4d4fc", "#38b8f8")
    scarf = tube("M-104 62Q0 112 104 62M62 84l18 52", RUBY, 22)
    likeness = at(0, -116, lumi(CALM, snow, halo=False) + scarf)
    return at(0, 0, contact_shadow(20, 0, 170, 40, 0.35) + likeness, size / 330)


def spill(rng, size):
    """The water that pours from the aqueduct's broken end, down to the origin."""
    return water.waterfall(rng, 0, -size, 0, size * 0.12, FALLS)
