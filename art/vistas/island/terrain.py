"""The lie of the land. A line across the map is given as heights, evenly spaced from its left edge to its right."""

import math
from dataclasses import dataclass

from ...kit.svg import (alpha, at, blob, clip, contact_shadow, lerp, line, linear, moved, path, ramp, rect, smooth,
                        straight)
from ..paint import land, plants, sky, water
from ..paint.brush import SIDE, Strokes, dab, hazed, height_at
from ..paint.tones import FALLS
from .world import Piece, put, varied

LEFT, RIGHT = -32, SIDE + 32


def _crest(heights):
    return [(round(lerp(LEFT, RIGHT, i / (len(heights) - 1))), y) for i, y in enumerate(heights)]


def _traced(heights, step=8):
    crest = _crest(heights)
    return [(x, height_at(crest, x)) for x in range(LEFT, RIGHT + 1, step)]


def _under(heights, bottom):
    return straight([*_traced(heights), (RIGHT, bottom), (LEFT, bottom)])


def _band(top, bottom, *colours):
    return rect(LEFT, top, RIGHT - LEFT, bottom - top, 0, linear(*colours))


def _ripples(rng, area, tones):
    left, top, right, bottom = area
    ripples = Strokes((tones[0], tones[-1], "#fff"), 5)
    for _ in range(int((right - left) * (bottom - top) / 800)):
        ripples.add(rng.random(), dab(rng.uniform(left, right), rng.uniform(top, bottom), rng.uniform(14, 64), 0, 0.035))
    return ripples.paint(0.32)


@dataclass(frozen=True)
class Land:
    """The ramps of one of the island's lands, and the pieces of terrain that are painted in them."""

    turf: tuple
    stone: tuple
    leaves: tuple
    waters: tuple
    air: str
    petals: tuple = ()

    def _cover(self, rng, area):
        """Dappled light over `area` (left, top, right, bottom), with grass and flowers where any grow."""
        left, top, right, bottom = area
        extent, marks, blooms = (right - left) * (bottom - top), Strokes(self.turf, 12), Strokes(self.petals or self.turf)
        spots = [(rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(int(extent / 2300))]
        dapples = "".join(sky.mist(x, y, rng.uniform(70, 170), rng.uniform(16, 36), ramp(self.turf, i % 2 * 0.75 + 0.2),
                                   0.35) for i, (x, y) in enumerate(spots[::7]))
        for i, (x, y) in enumerate(spots):
            light = 0.8 - 0.5 * (y - top) / (bottom - top) + rng.choice((-0.14, 0.16))
            if not self.petals:
                marks.add(light, dab(x, y, rng.uniform(14, 50), rng.uniform(-5, 5), 0.06, 0.12))
                continue
            for turn in (-128, -104, -82, -56):
                marks.add(light, dab(x + turn / 12 + 8, y, rng.uniform(7, 14), turn, 0.16))
            if i % 4 == 0 and abs(x - SIDE / 2) > rng.uniform(60, 300):
                hue = rng.random()
                for _ in range(7):
                    blooms.add(hue, dab(rng.gauss(x, 15), rng.gauss(y, 5), rng.uniform(4, 7), 0, 0.8))
        return dapples + marks.paint(0.75) + blooms.paint()

    def ground(self, heights, bottom):
        """A rolling slope, with a breath of air behind its brow that parts it from the one beyond."""
        top = min(heights)

        def draw(rng):
            haze = "".join(sky.mist(x, y, 190, 62, self.air, 0.26) for x, y in _traced(heights, 136))
            return (haze + land.hill(rng, _crest(heights), bottom, self.turf)
                    + clip(_under(heights, bottom), self._cover(rng, (LEFT, top, RIGHT, bottom))))
        return [Piece(top - 64, bottom, draw)]

    def _brink(self, rng, edge):
        """The turf that hangs over the top of a cliff."""
        tongues = Strokes(self.turf)
        for x, y in edge:
            tongues.add(rng.uniform(0.3, 0.55), dab(x, y - 6, rng.uniform(13, 28), rng.uniform(80, 100), 0.6))
        return (at(3, 14, line(straight(edge, False), alpha(self.stone[0], 0.4), 26)) + tongues.paint()
                + line(straight(edge, False), ramp(self.turf, 0.55), 11)
                + at(0, -3, line(straight(edge, False), ramp(self.turf, 0.74), 5)))

    def cliff(self, heights, bottom):
        """A wall of rock right across, under the ground that was painted before it."""
        top = min(heights)

        def draw(rng):
            face = land.crag(rng, [(-200, top - 90), (SIDE + 200, top - 90), (SIDE + 200, bottom + 90),
                                   (-200, bottom + 90)], self.stone, 40, 1.9)
            buttresses = "".join(sky.mist(x + rng.uniform(-40, 40), (top + bottom) / 2, 70, bottom - top,
                                          self.stone[-(i % 2)], 0.4) for i, x in enumerate(range(0, RIGHT, 130)))
            return (clip(_under(heights, bottom), face, buttresses,
                         _band(top, bottom, alpha(self.air, 0), alpha(self.air, 0.3)))
                    + self._brink(rng, _traced(heights)))
        return [Piece(top - 12, bottom, draw)]

    def water(self, heights, bottom):
        """Open water, which laps at whatever lies behind it."""
        top = min(heights)

        def draw(rng):
            shore, outline = _traced(heights, 32), _under(heights, bottom)
            return (at(0, -5, line(smooth(shore, False), alpha(self.stone[0], 0.22), 20))
                    + path(outline, linear(*reversed(self.waters)))
                    + clip(outline, line(smooth(shore, False), alpha(self.waters[-1], 0.3), 70),
                           _ripples(rng, (LEFT, top, RIGHT, bottom), self.waters))
                    + at(0, 0, water.surf(rng, [(x, -y) for x, y in shore], 6), (1, -1)))
        return [Piece(top - 20, bottom, draw)]

    def _pond(self, rng, size):
        shore = blob(rng, size, size * 0.36, 10, 0.14)
        outline = smooth(shore)
        return (line(outline, alpha(self.turf[-1], 0.5), 20) + path(outline, ramp(self.stone, 0.3), self.turf[1], 5)
                + clip(outline, path(smooth(moved(shore, 0, 10)), linear(*self.waters[:3]), self.waters[-1], 3),
                       sky.mist(-size * 0.2, size * 0.1, size * 0.7, size * 0.2, self.waters[-1]),
                       _ripples(rng, (-size, -size * 0.3, size, size * 0.4), self.waters)))

    def ponds(self, *places):
        return put(self._pond, *places, reach=(0.6, 0.6))

    def bluff(self, x, y, size, drop, afloat=False):
        """A table of rock, `size` to either side, whose top lies at `y` and `drop` above its foot."""
        def draw(rng):
            rim = [(size * math.cos(turn), size * (0.3 + 0.02 * math.sin(turn * 7 + x)) * math.sin(turn))
                   for turn in (math.tau * i / size for i in range(size))]
            front = rim[:size // 2 + 1]
            foot = [(px * 1.08, py + drop + rng.uniform(-5, 5)) for px, py in front[::-size // 20]]
            skirt = (sky.mist(0, drop + size * 0.12, size * 1.5, size * 0.5, self.waters[0], 0.8)
                     + line(smooth(foot, False), "#ffffffc0", 13) if afloat else
                     contact_shadow(size * 0.25, drop + size * 0.1, size * 1.4, size * 0.42))
            return at(x, y, skirt + land.crag(rng, [(-size, 0), (size, 0), *foot[::-1]], self.stone, 28)
                      + path(straight(rim), linear(ramp(self.turf, 0.88), ramp(self.turf, 0.55)))
                      + clip(straight(rim), self._cover(rng, (-size, -size * 0.3, size, size * 0.5)))
                      + self._brink(rng, front))
        return [Piece(y - size * 0.45, y + drop + size * 0.65, draw)]

    def _thicket(self, rng, size):
        return contact_shadow(size * 0.3, size * 0.1, size * 1.5, size * 0.4) + plants.bush(rng, size, self.leaves,
                                                                                            6 + size / 14)

    def bushes(self, *places):
        return put(self._thicket, *places)

    def rocks(self, *places):
        return put(lambda rng, size: land.rock(rng, size, self.stone)
                   + at(size * 0.95, size * 0.2, land.rock(rng, size * 0.42, self.stone)), *places)

    def treeline(self, heights, count, size, draw):
        """A wood of `draw(rng, size, tones)` in the haze, to stand behind the ground that has the same `heights`."""
        tones = hazed(self.leaves, self.air, 0.35)
        return [Piece(min(heights) - size * 1.7, max(heights) + size * 1.2, lambda rng: plants.woods(
            rng, _crest(heights), count, size, lambda height: draw(rng, height, tones)))]

    def mountains(self, snow, *places):
        """Peaks whose feet are lost in the air."""
        return put(varied(land.mountain, self.stone, self.air, snow), *places, reach=(1.05, 0.05))


def falls(x, top, bottom, width):
    """A stream that wells up behind the brink at `top` and plunges over it."""
    def draw(rng):
        spring = smooth([(x - width * 0.4, top + 4), (x - width * 0.42, top - 14), (x - width * 0.75, top - 30),
                         (x, top - 44), (x + width * 0.7, top - 32), (x + width * 0.42, top - 14),
                         (x + width * 0.4, top + 4)])
        return (path(spring, linear("#1c9cd0", FALLS[0], FALLS[-1]), "#14604860", 5)
                + water.waterfall(rng, x, top, bottom, width, FALLS))
    return [Piece(top - 52, bottom + width, draw)]


def heavens(top, bottom, *colours):
    """A band of sky; to melt into what is above, it starts with a clear colour."""
    return [Piece(top, bottom, lambda rng: _band(top, bottom, *colours))]


def clouds(tones, *places):
    return put(varied(sky.cumulus, tones), *places, reach=(0.56, 0.02))


def motes(top, bottom, count, *colours):
    return [Piece(top - 12, bottom + 12, lambda rng: sky.fireflies(rng, (0, top, SIDE, bottom), count, colours))]
