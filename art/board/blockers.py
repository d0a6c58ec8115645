"""What is laid over a gem: vines, and the two families of blockers in their two skins and five layers.

The gem stays in sight under all of them. Ice and honey carry one badge for each layer; thorns and nets gain a strand.
"""

import math
import random

from ..kit.material import EMBER, LEAF, Material, shine, solid
from ..kit.svg import (alpha, at, between, circle, clip, group, heading, inner_edge, line, linear, path, polygon,
                       radial, ring, rounded, smooth, sparkle, straight)
from .canvas import centred
from .ground import CHIPPED_SHEET, FROST_LINE, ice_sheen
from .materials import DARK_WOOD, HONEY, ICE, ROPE, crack, leaf, rivet, rod, square

LAYERS = range(1, 6)
BARK = Material("#b07444", "#844828", "#58281c", "#280c1c")
CORK = Material("#ff9470", "#f45840", "#c02c30", "#601020")


def _wavy(start, end, sway, phase, steps=8):
    """Points that wind about the line from `start` to `end`."""
    length = math.dist(start, end)
    across = ((start[1] - end[1]) / length, (end[0] - start[0]) / length)
    swings = [sway * math.sin(phase + step * math.pi / 2) for step in range(steps + 1)]
    return [
        tuple(between(start, end, step / steps)[k] + across[k] * swing for k in (0, 1))
        for step, swing in enumerate(swings)
    ]


def vine(start, end):
    """Two stems twisted round each other, with leaves near their ends."""
    stems = (rod(smooth(_wavy(start, end, 7, math.pi), closed=False), 10, DARK_WOOD)
             + rod(smooth(_wavy(start, end, 7, 0), closed=False), 14, LEAF))
    leaves = "".join(leaf(*between(start, end, share), heading(start, end) + turn, size)
                     for share, turn, size in ((0.08, 52, 0.8), (0.14, -62, 0.66), (0.92, 232, 0.8), (0.86, 118, 0.66)))
    return leaves + stems


def blossom(x, y):
    petals = "".join(circle(px, py, 11, radial("#ffd0e4", "#fff"), "#a03868", 2.5) for px, py in ring(5, 13))
    return at(x, y, petals + rivet(0, 0, 7, HONEY))


def vines(layers):
    strands = (((-94, 94), (94, -94)), ((-94, -94), (94, 94)), ((-102, 0), (102, 0)))
    return "".join(vine(*strand) for strand in strands[:layers]) + (blossom(0, 0) if layers == 3 else "")


def _badges(layers, badge):
    return "".join(at((i - (layers - 1) / 2) * 39, 82, badge) for i in range(layers))


def ice_block(layers):
    """Each layer frosts the gem over further; the last is a thin sheet that has lost its corners."""
    edge = 8 + 5 * layers
    outer, inner = (straight(CHIPPED_SHEET) if layers == 1 else square(108, 18)), square(108 - edge, 10)
    far, near = 108, 108 - edge
    bevels = "".join(at(0, 0, polygon(((-far, -far), (far, -far), (near, -near), (-near, -near)), colour), turn=turn)
                     for turn, colour in ((0, ICE.highlight), (90, ICE.body), (180, ICE.dark), (270, ICE.light)))
    frost = path(outer, radial(alpha(ICE.body, 0.14 * (layers - 1)), alpha(ICE.light, 0.16 + 0.16 * layers),
                               radius=0.6))
    cracks = "".join(crack(x, y, turn, 92, FROST_LINE, seed, 4) for seed, (x, y, turn) in
                     enumerate(((100, -70, 150), (-104, 30, -20), (-50, -104, 70), (104, 50, 190))[:5 - layers]))
    icicle = polygon(((-12, 0), (12, 0), (0, 30)), linear("#fff", ICE.body), alpha(ICE.rim, 0.5), 2)
    icicles = "".join(at(x, -near - 2, icicle, (1, length * layers / 28))
                      for x, length in ((-56, 8), (-32, 5), (30, 4), (54, 7)) if layers > 2)
    badge = solid(rounded([(0, -22), (16, 0), (0, 22), (-16, 0)], 3),
                  Material("#a0e4ff", "#48a8f8", "#2c74e0", "#1c3c98"), rim=2.5, bevel=3)
    rim = line(inner, "#fffd", 2.5) if layers > 1 else ""
    return (frost + clip(outer, ice_sheen(0.3), icicles, group(bevels, opacity=0.9), cracks) + rim
            + line(outer, ICE.rim, 5) + _badges(layers, badge) + sparkle(-near, -near, 22))


def honey(layers):
    outer = smooth([(-96, -98), (0, -107), (96, -98), (106, 0), (98, 97), (0, 107), (-98, 97), (-106, 0)], tension=0.75)
    # Thin and clear at the last layer, thick enough to hide the gem at the fifth.
    body = path(outer, radial(alpha(HONEY.light, 0.13 * (layers - 1)), alpha(HONEY.body, 0.1 + 0.14 * layers),
                              HONEY.body, radius=1 - 0.1 * layers))
    top, drips = -104 + 9 * layers, "M-114-114"
    for x, length in ((-82, 0.9), (-42, 0.4), (0, 0.15), (42, 0.55), (82, 1.1)):
        tip = top + length * (14 + 13 * layers)
        drips += f"L{x - 21} {top}q10 0 10 8V{tip + 8:.0f}a11 12 0 0 0 22 0V{top + 8}q0-8 10-8"
    syrup = solid(drips + "L114-114Z", HONEY._replace(rim=HONEY.dark), rim=2)
    bubbles = "".join(circle(x, y, size, "#fff3", HONEY.highlight, 2) for x, y, size in
                      ((78, 40, 8), (-80, 44, 6), (62, 56, 4), (-66, 22, 9), (84, 16, 4))[:layers])
    badge = solid(rounded(ring(6, 20), 3), HONEY, rim=2.5, bevel=3)
    return (body + inner_edge(outer, HONEY.light, -7, -9, 2, 0.9) + clip(outer, syrup) + bubbles
            + line(outer, HONEY.rim, 6) + shine(-62, -88, 26, 7, -10) + shine(-90, -52, 12, 4, -80)
            + _badges(layers, badge))


def thorn_branch(start, end, seed):
    rng = random.Random(seed)
    points = _wavy(start, end, 6, rng.uniform(0, 6), steps=7)
    thorn = path("M-8 0Q-2-12 5-27Q5-10 9 0Z", linear("#ffe0b0", BARK.body), BARK.rim, 3)
    thorns = "".join(at(x, y, thorn, rng.uniform(0.8, 1.05), heading(start, end) + 180 * (i % 2))
                     for i, (x, y) in enumerate(points[1:-1]))
    return thorns + rod(smooth(points, closed=False), 17, BARK)


def thorns(layers):
    strands = (((-98, 62), (98, 30)), ((-98, -36), (98, -66)), ((-70, -98), (-52, 98)), ((54, -98), (72, 98)),
               ((-92, -90), (92, 92)))
    autumn = EMBER
    return "".join(leaf(*between(*strand, 0.2), heading(*strand) - 50, 0.75, autumn) + thorn_branch(*strand, seed)
                   for seed, strand in enumerate(strands[:layers]))


def rope(data, width):
    return (rod(data, width, ROPE)
            + line(data, alpha(ROPE.rim, 0.4), width, stroke_dasharray="2.5 8", stroke_linecap="butt"))


def net(layers):
    """The mesh grows finer, and carries one float for each layer."""
    pitch = 200 / (1, 1.5, 2, 2.5, 3)[layers - 1]
    offsets = [(i + 0.5 * (layers == 1)) * pitch for i in range(-3, 4)]
    strands = "".join(
        rope("".join(f"M{offset - 120:.0f} {-120 * side}l240 {240 * side}" for offset in offsets), 7)
        for side in (1, -1))
    frame = square(100, 22)
    knots = "".join(rivet(x, y, 11, ROPE) for x in (-94, 94) for y in (-94, 94))
    badge = rivet(0, 14, 15, CORK) + line("M-13 14H13", "#fff", 6, stroke_linecap="butt")
    return (path(frame, alpha("#1c0a44", 0.04 * layers)) + clip(frame, strands) + rope(frame, 8 + layers) + knots
            + _badges(layers, badge))


def pictures():
    for layers in (1, 2, 3):
        yield centred(f"over_{12 + layers}", vines(layers))
    for atlas, first_code, skins in (("blockers_a", 120, (ice_block, honey)), ("blockers_b", 130, (thorns, net))):
        for skin, draw in enumerate(skins):
            for layers in LAYERS:
                yield centred(f"block_{skin}_{first_code + layers - 1}", draw(layers), atlas=atlas)
