"""The ground: mountains, cliffs, rocks, meadows and paths."""

from ...kit.svg import (alpha, at, between, blob, clip, contact_shadow, lerp, line, linear, moved, path,
                        polygon, ramp, rect, rounded, smooth, straight)
from .brush import Strokes, dab, height_at, jagged


def _spurs(rng, edge, reach, lean):
    """Path data of wedges that run downhill from points of `edge`, to the side that `lean` gives."""
    wedges = ""
    for x, y in edge[2::3]:
        length = reach * rng.uniform(0.25, 0.6)
        tip = (x + lean * length * rng.uniform(0.3, 0.8), y + length)
        elbow = (lerp(x, tip[0], 0.4) + length * rng.uniform(0.12, 0.24), y + length * 0.5)
        wedges += straight(jagged(rng, [(x, y), tip, elbow, (x, y)], 0.14, 2))
    return wedges


def mountain(rng, height, tones, air, snow=None, spread=1.15):
    """A peak that rises from the origin out of `air`; `snow` is the ramp of its cap."""
    half, top = height * spread, (0, -height)
    left, right = (jagged(rng, [top, (side * half * rng.uniform(0.26, 0.36), -height * rng.uniform(0.58, 0.68)),
                                (side * half * 0.52, -height * rng.uniform(0.42, 0.54)), (side * half, 0)], 0.15)
                   for side in (-1, 1))
    spine = jagged(rng, [top, (half * 0.06, -height * 0.74), (-half * 0.06, -height * 0.52), (half * 0.22, 0)], 0.22)
    outline, sunny = straight(left[::-1] + right), straight(left[::-1] + spine)
    gullies = _spurs(rng, left, height * 0.6, -0.1) + _spurs(rng, spine[2:], height * 0.6, -1.1)
    ledges = _spurs(rng, right, height * 0.55, 0.1) + _spurs(rng, spine[3:], height * 0.5, 0.7)

    def faces(colours):
        return (path(outline, ramp(colours, 0)) + path(ledges, ramp(colours, 0.24))
                + path(sunny, linear(ramp(colours, 1), ramp(colours, 0.6)))
                + clip(sunny, path(gullies, ramp(colours, 0.3), opacity=0.85)))

    hem = [(lerp(-half, half, i / 22), -height * (0.42 + i % 2 * 0.15 + rng.uniform(-0.07, 0.07))) for i in range(23)]
    cap = clip(straight([(-half, -height), *jagged(rng, hem, 0.2, 2), (half, -height)]), faces(snow)) if snow else ""
    veil = rect(-half, -height, half * 2, height + 1, 0, linear((0.2, alpha(air, 0)), (0.7, alpha(air, 0.3)), air))
    return clip(outline, faces(tones), cap, veil)


def crag(rng, corners, tones, grain=34, stretch=2.2):
    """A face of rock within `corners`, broken into slabs `grain` wide and `stretch` times as tall."""
    edge = jagged(rng, [*corners, corners[0]], 0.07, 2)
    (left, right), (top, bottom) = ((min(axis), max(axis)) for axis in zip(*edge))
    slabs, y = "", bottom
    while y > top - grain * stretch:
        x = left - rng.uniform(0, grain)
        while x < right:
            width = grain * rng.uniform(0.6, 1.5)
            light = 0.82 - 0.36 * (x - left) / (right - left) - 0.3 * (y - top) / (bottom - top)
            slabs += at(x, y + rng.uniform(-0.4, 0.4) * grain * stretch,
                        _slab(rng, width, grain * stretch * 1.5, tones, light + rng.uniform(-0.12, 0.12)))
            x += width * 0.86
        y -= grain * stretch * 0.8
    return clip(rounded(edge, 4), polygon(edge, ramp(tones, 0.25)), slabs)


def _slab(rng, width, height, tones, light):
    ridge = width * rng.uniform(0.45, 0.7)
    brow = [(0, rng.uniform(0.1, 0.4) * width), (ridge, 0), (width, rng.uniform(0.1, 0.5) * width)]
    chin = [(width * 0.92, height * 0.8), (ridge * rng.uniform(0.8, 1.1), height), (width * 0.08, height * 0.88)]
    light = round(light, 1)
    return (polygon(moved(brow + chin, width * 0.08, width * 0.22), alpha(tones[0], 0.35))
            + polygon(brow + chin, linear(ramp(tones, light - 0.1), ramp(tones, light - 0.32)))
            + polygon(brow[:2] + chin[1:], linear(ramp(tones, light + 0.12), ramp(tones, light - 0.1)))
            + line(straight([chin[2], between(chin[2], brow[0], 0.9)], False), alpha(tones[-1], 0.16), 1.2))


def rock(rng, size, tones):
    """A boulder, about twice `size` across, that lies on the origin."""
    corners = [(x * size + rng.uniform(-0.1, 0.1) * size, y * size * rng.uniform(0.85, 1.1)) for x, y in
               ((-1, 0), (-0.85, -0.55), (-0.35, -0.98), (0.35, -0.9), (0.85, -0.5), (1.02, 0), (0.2, 0.14))]
    knee, hip = (-size * 0.35, -size * 0.45), (size * 0.25, -size * 0.52)
    planes = (polygon([corners[0], corners[1], knee, (-size * 0.45, size * 0.2)], ramp(tones, 0.6))
              + polygon([*corners[1:4], hip, knee], linear(tones[-1], ramp(tones, 0.7), end=(1, 1)))
              + polygon([*corners[3:], hip], ramp(tones, 0.18))
              + line(straight([corners[1], knee, hip], False), alpha(tones[-1], 0.6), size * 0.035))
    outline = rounded(corners, size * 0.16)
    return (contact_shadow(size * 0.25, size * 0.04, size * 1.4, size * 0.3) + line(outline, tones[0], size * 0.05)
            + clip(outline, path(outline, linear(ramp(tones, 0.55), ramp(tones, 0.25))), planes))


def hill(rng, crest, bottom, tones):
    """Smooth ground under the rolling line `crest`: lit along its top, and streaked with light and shade."""
    streaks = Strokes(tones)
    for _ in range((crest[-1][0] - crest[0][0]) // 7):
        x, depth, length = rng.uniform(crest[0][0] - 40, crest[-1][0]), rng.random() ** 1.6, rng.uniform(40, 130)
        y, tilt = height_at(crest, x), (height_at(crest, x + length) - height_at(crest, x)) / length
        streaks.add(0.85 - depth * 0.75 + rng.uniform(-0.2, 0.2) - max(tilt, 0),
                    dab(x, lerp(y, bottom, depth), length, tilt * 50 * (1 - depth), 0.06, 0.03))
    brow = [(x, height_at(crest, x)) for x in range(crest[0][0], crest[-1][0] + 8, 8)]
    outline = straight([*brow, (brow[-1][0], bottom), (brow[0][0], bottom)])
    return (path(outline, linear(ramp(tones, 0.85), (0.4, ramp(tones, 0.5)), ramp(tones, 0.12)))
            + clip(outline, streaks.paint(0.4), line(straight(brow, False), alpha(tones[-1], 0.45), 4)))


def meadow(rng, crest, bottom, tones, blade=16):
    """A `hill` grown over with tufts of grass, which get taller towards the viewer."""
    grass = Strokes(tones, 12)
    for i in range((crest[-1][0] - crest[0][0]) * 9 // blade):
        x, depth = rng.uniform(crest[0][0], crest[-1][0]), rng.random() if i % 3 else 0.01
        y, light = lerp(height_at(crest, x) + 3, bottom + 10, depth), 0.86 - depth * 0.72 + rng.uniform(-0.14, 0.14)
        for turn in (-118, -98, -80, -60):
            grass.add(light + rng.uniform(-0.06, 0.06),
                      dab(x + turn / 10 + 9, y, blade * (0.55 + depth * 1.3) * rng.uniform(0.6, 1.2),
                          turn + rng.uniform(-10, 10), 0.11, (turn + 90) / 200))
    return hill(rng, crest, bottom, tones) + grass.paint()


def trail(rng, course, tones):
    """A paved way along `course`, from far to near: each point is x, y and half the width there."""
    sides = [(x - half, y) for x, y, half in course] + [(x + half, y) for x, y, half in reversed(course)]
    flags = ""
    for far, near in zip(course, course[1:]):
        rows = max(2, round((near[1] - far[1]) * 5 / (far[2] + near[2])))
        for row in range(rows):
            x, y, half = (lerp(a, b, row / rows) for a, b in zip(far, near))
            for across in ((-0.55, 0.05, 0.6), (-0.3, 0.32))[row % 2]:
                stone = rounded(moved(blob(rng, half * 0.27, half * 0.13, 7), x + across * half, y), half * 0.06)
                flags += at(0, half * 0.035, path(stone, alpha(tones[0], 0.6)))
                flags += path(stone, linear(ramp(tones, rng.choice((0.8, 0.9, 1))), ramp(tones, 0.6)))
    outline = smooth(sides, tension=0.7)
    return (line(outline, alpha(tones[0], 0.2), 10)
            + path(outline, linear(ramp(tones, 0.7), ramp(tones, 0.3))) + clip(outline, flags))
