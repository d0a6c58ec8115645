"""The air and its lights: clouds, mist, stars, sunbeams and fireflies."""

import math

from ...kit.material import oval
from ...kit.svg import (alpha, at, blur, circle, glow, linear, mask, path, polar, polygon, radial,
                        ramp, rect, sparkle)
from .brush import Strokes, as_light, dab


def wash(width, top, bottom, *colours):
    """A band of graded colour right across the picture."""
    return rect(0, top, width, bottom - top, 0, linear(*colours))


def sun(x, y, radius, halo):
    return (glow(x, y, radius * 11, halo, 0.85) + glow(x, y, radius * 4, "#fff6cc")
            + circle(x, y, radius * 1.15, radial("#fff", (0.8, "#fffdf0"), "#fffbe000")))


def moon(x, y, radius):
    face = rect(-radius, -radius, radius * 2, radius * 2, 0, "#fff") + circle(radius * 0.42, -radius * 0.24,
                                                                              radius * 0.86, "#000")
    return glow(x, y, radius * 4, "#d8c8ff", 0.45) + at(x, y, mask(face, circle(0, 0, radius, "#fff8e0")))


def stars(rng, width, depth, count):
    """They fade towards `depth`, where the sky grows bright."""
    field = ""
    for i in range(count):
        x, share = rng.uniform(0, width), rng.random()
        field += (sparkle(x, share * depth * 0.8, rng.uniform(4, 8)) if i % 14 == 0 else
                  circle(x, share * depth, rng.uniform(0.6, 1.5), "#fff", opacity=1 - share * 0.85))
    return field


def _billow(rng, x, y, radius):
    """Path data of a puff whose edge is made of smaller puffs."""
    edge = (polar(radius * rng.uniform(0.68, 0.82), turn + rng.uniform(-9, 9)) for turn in range(150, 400, 27))
    return oval(x, y, radius * 0.85) + "".join(
        oval(round(x + dx * 1.15, 1), round(y + dy, 1), round(radius * rng.uniform(0.2, 0.36), 1)) for dx, dy in edge)


def cumulus(rng, width, tones, tallness=0.42):
    """A heaped cloud that stands on the origin and thins away at its base."""
    height, heap = width * tallness, ""
    for tier, count in enumerate((1, 3, 5, 7)):
        for i in sorted(range(count), key=lambda _: rng.random()):
            across = (i - (count - 1) / 2) / 7.6 + rng.uniform(-0.05, 0.05)
            radius = height * rng.uniform(0.27, 0.38) * (1 - abs(across) * 1.1)
            y = -height * (0.7 - tier * 0.19 + rng.uniform(-0.05, 0.05)) * (1 - abs(across) * 0.9)
            light = 1.05 - tier * 0.1 - across * 0.35
            paint = linear(ramp(tones, light), (0.3, ramp(tones, light - 0.25)), (0.75, ramp(tones, light - 0.65)),
                           start=(0.25, 0), end=(0.62, 1))
            heap += path(_billow(rng, round(across * width), round(y), round(radius)), paint)
    return mask(rect(-width, -height * 1.3, width * 2, height * 1.3, 0, linear((0.76, "#fff"), (1, "#000"))), heap)


def cirrus(rng, width, tones):
    """Long wisps round the origin, lit from below."""
    wisps = Strokes(tones, 5)
    for _ in range(26):
        y, length = rng.gauss(0, width * 0.03), width * rng.uniform(0.2, 0.55)
        wisps.add(0.5 + y / width * 9, dab(rng.gauss(0, width * 0.16) - length / 2, y, length, rng.uniform(-2, 1),
                                           rng.uniform(0.03, 0.08), 0.03))
    return blur(wisps.paint(0.45), "9 3", margin=0.3)


def mist(x, y, radius_x, radius_y, colour, opacity=0.7):
    return at(x, y, glow(0, 0, 100, colour, opacity), (radius_x / 100, radius_y / 100))


def sunbeams(rng, x, y, reach, turns, colour, opacity=0.3):
    """Shafts that fan out from `x`, `y` in the directions `turns`."""
    fade = radial(alpha(colour, opacity), (0.45, alpha(colour, opacity * 0.6)), alpha(colour, 0), centre=(0, 0),
                  radius=reach, absolute=True)
    spreads = [(turn + rng.uniform(-2, 2), rng.uniform(1.2, 3.6)) for turn in turns]
    shafts = "".join(polygon([(0, 0), polar(reach, turn - half), polar(reach, turn + half)], fade)
                     for turn, half in spreads)
    return as_light(at(x, y, blur(shafts, 4, margin=0.02)))


def aurora(rng, left, right, y, tones):
    """A curtain of light whose hem waves about `y`."""
    folds, phase = "", rng.uniform(0, math.tau)
    for x in range(left, right, 4):
        share = (x - left) / (right - left)
        hem = y + math.sin(share * 7 + phase) * 38 + math.sin(share * 19) * 11 - share * 70
        height, colour = rng.uniform(110, 190), ramp(tones, share)
        folds += rect(x, hem - height, 7, height, 0, linear("#b060ff00", (0.55, alpha(colour, 0.3)), (0.92, colour),
                                                            alpha(colour, 0)),
                      opacity=math.sin(share * math.pi) * rng.uniform(0.45, 0.7))
    return as_light(blur(folds, 2.5, margin=0.05))


def rainbow(x, y, radius, opacity=0.4):
    bands = ((0.84, "#a070ff00"), (0.88, "#70a0ff"), (0.91, "#70ffa0"), (0.94, "#fff070"), (0.97, "#ff7080"),
             (1, "#ff708000"))
    fade = rect(x - radius, y - radius, radius * 2, radius, 0, linear("#fff", "#999", "#000"))
    return mask(fade, circle(x, y, radius, radial(*bands), opacity=opacity))


def fireflies(rng, area, count, colours, size=9):
    """Motes of light in `area`: left, top, right, bottom."""
    motes = ""
    for _ in range(count):
        x, y, reach = rng.uniform(area[0], area[2]), rng.uniform(area[1], area[3]), size * rng.uniform(0.4, 1.3)
        motes += glow(x, y, reach, rng.choice(colours), 0.85) + circle(x, y, reach * 0.16, "#fff")
    return motes


def birds(colour, *places):
    wings = path("M-10-3Q-4-7 0 0Q5-8 11-5Q5-4 0 3Q-4-3-10-3Z", colour)
    return "".join(at(x, y, wings, size / 20, x % 30 - 15) for x, y, size in places)


def vignette(width, height, colour, opacity=0.5):
    return rect(0, 0, width, height, 0, radial((0.55, alpha(colour, 0)), (1, alpha(colour, opacity)), radius=0.74))
