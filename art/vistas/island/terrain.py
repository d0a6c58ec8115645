"""The lie of the land. A line across the map is given as heights, evenly spaced from its left edge to its right."""

import math
from dataclasses import dataclass, replace
from functools import partial

from ...kit.svg import (alpha, at, blob, blur, clip, contact_shadow, ellipse, lerp, line, linear, mask, moved, path,
                        polygon, ramp, rect, smooth, straight)
from ..paint import land, plants, sky, water
from ..paint.brush import SIDE, Strokes, arc, dab, hazed, height_at, jagged, planted, tapered
from ..paint.tones import BLOSSOM, FALLS, LAVENDER
from .world import Piece, ground_colour, put, varied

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
        ripples.add(rng.random(),
                    dab(rng.uniform(left, right), rng.uniform(top, bottom), rng.uniform(14, 64), 0, 0.035))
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
    conifers: bool = False
    # What a road is laid with across it: a name of `GROUNDS`.
    trail: str = "trail"

    def _cover(self, rng, area):
        """Dappled light over `area` (left, top, right, bottom), with grass and flowers where any grow."""
        left, top, right, bottom = area
        extent = (right - left) * (bottom - top)
        marks, blooms = Strokes(self.turf, 12), Strokes(self.petals or self.turf)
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

    def _shrub(self, rng, size):
        """What grows wild here, about as large as a bush of that `size`."""
        shadow = contact_shadow(size * 0.3, size * 0.1, size * 1.4, size * 0.36, 0.4)
        if self.conifers:
            return at(0, 0, shadow, 0.7) + plants.pine(rng, size * 3, self.leaves)
        return shadow + plants.bush(rng, size, self.leaves, 6 + size / 14)

    def _trifle(self, rng, size):
        """A pebble, a fern or a few flowers."""
        kind = rng.random()
        if kind < 0.3 or not self.petals:
            return land.rock(rng, size * 0.4, self.stone)
        if kind < 0.55:
            return plants.leafy_plant(rng, size * 1.4, self.turf)
        if kind < 0.75:
            return plants.lupins(rng, size * 1.6, rng.choice((LAVENDER, BLOSSOM[1:])), self.turf[1])
        return plants.flowers(rng, (-size, -6, size, 6), 2, self.petals, 7)

    def _verges(self, rng, heights, bottom):
        """Wild growth that thickens towards both sides and leaves the middle to the level buttons."""
        crest, growth = _crest(heights), []
        for mirror in (lambda x: x, lambda x: SIDE - x):
            for _ in range((bottom - min(heights)) // 30):
                x = mirror(rng.uniform(30, 330))
                y = rng.uniform(height_at(crest, x) + 24, bottom - 20)
                growth.append((y, x, self._trifle, rng.uniform(18, 30)))
            if self.leaves:
                for inset in range(0, rng.randint(170, 300), 38):
                    x = mirror(inset + rng.uniform(-10, 10))
                    growth.append((height_at(crest, x) + rng.uniform(10, 30), x, self._shrub,
                                   (44 - inset / 10) * rng.uniform(0.7, 1.1)))
                for y in range(max(heights) + 60, bottom - 30, 52):
                    growth.append((y, mirror(rng.uniform(-20, 34)), self._shrub, rng.uniform(34, 56)))
        return "".join(at(x, y, draw(rng, size)) for y, x, draw, size in sorted(growth, key=lambda each: each[0]))

    def ground(self, heights, bottom):
        """A rolling slope, with a breath of air behind its brow that parts it from the one beyond."""
        top = min(heights)

        def draw(rng):
            haze = "".join(sky.mist(x, y, 190, 62, self.air, 0.26) for x, y in _traced(heights, 136))
            return (haze + land.hill(rng, _crest(heights), bottom, self.turf)
                    + clip(_under(heights, bottom), self._cover(rng, (LEFT, top, RIGHT, bottom)))
                    + self._verges(rng, heights, bottom - 70))
        return [Piece(top - 140, bottom, draw, lambda: path(_under(heights, bottom), ground_colour(self.trail)))]

    def _hangings(self, rng, edge, longest):
        """Creepers down a cliff, or icicles where nothing flowers."""
        if not self.petals:
            return path("".join(dab(x, y, rng.uniform(0.2, 0.7) * min(longest, 110), 90, 0.13)
                                for x, y in edge if rng.random() < 0.4), self.waters[-1], self.waters[1], 0.8)
        return "".join(at(x, y, plants.vine(rng, longest * rng.uniform(0.3, 1), self.turf, 10)
                          + plants.foliage(rng, 0, 2, rng.uniform(12, 24), self.turf, 7, 0.1))
                       for x, y in edge if rng.random() < 0.15)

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
            edge = jagged(rng, _traced(heights, 64), 0.2)
            face = land.crag(rng, [(-200, top - 90), (SIDE + 200, top - 90), (SIDE + 200, bottom + 90),
                                   (-200, bottom + 90)], self.stone, 40, 1.9)
            buttresses = "".join(sky.mist(x + rng.uniform(-40, 40), (top + bottom) / 2, 70, bottom - top,
                                          self.stone[-(i % 2)], 0.4) for i, x in enumerate(range(0, RIGHT, 130)))
            return (clip(straight([*edge, (RIGHT, bottom), (LEFT, bottom)]), face, buttresses,
                         _band(top, bottom, alpha(self.air, 0), alpha(self.air, 0.3)))
                    + self._hangings(rng, edge[:46] + edge[-46:], (bottom - top) * 0.45) + self._brink(rng, edge))
        return [Piece(top - 40, bottom, draw, lambda: path(_under(heights, bottom), ground_colour("cliff")))]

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
        return [Piece(top - 20, bottom, draw, lambda: path(_under(heights, bottom), ground_colour("water")))]

    def _reeds(self, rng, size):
        blades = Strokes(self.turf)
        for turn in range(-124, -50, 8):
            blades.add(rng.uniform(0.3, 0.9), dab(turn / 4 + 22, 0, size * rng.uniform(0.6, 1), turn, 0.07, 0.08))
        heads = "".join(line(f"M{x / 2} 0L{x} {-size}", self.turf[1], 1.5)
                        + line(f"M{x} {-size}v-10", "#84482c", 5) for x in (-9, 7))
        return heads + blades.paint()

    def _pond(self, rng, size):
        shore = jagged(rng, [*(corners := blob(rng, size, size * 0.36, 9, 0.12)), corners[0]], 0.17, 1)[:-1]
        outline = smooth(shore)
        bank = "".join(at(x, y + 4, self._reeds(rng, 36) if self.petals and rng.random() < 0.4 else
                          land.rock(rng, rng.uniform(9, 21), self.stone))
                       for x, y in sorted(shore, key=lambda point: point[1]) if rng.random() < 0.3 + abs(x) / size)
        return (line(outline, alpha(self.turf[-1], 0.16), 34) + line(outline, alpha(self.turf[-1], 0.3), 14)
                + clip(outline, path(outline, ramp(self.stone, 0.3)),
                       path(smooth(moved(shore, 0, 8)), linear(*self.waters[:3]), alpha(self.waters[-1], 0.6), 3),
                       sky.mist(-size * 0.2, size * 0.1, size * 0.7, size * 0.2, self.waters[-1]),
                       _ripples(rng, (-size, -size * 0.3, size, size * 0.4), self.waters)) + bank)

    def river(self, x, top, bottom, width):
        """It bends in from the left at `top`, and runs towards a fall at `x`, `bottom` that is as wide."""
        course = (arc((LEFT - 40, top + 20), (x * 0.3, top - 20), (x * 0.6, top), 8)
                  + arc((x * 0.66, top + 4), (x, top + 24), (x, bottom), 10))
        bed = tapered(course, width * 0.24, width * 0.5) + tapered(course[8:], width * 0.36, width * 0.84)

        def draw(rng):
            return (line(bed, alpha(self.turf[-1], 0.4), 16) + line(bed, alpha(self.turf[0], 0.5), 5)
                    + path(bed, linear("#1c9cd0", *FALLS[:2]))
                    + clip(bed, _ripples(rng, (LEFT, top - 40, x + width, bottom), FALLS) * 2))
        return [Piece(top - width, bottom + width, draw, lambda: path(bed, ground_colour("water")))]

    def falls(self, x, top, bottom, width, spring=True):
        """Water that plunges over the brink at `top`, from a `spring` among rocks unless a river feeds it."""
        def draw(rng):
            bend = math.copysign(width * 0.3 + 24, x - SIDE / 2)
            course = arc((x, top + 8), (x - bend * 0.1, top - 34), (x + bend, top - 56), 10)
            stream = tapered(course, width * 0.84, width * 0.24)
            boulder = partial(land.rock, rng, tones=self.stone)
            source = (line(stream, alpha(self.turf[0], 0.35), 7) + path(stream, linear("#1c9cd0", *FALLS[:2]))
                      + clip(stream, _ripples(rng, (x - 200, top - 70, x + 200, top), FALLS))
                      + planted(boulder, (x + bend * 0.5, top - 54, 14), (x + bend * 1.2, top - 50, 23)))
            return ((source if spring else "") + water.waterfall(rng, x, top, bottom, width, FALLS)
                    + planted(boulder, (x - width * 0.4 - 12, top + 6, 15), (x + width * 0.4 + 13, top + 8, 17)))

        def lie():
            half = width * 0.58
            return path(straight([(x - half, top), (x + half, top), (x + half, bottom), (x - half, bottom)]),
                        ground_colour("water"))
        return [Piece(top - 110, bottom + width, draw, lie)]

    def ponds(self, *places):
        def lie(x, y, size):
            return ellipse(x, y, size, size * 0.36, ground_colour("water"))
        return [replace(piece, lie=partial(lie, *place))
                for piece, place in zip(put(self._pond, *places, reach=(0.6, 0.6)), places)]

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
                      + self._hangings(rng, front[4:-4:2], drop * 0.7) + self._brink(rng, front))

        def lie():
            return (rect(x - size, y, size * 2, drop, 0, ground_colour("cliff"))
                    + ellipse(x, y, size, size * 0.3, ground_colour(self.trail)))
        return [Piece(y - size * 0.45, y + drop + size * 0.65, draw, lie)]

    def bushes(self, *places):
        return put(self._shrub, *places, reach=(3.2, 0.6))

    def rocks(self, *places):
        return put(lambda rng, size: land.rock(rng, size, self.stone)
                   + at(size * 0.95, size * 0.2, land.rock(rng, size * 0.42, self.stone)), *places)

    def treeline(self, heights, count, size, draw):
        """A wood of `draw(rng, size, tones)` in the haze, to stand behind the ground that has the same `heights`."""
        tones = hazed(self.leaves, self.air, 0.35)
        return [Piece(min(heights) - size * 1.7, max(heights) + size * 1.2, lambda rng: plants.woods(
            rng, _crest(heights), count, size, lambda height: draw(rng, height, tones)))]

    def mountains(self, snow, *places):
        """Peaks whose feet are lost in the air. The road climbs them as it climbs the land in front, and their
        lie runs on down through the haze at their feet to whatever stands before them."""
        def lie(x, y, height):
            half = height * 1.15
            return polygon([(x + across * half, y - up * height) for across, up in
                            ((0, 1), (0.31, 0.63), (0.52, 0.48), (1.4, -0.4), (-1.4, -0.4), (-0.52, 0.48),
                             (-0.31, 0.63))], ground_colour(self.trail))
        return [replace(piece, lie=partial(lie, *place[:3])) for piece, place in
                zip(put(varied(land.mountain, self.stone, self.air, snow), *places, reach=(1.05, 0.05)), places)]


def reflected(draw):
    """`draw(rng, size)` standing in still water, above its own image."""
    def with_image(rng, size):
        thing = draw(rng, size)
        fade = rect(-size * 2, 0, size * 4, size * 0.48, 0, linear("#999", "#000"))
        return mask(fade, blur(at(0, 0, thing, (1, -0.6)), "3 1", margin=0.05)) + thing
    return with_image


def heavens(top, bottom, *colours):
    """A band of sky; to melt into what is above, it starts with a clear colour.

    What shows through the first half of that melt is still the land above, and so is its lie.
    """
    first, then = colours[0], colours[1]
    clear = isinstance(first, str) and len(first) == 9 and first.endswith("00") and isinstance(then, tuple)
    sky_top = top + (then[0] / 2 * (bottom - top) if clear else 0)
    return [Piece(top, bottom, lambda rng: _band(top, bottom, *colours),
                  lambda: rect(LEFT, sky_top, RIGHT - LEFT, bottom - sky_top, 0, ground_colour("sky")))]


def clouds(tones, *places):
    return put(varied(sky.cumulus, tones), *places, reach=(0.56, 0.02))


def sunshafts(x, y, colour):
    """Light that slants down through the leaves from `x`, `y`."""
    return [Piece(y - 20, y + 900, lambda rng: sky.sunbeams(rng, x, y, 880, range(38, 84, 9), colour, 0.3))]


def motes(top, bottom, count, *colours):
    return [Piece(top - 12, bottom + 12, lambda rng: sky.fireflies(rng, (0, top, SIDE, bottom), count, colours))]
