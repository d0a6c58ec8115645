"""Everything that grows. Each plant stands on the origin."""

import math

from ...kit.svg import (alpha, at, between, circle, clip, contact_shadow, ellipse, glow, heading, lerp, line, linear,
                        mix, path, polar, radial, ramp, straight)
from .brush import Strokes, arc, dab, height_at, tapered


def foliage(rng, x, y, radius, tones, leaf=10, light=0.0):
    """One round clump of leaves, lit from the upper left."""
    leaves = Strokes(tones)
    for _ in range(int(9 * (radius / leaf) ** 2) + 14):
        turn, reach = rng.uniform(0, 360), math.sqrt(rng.random())
        dx, dy = polar(reach, turn)
        leaves.add(light + 0.46 - dx * 0.2 - dy * 0.4 + rng.uniform(-0.11, 0.11),
                   dab(x + dx * radius * 0.92, y + dy * radius * 0.68, leaf * rng.uniform(0.8, 1.4),
                       90 - dx * 85 + rng.uniform(-35, 35) if dy > -0.6 else turn + rng.uniform(-50, 50), 0.5))
    return ellipse(x, y + leaf * 0.3, radius * 0.92, radius * 0.68,
                   linear(ramp(tones, light + 0.55), ramp(tones, light + 0.05))) + leaves.paint()


def bush(rng, size, tones, leaf=10):
    clumps = ((0.05, -0.62, 0.62), (-0.58, -0.3, 0.52), (0.6, -0.26, 0.5), (0, -0.18, 0.52))
    return "".join(foliage(rng, x * size, y * size, radius * size * rng.uniform(0.9, 1.1), tones, leaf, -x * 0.12)
                   for x, y, radius in clumps)


def limb(start, pull, end, girth, tip, bark):
    """A trunk or a bough, with light along its left side and furrows in its bark."""
    spine = arc(start, pull, end, 14)
    outline = tapered(spine, girth, tip)
    grain = "".join(at(girth * shift, -girth * 0.06,
                       path(tapered(spine, girth * share, tip * share), ramp(bark, light)))
                    for shift, share, light in ((-0.1, 0.7, 0.3), (-0.22, 0.42, 0.58), (-0.33, 0.14, 0.95),
                                                (-0.08, 0.05, 0.1), (0.12, 0.06, 0.05)))
    return path(outline, bark[0]) + clip(outline, grain)


def tree(rng, height, tones, bark, leaf=10):
    """A spreading tree with a crooked trunk."""
    crown = [(x * height + rng.uniform(-0.03, 0.03) * height, y * height, radius * height) for x, y, radius in
             ((0.02, -0.9, 0.2), (-0.22, -0.8, 0.19), (0.26, -0.78, 0.19), (-0.4, -0.62, 0.17), (0.43, -0.6, 0.16),
              (0, -0.7, 0.2), (-0.19, -0.58, 0.14), (0.22, -0.56, 0.13))]
    fork, girth = (0, -height * 0.32), height * 0.09
    boughs = "".join(limb((0, fork[1] * 0.85), (x * 0.2, y * 0.8), (x, y), girth * 0.6, girth * 0.15, bark)
                     for x, y, _ in crown[:5])
    roots = "".join(limb((0, -girth * 1.6), (0, 0), (side * girth * 1.4, girth * 0.15), girth, 1, bark)
                    for side in (-1, 1))
    return (contact_shadow(height * 0.08, 0, height * 0.4, height * 0.06, 0.4) + boughs + roots
            + limb((0, 0), (-girth, fork[1] / 2), fork, girth * 1.15, girth * 0.75, bark)
            + "".join(foliage(rng, x, y, radius, tones, leaf, -x / height * 0.25) for x, y, radius in crown))


def pine(rng, height, tones):
    """A fir; with white at the light end of `tones`, it carries snow."""
    tiers, boughs = max(5, min(11, int(height / 13))), ""
    for tier in range(tiers, 0, -1):
        share = tier / tiers
        top, needles = -height * (1 - (share - 1 / tiers) * 0.78), Strokes(tones, 6)
        for i in range(9):
            across = (i - 4) / 4 + rng.uniform(-0.1, 0.1)
            tip = (across * height * (0.03 + share * 0.24), top
                   + height * (0.12 + share * 0.1) * (1 - across ** 2 * 0.2))
            needles.add(0.42 - across * 0.36 - share * 0.12 + rng.uniform(-0.12, 0.18),
                        dab(0, top, math.dist((0, top), tip), heading((0, top), tip), 0.3 if height < 60 else 0.19,
                            -across * 0.14))
        boughs += needles.paint()
    return line(f"M0 0V{-height * 0.6:.0f}", tones[0], height * 0.04) + boughs


def woods(rng, crest, count, size, draw):
    """`count` of `draw(size)`, each a little different, along the rolling line `crest`."""
    places = sorted((rng.random(), rng.uniform(crest[0][0], crest[-1][0])) for _ in range(count))
    return "".join(at(x, height_at(crest, x) + depth * size * 0.5, draw(size * rng.uniform(0.65, 1.25)))
                   for depth, x in places)


def frond(length, turn, tones, light=0.5, droop=0.35):
    """A feathered leaf that sets out in the direction `turn` and sinks under its weight."""
    end = polar(length, turn)
    spine = arc((0, 0), between((0, 0), end, 0.62), (end[0], end[1] + length * droop), 27)
    leaflets = Strokes(tones, 12)
    for i, (point, following) in enumerate(zip(spine[1:], spine[2:])):
        reach = length * 0.21 * math.sin(lerp(0.7, 2.85, i / 25))
        for side in (-1, 1):
            aim = heading(point, following) + side * lerp(62, 30, i / 25)
            leaflets.add(light + i / 90 - math.sin(math.radians(aim)) * 0.2 - 0.1,
                         dab(*point, reach, aim, 0.2, side * 0.08))
    return leaflets.paint() + path(tapered(spine, length * 0.018, 0.5), ramp(tones, light + 0.3))


def fern(rng, size, tones):
    return "".join(frond(size * rng.uniform(0.8, 1.1), turn + rng.uniform(-6, 6), tones, light, 0.28) for turn, light in
                   ((-98, 0.3), (-72, 0.25), (-124, 0.45), (-48, 0.4), (-146, 0.6), (-26, 0.5)))


def palm(rng, height, tones, bark, lean=0.3, crown=0.45):
    """`lean` and the length of the fronds, `crown`, are shares of its height."""
    top = (height * lean, -height)
    spine = arc((0, 0), (-top[0] * 0.4, -height * 0.6), top, 22)
    trunk = "".join(path(tapered([low, between(low, high, 1.15)], height * (0.062 - i * 0.0013),
                                 height * (0.074 - i * 0.0015)),
                         linear(bark[-1], ramp(bark, 0.5), bark[0], end=(1, 0.25)), alpha(bark[0], 0.5), 1)
                    for i, (low, high) in reversed(list(enumerate(zip(spine, spine[1:])))))
    fronds = "".join(frond(height * crown * rng.uniform(0.9, 1.1), turn, tones, light, 0.42) for turn, light in
                     ((35, 0.15), (140, 0.2), (-75, 0.4), (-112, 0.5), (0, 0.3), (178, 0.45), (-38, 0.55), (-150, 0.7)))
    nuts = "".join(circle(x * height, y * height, height * crown * 0.06, radial(bark[-1], bark[0], focus=(0.3, 0.3)))
                   for x, y in ((-0.026, 0.025), (0.026, 0.03), (0, 0.05)))
    return trunk + at(*top, fronds + nuts)


def broad_leaf(length, tones, light=0.5):
    """A heart-shaped leaf on its stalk, which points upwards."""
    half = "M0-34C-30-24-40-62 0-100Z"
    veins = line("".join(f"M0 {y}q-9-3-{reach}-11M0 {y}q9-3 {reach}-11"
                         for y, reach in ((-38, 22), (-50, 20), (-62, 15), (-74, 8)))
                 + "M0 0V-95", alpha(ramp(tones, light + 0.45), 0.7), 0.9)
    sides = "".join(at(0, 0, path(half, linear(ramp(tones, light + lift + 0.2), ramp(tones, light + lift - 0.25))),
                       (side, 1))
                    for side, lift in ((1, 0.1), (-1, -0.1)))
    return at(0, 0, line("M0 0V-40", ramp(tones, light), 2.4) + sides + veins, length / 100)


def leafy_plant(rng, size, tones):
    return "".join(at(0, 0, broad_leaf(size * reach * rng.uniform(0.9, 1.1), tones, light), 1, turn
                      + rng.uniform(-6, 6))
                   for turn, reach, light in ((8, 1, 0.25), (-30, 0.95, 0.4), (44, 0.9, 0.32), (-66, 0.8, 0.55),
                                              (74, 0.72, 0.45), (-6, 0.62, 0.62)))


def vine(rng, length, tones, leaf=13):
    """It hangs from the origin."""
    spine = arc((0, 0), (rng.uniform(-0.15, 0.15) * length, length / 2), (0, length), int(length / leaf * 1.6) + 3)
    leaves = Strokes(tones, 6)
    for i, point in enumerate(spine):
        leaves.add(rng.uniform(0.3, 0.9),
                   dab(*point, leaf * rng.uniform(0.8, 1.3), rng.uniform(25, 60) + i % 2 * 95, 0.5))
    return line(straight(spine, False), ramp(tones, 0.2), leaf * 0.14) + leaves.paint()


def blossom(size, colour):
    petal = path(dab(0, 0, size, 0, 0.72),
                 linear(mix(colour, "#601880", 0.25), colour, mix(colour, "#fff", 0.65), end=(1, 0)))
    return ("".join(at(0, 0, petal, 1, turn) for turn in range(-90, 270, 72))
            + circle(0, 0, size * 0.22, "#ffd850") + circle(-size * 0.05, -size * 0.06, size * 0.1, "#fffbd0"))


def flowers(rng, area, count, colours, size=7):
    """Drifts of blossoms in `area` (left, top, right, bottom), larger towards the viewer."""
    drifts = ""
    for _ in range(count):
        x, depth, colour = rng.uniform(area[0], area[2]), rng.random(), rng.choice(colours)
        for _ in range(4):
            drifts += at(x + rng.gauss(0, size * 2.4), lerp(area[1], area[3], depth) + rng.gauss(0, size * 0.8),
                         blossom(size * (0.55 + depth * 0.7) * rng.uniform(0.7, 1.1), colour), (1, 0.8),
                         rng.uniform(-25, 25))
    return drifts


def lupins(rng, height, tones, green):
    """A few spikes of small flowers."""
    petals, stalks = Strokes(tones, 6), ""
    for lean in (-0.3, 0.26, -0.04):
        spine = arc((0, 0), (0, -height / 2), (lean * height, -height * rng.uniform(0.75, 1.05)), 22)
        stalks += line(straight(spine, False), green,
                       height * 0.02) + path(dab(0, 0, height * 0.45, -90 + lean * 150, 0.14), green)
        for i, point in enumerate(spine[8:]):
            for turn in (-165, -15, 100):
                petals.add(i / 20 + (turn < -90) * 0.3 + rng.uniform(0, 0.15),
                           dab(*point, height * (0.105 - i * 0.0055), turn + rng.uniform(-18, 18), 0.6))
    return stalks + petals.paint()


def mushroom(size, cap):
    """A toadstool that glows; `cap` is a Material."""
    stalk = path("M-9 0Q-3-30-7-62H8Q8-28 13 0Q2 6-9 0Z",
                 linear(cap.highlight, mix(cap.dark, "#dcd0ff", 0.5), end=(0.8, 1)))
    spots = "".join(ellipse(x, y, radius, radius * 0.62, cap.highlight, opacity=0.9)
                    for x, y, radius in ((-24, -76, 6), (-2, -89, 7), (20, -77, 5.5), (0, -72, 3.5), (35, -67, 3)))
    top = path("M-46-60C-42-108 42-108 46-60Q0-70-46-60Z", cap.round(), alpha(cap.rim, 0.6), 1.5)
    return at(0, 0, glow(0, -58, 110, cap.body, 0.5) + ellipse(0, -60, 45, 9, radial("#fff", cap.light, cap.body))
              + stalk + top + spots, size / 100)


def mushrooms(size, cap):
    return (at(size * 0.34, 0, mushroom(size * 0.62, cap), 1, 18) + at(0, 0, mushroom(size, cap), 1, -6)
            + at(-size * 0.3, size * 0.05, mushroom(size * 0.42, cap), 1, -20))
