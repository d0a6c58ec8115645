"""What stands in the way: crates, totems, shields and stones. Each count of layers has its own material."""

import random

from ..kit import gems
from ..kit.material import GOLD, LEAF, Material, box, shine, solid
from ..kit.picture import Picture
from ..kit.svg import (alpha, at, circle, clip, drop_shadow, ellipse, line, linear, mirrored, mix, path, polygon, rect,
                       ring, rounded)
from .canvas import CELL, GEMS, centred
from .materials import DARK_WOOD, PINE, SANDSTONE, STEEL, STONE, crack, grain, leaf, plank, raised, rivet, square

JADE = Material("#74d0a8", "#38a48c", "#1c7068", "#0c3038")
CRIMSON = Material("#fa7458", "#dc3838", "#9c1830", "#480c24")
TOTEM_EYES = ((-35, -6), (35, -6))
WALL_PIVOT = 15


def _corners(reach):
    return [(x, y) for x in (-reach, reach) for y in (-reach, reach)]


def _crate_frame(material):
    sides = "".join(plank(x, 0, 204, 34, 90, material, x) for x in (-85, 85))
    return sides + "".join(plank(0, y, 208, 36, 0, material, y + 1) for y in (-85, 84))


def crate(layers):
    """Bare and split, then braced, then bound in iron."""
    material = DARK_WOOD if layers == 3 else PINE
    boards = "".join(plank(0, y, 190, 44, 0, material, y) for y in (46, 0, -46))
    body = (drop_shadow(square(104, 10), 2, 6, 3) + boards
            + rect(-90, -90, 180, 180, 0, linear("#3c102878", "#3c102820")))
    if layers == 1:
        hole = polygon([(8, -24), (30, -20), (40, -30), (66, -22), (66, 6), (50, 0), (38, 14), (28, -4)], "#280c20")
        body += hole + crack(24, -12, 170, 80, PINE, 2) + crack(40, 10, 110, 50, PINE, 5)
    else:
        body += plank(0, 0, 230, 36, 45, material, 8) + plank(0, 0, 230, 36, -45, material, 9)
    body += _crate_frame(material)
    if layers < 3:
        return body + "".join(rivet(x, y, 6.5) for x, y in _corners(85))
    bracket = rounded([(-106, -106), (-36, -106), (-36, -68), (-68, -68), (-68, -36), (-106, -36)], 8)
    for x, y in _corners(1):
        body += at(0, 0, solid(bracket, STEEL, rim=3), (x, y))
    for x, y in _corners(1):
        body += rivet(x * 87, y * 87) + rivet(x * 52, y * 87, 5) + rivet(x * 87, y * 52, 5)
    return body + raised(rounded(ring(4, 46), 8), STEEL, rim=3) + rivet(0, 0, 13, GOLD)


def _totem_face(material):
    socket = (path("M10-14L58-28Q68 12 38 15Q16 15 10-14Z", material.rim)
              + ellipse(35, -4, 15, 12, linear("#fff8b0", "#ff9c18")))
    brow = solid(rounded([(2, -28), (64, -48), (68, -28), (6, -10)], 5), material, rim=2.5, bevel=3)
    teeth = "".join(rect(x, y, 19, 15, 4, linear("#fffbe8", "#e0cca8"), material.rim, 2.5)
                    for x in (-40, -20, 0, 20) for y in (48, 68))
    mouth = raised(box(-56, 38, 112, 55, 24), material, rim=2.5) + rect(-44, 47, 88, 37, 14, "#30081c")
    nose = raised(rounded([(-8, -14), (8, -14), (22, 30), (-22, 30)], 8), material, rim=2.5, bevel=3)
    return (mirrored(socket + brow + line("M56 22l16-5M56 31l16-3", CRIMSON.body, 5)) + mouth
            + clip(box(-44, 47, 88, 37, 14), teeth) + nose)


def totem(layers):
    """Split wood, then jade in a steel band, then a golden idol in full plumage."""
    material = (PINE, JADE, GOLD)[layers - 1]
    head = rounded([(-80, -72), (80, -72), (70, 102), (-70, 102)], 24)
    turns = ((-90,), (-130, -50, -90), (-160, -20, -128, -52, -90))[layers - 1]
    plumes = "".join(leaf((turn + 90) * 0.7, -58, turn, 1.02, CRIMSON if layers == 3 else LEAF) for turn in turns)
    ears = mirrored(solid(box(68, -22, 30, 66, 13), material, detail=line("M86-6V28", material.rim, 4)))
    carving = at(0, 0, grain(200, 150, PINE, 4), turn=90) if layers == 1 else ""
    body = plumes + ears + raised(head, material, carving, bevel=6, rim=4) + _totem_face(material)
    if layers == 1:
        return (body + line("M-66-58l16 9 16-11 17 11 17-11 17 11 17-11 16 11 16-9", CRIMSON.body, 6)
                + crack(44, -72, 100, 44, PINE, 1, 6) + crack(-72, 70, -30, 34, PINE, 3, 5))
    body += raised(box(-86, -76, 172, 30, 9), STEEL if layers == 2 else CRIMSON, rim=3)
    body += "".join(rivet(x, -61, 6, STEEL if layers == 2 else GOLD) for x in (-68, -36, 0, 36, 68))
    return body + (at(0, -60, gems.gem(gems.CYAN), 0.28) if layers == 3 else "")


def shield(layers):
    """Split boards, then painted and rimmed with steel, then all steel and gold."""
    outline = "M0-100Q40-78 88-80Q100 54 0 102Q-100 54-88-80Q-40-78 0-100Z"
    boards = "".join(plank(x, 0, 220, 44, 90, PINE, x) for x in (-72, -24, 24, 72))
    if layers == 1:
        chipped = "M0-100Q20-89 40-85L46-60L60-70L66-50L89-56Q92 58 0 102Q-100 54-88-80Q-40-78 0-100Z"
        return (raised(chipped, PINE, boards + crack(48, -60, 120, 70, PINE, 4, 5), bevel=6, rim=4.5)
                + rivet(0, -2, 22, DARK_WOOD))
    if layers == 2:
        field = boards + path("M0-110H110V0H-110V110H0Z", CRIMSON.body, opacity=0.72)
    else:
        field = (path("M0-110V110H-110V-110Z", linear(STEEL.highlight, STEEL.body))
                 + path("M0-110V110H110V-110Z", linear(STEEL.body, STEEL.dark))
                 + path("M-100 20L20-100H50L-100 50Z", "#fff6"))
    trim = STEEL if layers == 2 else GOLD
    studs = mirrored(rivet(77, -69, 5, trim) + rivet(75, -8, 5, trim) + rivet(48, 54, 5, trim))
    boss = (rivet(0, -2, 25) if layers == 2 else raised(rounded(ring(16, 48, inner=27), 3), GOLD, rim=2.5, bevel=2)
            + rivet(0, 0, 16, CRIMSON))
    face = at(0, 0, clip(outline, field) + line(outline, trim.rim, 6), 0.77)
    return raised(outline, trim, bevel=5, rim=4.5) + face + studs + boss


def _pitting(seed, material):
    rng = random.Random(seed)
    spots = [(rng.uniform(-88, 88), rng.uniform(-88, 88), rng.uniform(2, 6)) for _ in range(18)]
    return "".join(ellipse(x + 1, y + 1.5, size * 1.3, size, alpha(material.highlight, 0.4))
                   + ellipse(x, y, size * 1.3, size, alpha(material.dark, 0.7)) for x, y, size in spots)


def boulder():
    """The stone that never moves: rough, and overgrown."""
    outline = [(-80, -102), (62, -104), (103, -70), (105, 66), (78, 102), (-72, 103), (-104, 72), (-103, -70)]
    top = [(-58, -74), (44, -78), (72, -52), (70, 40), (50, 64), (-50, 68), (-76, 44), (-78, -48)]
    shades = [mix(STONE.dark, STONE.highlight, light) for light in (1, 0.66, 0.3, 0, 0, 0, 0.3, 0.66)]
    sides = "".join(polygon((outline[i - 1], outline[i], top[i], top[i - 1]), shade, alpha(STONE.rim, 0.2), 2)
                    for i, shade in enumerate(shades))
    face = polygon(top, linear(STONE.light, STONE.body, end=(0.6, 1)), alpha(STONE.highlight, 0.6), 2.5)
    tufts = ((-92, -36, 17), (-88, -62, 24), (-64, -58, 17), (-70, -88, 26), (-42, -76, 18), (-36, -98, 19),
             (-8, -94, 15), (88, 88, 18), (64, 100, 14))
    moss = ("".join(circle(x, y + 2, size + 3, LEAF.rim) for x, y, size in tufts)
            + "".join(circle(x, y, size, linear(LEAF.light, LEAF.body, LEAF.dark)) for x, y, size in tufts))
    detail = (sides + face + _pitting(2, STONE) + crack(104, 10, 170, 96, STONE, 6, 5)
              + crack(-30, 104, -80, 60, STONE, 2))
    return raised(rounded(outline, 14), STONE, detail + moss, rim=4)


def sliding_stone(turns):
    """A dressed stone with a groove along each of the `turns` in which it slides."""
    width, height = (104 if 0 in turns else 88), (104 if 90 in turns else 88)
    outline = rounded([(-width + 30, -height), (width - 30, -height), (width, -height + 30), (width, height - 30),
                       (width - 30, height), (-width + 30, height), (-width, height - 30), (-width, -height + 30)], 12)

    def grooves(colour, thickness):
        return "".join(at(0, 0, line("M-72 0H72", colour, thickness), turn=turn) for turn in turns)

    spiral = "M0 0q6-5 9 2q1 10-10 10q-13-2-12-15q3-14 18-14"
    spirals = "".join(
        at(x + 1, y + 2, line(spiral, SANDSTONE.highlight, 4.5)) + at(x, y, line(spiral, JADE.dark, 4.5))
        for x, y in _corners(50))
    detail = (_pitting(7, SANDSTONE) + at(0, 0, line(outline, alpha(SANDSTONE.dark, 0.8), 4), 0.86) + spirals
              + at(1.5, 3, grooves(SANDSTONE.highlight, 40)) + grooves(SANDSTONE.rim, 38)
              + at(1, 3, grooves("#7c5444", 30)))
    return raised(outline, SANDSTONE, detail, bevel=8, rim=4) + rivet(0, 0, 24, JADE) + shine(-8, -9, 9, 5)


def wall(upright):
    """A golden rail from post to post, along the top or the left edge of a cell."""
    def placed(along, across):
        return (across, along) if upright else (along, across)

    def bar(start, length, half, radius):
        return box(*placed(start, -half), *placed(length, 2 * half), radius)

    blocks = "".join(raised(bar(8 + 53 * i, 53, 10, 5), GOLD, rim=3, bevel=3) for i in range(4))
    posts = "".join(at(*placed(end, 0), solid(square(12, 6), CRIMSON, rim=2.5, bevel=3)) for end in (0, CELL))
    return Picture(f"gem_{161 if upright else 160}", *placed(CELL + 40, 42), at(WALL_PIVOT, WALL_PIVOT, blocks + posts),
                   GEMS)


def pictures():
    for first_code, draw in ((70, crate), (80, totem), (100, shield)):
        for layers in (1, 2, 3):
            yield centred(f"gem_{first_code + layers - 1}", draw(layers))
    yield centred("gem_175", boulder())
    for code, turns in ((176, (0,)), (177, (90,)), (178, (0, 90))):
        yield centred(f"gem_{code}", sliding_stone(turns))
    yield wall(upright=False)
    yield wall(upright=True)
