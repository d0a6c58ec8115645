"""Brushwork: dabs, broken lines, and the ramps of colour that they are painted in."""

import math

from ...kit.svg import at, between, clamp, define, element, group, heading, lerp, mix, path, polar, ramp, straight

SIDE = 1024


class Strokes:
    """Thousands of marks, gathered into one path for each step of a ramp and painted from dark to light."""

    def __init__(self, tones, steps=9):
        self._tones = tones
        self._marks = [[] for _ in range(steps)]

    def add(self, light, data):
        self._marks[round(clamp(light) * (len(self._marks) - 1))].append(data)

    def paint(self, opacity=None):
        last = len(self._marks) - 1
        return "".join(path("".join(marks), ramp(self._tones, step / last), fill_opacity=opacity)
                       for step, marks in enumerate(self._marks) if marks)


def dab(x, y, length, turn, girth=0.4, bend=0.0):
    """Path data of a mark that is pointed at both ends, like a leaf; `bend` curves it."""
    dx, dy = polar(length, turn)
    out, back = girth + bend, girth - bend
    return (f"M{x:.1f} {y:.1f}q{dx / 2 + dy * out:.1f} {dy / 2 - dx * out:.1f} {dx:.1f} {dy:.1f}"
            f"q{-dx / 2 - dy * back:.1f} {-dy / 2 + dx * back:.1f} {-dx:.1f} {-dy:.1f}z")


def jagged(rng, points, roughness=0.16, depth=3):
    """The open line through `points`, broken again and again as a skyline is."""
    for _ in range(depth):
        broken = [points[0]]
        for start, end in zip(points, points[1:]):
            x, y = between(start, end, rng.uniform(0.35, 0.65))
            push = rng.uniform(-roughness, roughness)
            broken += [(x + (end[1] - start[1]) * push, y - (end[0] - start[0]) * push), end]
        points = broken
    return points


def height_at(crest, x):
    """The y of the rolling line through `crest`, whose points run from left to right."""
    for (left, first), (right, second) in zip(crest, crest[1:]):
        if x <= right:
            return lerp(first, second, (1 - math.cos(math.pi * clamp((x - left) / (right - left)))) / 2)
    return crest[-1][1]


def arc(start, pull, end, count):
    """`count` points along the curve from `start` to `end` that bends towards `pull`."""
    shares = (i / (count - 1) for i in range(count))
    return [between(between(start, pull, share), between(pull, end, share), share) for share in shares]


def tapered(spine, first, last):
    """Path data of a band along `spine` whose width goes from `first` to `last`."""
    sides = ([], [])
    for i, (x, y) in enumerate(spine):
        turn = heading(spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)])
        dx, dy = polar(lerp(first, last, i / (len(spine) - 1)) / 2, turn + 90)
        sides[0].append((x + dx, y + dy))
        sides[1].append((x - dx, y - dy))
    return straight(sides[0] + sides[1][::-1])


def hazed(tones, air, distance):
    """`tones` as seen through so much `air`."""
    return tuple(mix(colour, air, distance) for colour in tones)


def roughened(body, amount, frequency=0.03):
    """`body` with its edges frayed, as by a dry brush. Each use costs about as much as a blur."""
    noise = element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=3)
    shift = element("feDisplacementMap", scale=amount, xChannelSelector="R", yChannelSelector="G",
                    **{"in": "SourceGraphic"})
    return group(body, filter=define("filter", noise + shift, color_interpolation_filters="sRGB"))


def as_light(*parts):
    """`parts` brighten what lies under them instead of covering it."""
    return group(*parts, style="mix-blend-mode:screen")


def tinted(body, colour):
    """`body` under light of that `colour`."""
    flood = element("feFlood", flood_color=colour)
    product = element("feComposite", in2="SourceGraphic", operator="arithmetic", k1=1)
    return group(body, filter=define("filter", flood + product, color_interpolation_filters="sRGB"))


def planted(draw, *places):
    """A fresh `draw(size)` at each of `places`: x, y, size and, if it leans, the degrees."""
    return "".join(at(x, y, draw(size), 1, *turn) for x, y, size, *turn in places)
