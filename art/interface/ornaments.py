"""The jeweller's work on frames and badges: set stones, studs, leaves, scrolls and lettering."""

from ..kit.material import GOLD, LEAF, oval, plump, shine, solid, tube
from ..kit.svg import (alpha, at, circle, element, glow, line, mix, path, polar, polygon, ring, rounded, sparkle,
                       straight)


def cabochon(radius, stone):
    """A polished stone in a gold collet."""
    return (solid(oval(0, 0, radius * 1.32), GOLD, max(2.5, radius * 0.14), radius * 0.16)
            + circle(0, 0, radius, stone.round(), stone.rim, radius * 0.16)
            + glow(radius * 0.25, radius * 0.45, radius * 0.6, stone.light, 0.9)
            + shine(-radius * 0.3, -radius * 0.42, radius * 0.42, radius * 0.24))


def stud(x, y, radius, metal=GOLD):
    return (circle(x, y, radius, metal.round(), metal.rim, radius * 0.35)
            + circle(x - radius * 0.3, y - radius * 0.35, radius * 0.28, "#fff"))


def crystal(height, stone, girth=0.22):
    """A pointed prism that grows upwards from the origin."""
    half, shoulder, tip = height * girth, -height * 0.72, (0, -height)
    left, right = [(-half * 0.7, 0), (-half, shoulder)], [(half, shoulder), (half * 0.7, 0)]
    ridges = [(-half * 0.3, shoulder + half * 0.25), (half * 0.42, shoulder + half * 0.25)]
    feet = [(-half * 0.2, half * 0.2), (half * 0.3, half * 0.2)]
    outline = straight([*left, tip, *right, *feet[::-1]])
    facets = ((outline, stone.body),
              (straight([*left, ridges[0], feet[0]]), mix(stone.light, stone.body, 0.35)),
              (straight([ridges[1], *right, feet[1]]), stone.dark),
              (straight([left[1], tip, ridges[0]]), mix(stone.light, "#fff", 0.6)),
              (straight([ridges[0], tip, ridges[1]]), stone.light))
    return (line(outline, stone.rim, max(5, height * 0.06)) + "".join(path(*facet) for facet in facets)
            + line(straight([feet[0], ridges[0], tip], False), "#ffffffb0", max(1.5, height * 0.015)))


def crystal_cluster(height, stone):
    return (at(-height * 0.14, 0, crystal(height * 0.68, stone), 1, -32)
            + at(height * 0.14, 0, crystal(height * 0.6, stone), 1, 34) + crystal(height, stone))


def leaf(length, material=LEAF):
    """A leaf that points right from the origin."""
    veins = line("M4 0Q50-6 86 0M30-2l16-14M52-3l14-11M34-2l14 14M56-2l12 10", alpha(material.rim, 0.45), 3)
    return at(0, 0, solid("M0 0C20-38 70-34 100 0C70 28 22 32 0 0Z", material, 4.5, 5, detail=veins), length / 100)


def curl(length, width=9):
    """A golden tendril that runs right from the origin and rolls up."""
    data = "M0 0C30 10 62 12 84 2C106-10 100-38 80-36C64-34 64-14 78-16"
    return at(0, 0, tube(data, GOLD, width * 100 / length, 3.5 * 100 / length), length / 100)


def rosette(radius, points, depth=0.86):
    """Path data of a seal with a toothed edge."""
    return rounded(ring(points * 2, radius, inner=radius * depth), radius * 0.06)


def rays(radius, count, paint, share=0.5, phase=0):
    """Wedges of light round the origin; `share` of the circle is lit."""
    step = 360 / count
    edges = ((phase + step * (i - share / 2), phase + step * (i + share / 2)) for i in range(count))
    return "".join(polygon([(0, 0), polar(radius, start), polar(radius, end)], paint) for start, end in edges)


def sparkles(*places):
    """Glints, each given as x, y and size."""
    return "".join(sparkle(*place) for place in places)


def lettering(text, size, fill, rim=None, rim_width=0):
    """`text` in the game's typeface, centred on the origin's x with its baseline there."""
    def layer(**paint):
        return element("text", text, font_family="'Lobster Two'", font_weight="bold", font_size=size,
                       text_anchor="middle", stroke_linejoin="round", **paint)

    return (layer(fill=rim, stroke=rim, stroke_width=rim_width * 2) if rim else "") + layer(fill=fill)


def medallion(radius, face, detail=""):
    """A disc of enamel in a studded gold ring."""
    studs = "".join(circle(x, y, radius * 0.028, GOLD.light, GOLD.dark, radius * 0.014)
                    for x, y in ring(16, radius * 0.905))
    return (solid(oval(0, 0, radius), GOLD, radius * 0.05, radius * 0.05) + studs
            + plump(oval(0, 0, radius * 0.79), face, radius * 0.03, radius * 0.06, detail))
