"""Cut gems, centred on the origin and about 100 units in radius.

A gem is an outline and a ramp of colours from its deepest shadow to its brightest light. Facets that face the light
are bright, and the light that passes through the stone glows on the far side.
"""

import math
from functools import cache

from .svg import (LIGHT, alpha, at, between, clip, drop_shadow, ellipse, glow, inner_edge, line, linear, moved, path,
                  polygon, ramp, ring, rounded, sparkle, straight, symmetric)

RED, YELLOW, GREEN, BLUE, ORANGE, CYAN, MAGENTA = COLOURS = range(1, 8)

RAMPS = {
    RED: ("#4a0428", "#96062e", "#dc1230", "#ff3838", "#ff8468", "#ffe0cc"),
    YELLOW: ("#7a3806", "#e89c00", "#ffd40c", "#ffec38", "#fff78c", "#fffff0"),
    GREEN: ("#053c34", "#067c34", "#14b82c", "#52e434", "#b0fa6c", "#f4ffd4"),
    BLUE: ("#120c60", "#1626b8", "#1c54f4", "#3488ff", "#80c4ff", "#e4f8ff"),
    ORANGE: ("#641410", "#c03c06", "#f86c08", "#ff961c", "#ffc868", "#fff4d0"),
    CYAN: ("#083c68", "#0688b0", "#10ccdc", "#4cf2ec", "#acfff4", "#f8ffff"),
    MAGENTA: ("#3c0660", "#8410ac", "#cc1cdc", "#f850ec", "#ffa0f0", "#ffe8fa"),
}


OUTLINES = {
    RED: symmetric([(54, -84), (84, -54), (84, 54), (54, 84)]),
    YELLOW: moved(ring(10, 107, inner=65), dy=8),
    GREEN: symmetric([(0, -99), (82, -50), (82, 50), (0, 99)]),
    BLUE: ring(10, 95, phase=-72),
    ORANGE: symmetric([(17, -90), (100, 56), (84, 84)]),
    CYAN: symmetric([(0, -104), (48, -46), (77, 14), (70, 64), (30, 96)]),
    MAGENTA: symmetric([(0, -56), (32, -85), (72, -80), (98, -42), (86, 12), (0, 96)]),
}

_TABLE_CENTRES = {YELLOW: (0, 4), ORANGE: (0, 20), CYAN: (0, 16), MAGENTA: (0, -10)}


def _facing(start, end):
    """How squarely the clockwise edge from `start` to `end` faces the light, from -1 to 1."""
    return math.cos(math.atan2(start[0] - end[0], end[1] - start[1]) - LIGHT)


def _facet(corners, colours, level):
    paint = linear(ramp(colours, level + 0.07), ramp(colours, level - 0.07), end=(0.7, 1))
    return polygon(corners, paint, paint, 0.8)


def _crown(outline, table, colours):
    """Three facets for each edge: two that lean on its corners and one that hangs from the table."""
    facets = edges = ""
    for i, end in enumerate(outline):
        start, inner_start, inner_end = outline[i - 1], table[i - 1], table[i]
        middle = between(start, end)
        level = 0.46 + 0.31 * _facing(start, end)
        twist = 0.1 * _facing((0, 0), (start[1] - end[1], end[0] - start[0]))
        facets += _facet((start, middle, inner_start), colours, level - 0.05 + twist)
        facets += _facet((middle, end, inner_end), colours, level - 0.05 - twist)
        facets += _facet((inner_start, middle, inner_end), colours, level + 0.11)
        edges += straight((end, inner_end), closed=False)
    return facets + line(edges, alpha(colours[-1], 0.35), 1.4)


def _table(table, centre, colours):
    """The flat top, through which the pavilion's wedges and the gathered light are seen."""
    data = straight(table)
    wedges = "".join(polygon((centre, table[i - 1], between(table[i - 1], corner)), colours[3], opacity=0.35)
                     for i, corner in enumerate(table))
    gloss = path("M-90 22Q-14-22 70-34V-110H-90Z", linear("#ffffffc0", "#ffffff14", end=(0.5, 1)))
    inside = (glow(centre[0] + 16, centre[1] + 26, 76, colours[3])
              + glow(centre[0] + 20, centre[1] + 34, 40, colours[4]) + wedges + at(*centre, gloss))
    return (path(data, linear(ramp(colours, 0.26), ramp(colours, 0.4), ramp(colours, 0.55), end=(0.6, 1)))
            + clip(data, inside) + line(data, linear(colours[5], alpha(colours[4], 0.7), end=(1, 1)), 2.6))


def cut_gem(outline, colours, centre=(0, -3), shadow=True, glint=True):
    """A gem with the clockwise `outline`; its table lies round `centre`."""
    table = [between(centre, corner, 0.56) for corner in outline]
    edge = rounded(outline, 7)
    body = clip(edge, _crown(outline, table, colours), glow(42, 66, 58, colours[3], 0.75))
    rim_lights = (inner_edge(edge, colours[5], 2.5, 3.5, opacity=0.85)
                  + inner_edge(edge, colours[3], -2.5, -3, opacity=0.8))
    corner = min(table, key=lambda point: point[0] * 0.8 + point[1])
    glints = sparkle(*corner, 27) + ellipse(centre[0] + 24, centre[1] + 24, 3.5, 3.5, "#fffc")
    return ((drop_shadow(edge, 3, 10, 4, 0.6) if shadow else "") + path(edge, colours[0], colours[0], 11)
            + body + rim_lights + _table(table, centre, colours) + (glints if glint else ""))


@cache
def gem(colour, shadow=True):
    """The board's gem of `colour`, 1 to 7."""
    return cut_gem(OUTLINES[colour], RAMPS[colour], _TABLE_CENTRES.get(colour, (0, -3)), shadow)


_PRISM_CROWN = (
    (((-56, -72), (-102, -18), (-58, -18)), RED, 0.8), (((-56, -72), (-58, -18), (-22, -72)), YELLOW, 0.92),
    (((-22, -72), (-58, -18), (0, -18)), ORANGE, 0.8), (((-22, -72), (0, -18), (22, -72)), YELLOW, 0.96),
    (((22, -72), (0, -18), (58, -18)), GREEN, 0.8), (((22, -72), (58, -18), (56, -72)), CYAN, 0.88),
    (((56, -72), (58, -18), (102, -18)), BLUE, 0.72))
_PRISM_PAVILION = ((-102, -58, MAGENTA), (-58, -28, RED), (-28, 0, YELLOW), (0, 28, GREEN), (28, 58, CYAN),
                   (58, 102, BLUE))


@cache
def diamond():
    """The rainbow diamond, seen from the side."""
    edge = rounded(symmetric([(56, -72), (102, -18), (0, 98)]), 6)
    crown = "".join(_facet(corners, RAMPS[colour], level) + line(straight(corners), "#fffd", 2)
                    for corners, colour, level in _PRISM_CROWN)
    pavilion = "".join(polygon(((left, -18), (right, -18), (0, 98)), linear(*RAMPS[colour][2:]), "#fffb", 1.8)
                       for left, right, colour in _PRISM_PAVILION)
    sheen = path("M-84 30L10-80H44L-66 50ZM-52 62L60-72H70L-46 70Z", "#fff", opacity=0.4)
    return (drop_shadow(edge, 3, 10, 4, 0.6) + path(edge, "#2c1270", "#2c1270", 13) + clip(edge, crown, pavilion, sheen)
            + line(edge, "#fff", 3.5) + sparkle(-56, -64, 32) + sparkle(44, 22, 18))
