"""Things that several icons show. Each is drawn round the origin and reaches about 100 from it."""

from ..kit.material import AQUA, GOLD, LEAF, PAPER, RUBY, SKY, WOOD, Material, box, oval, plump, shine, solid
from ..kit.svg import (alpha, at, circle, clip, ellipse, glow, inner_edge, lerp, line, linear, mirrored, mix, path,
                       polar, polygon, ramp, rect, ring, rounded, sparkle)
from .ornaments import cabochon, stud

HEART = "M0-52C18-96 98-92 98-24C98 26 40 62 0 90C-40 62-98 26-98-24C-98-92-18-96 0-52Z"
STAR = rounded(ring(10, 112, inner=58), 15)
PLUS = rounded([(-16, -50), (16, -50), (16, -16), (50, -16), (50, 16), (16, 16), (16, 50), (-16, 50), (-16, 16),
                (-50, 16), (-50, -16), (-16, -16)], 9)
TICK = rounded([(-54, 2), (-32, -20), (-12, 2), (34, -48), (57, -26), (-12, 48)], 8)
CROSS = rounded([polar(radius, turn + 90 * i) for i in range(4)
                 for radius, turn in ((23, -90), (58, -61), (58, -29))], 9)
_STAR_FACET_LIGHT = (0.62, 0.86, 0.3, 0.52, 0.05, 0.2, 0.42, 0.7, 0.66, 1.0)


def chalk(rim):
    """White, for a sign on a coloured ground whose rim is `rim`."""
    return Material("#fff", "#fff", mix("#fff", rim, 0.2), rim)


def heart(material=RUBY):
    return (plump(HEART, material, 6, 10, glow(16, 44, 58, mix(material.light, "#ff9a50", 0.4), 0.7))
            + shine(-54, -48, 27, 15, -38) + circle(-79, -16, 5.5, "#ffffffc0") + shine(44, -58, 17, 7, -14, 0.5))


def star():
    corners = ring(10, 112, inner=58)
    colours = ("#e06c0c", "#ffab1c", "#ffdc3c", "#fffac0")
    facets = "".join(polygon([(0, 0), corners[i], corners[(i + 1) % 10]], ramp(colours, light))
                     for i, light in enumerate(_STAR_FACET_LIGHT))
    cushion = path(rounded(ring(10, 74, inner=38), 12), linear("#fffbd0e0", "#ffd83c90", "#ffb42060"))
    return at(0, 8, solid(STAR, GOLD, 6, 6, detail=facets + cushion) + sparkle(-24, -30, 24))


def coin():
    """Lumora's coin, struck with a Lumi's head."""
    ear = "M10-14C4-36 14-54 32-60C42-42 40-22 30-8Z"
    head = (mirrored(solid(ear, GOLD, 3, 3)) + plump(oval(0, 16, 43, 38), GOLD, 3, 4)
            + mirrored(ellipse(16, 13, 6, 8.5, GOLD.rim) + circle(15, 10, 2.4, "#fff"))
            + line("M-7 29Q0 37 7 29", GOLD.rim, 3.5))
    field = oval(0, 0, 73)
    milling = "".join(circle(x, y, 2.8, GOLD.dark) for x, y in ring(28, 84))
    gleam = clip(oval(0, 0, 95), path("M-110 10L10-110H48L-110 48Z", "#fff", opacity=0.3))
    return (circle(3, 7, 95, "#c9660e", GOLD.rim, 11) + solid(oval(0, 0, 95), GOLD, 3, 6) + milling
            + path(field, linear("#ee9614", "#ffc42e"), "#b85c10", 3) + inner_edge(field, "#a84c0c", 4, 6, 2, 0.7)
            + head + gleam + sparkle(-56, -58, 26))


def lying_coin(x, y, turn=0):
    """A coin seen at a slant, 64 across."""
    milling = line("M-22 11v7M-11 15v7M0 16v7M11 15v7M22 11v7", "#a8520e", 2)
    edge = path("M-32 0v9A32 15 0 0 0 32 9V0Z", linear("#ffd040", "#d8740e", end=(1, 0)), GOLD.rim, 3.5)
    face = (ellipse(0, 0, 32, 15, linear("#fffac0", "#ffcc30", end=(0.6, 1)), GOLD.rim, 3)
            + ellipse(0, 0, 21, 9, "#ffbe28", "#e08a14", 2) + line("M-24-5Q-14-12 0-12", "#fff", 2.5))
    return at(x, y, edge + milling + face, 1, turn)


def plus_badge(material=LEAF):
    """A disc of radius 50 that says "more"."""
    return plump(oval(0, 0, 50), material, 6, 6) + at(0, 0, solid(PLUS, chalk(material.rim), 6, 4), 0.64)


def turning_arrow(material, start=110, end=365, radius=72, width=32):
    """An arrow that bends clockwise round the origin between two angles, and widens towards its head."""
    def side(sign):
        return [polar(radius + sign * width * lerp(0.22, 0.5, i / 40), lerp(start, end, i / 40)) for i in range(41)]

    head = (width * 1.05, 0), (-width * 0.2, width * 1.5), (-width * 1.05, 0)
    (x, y), (cos, sin) = polar(radius, end), polar(1, end)
    tips = [(x + out * cos - ahead * sin, y + out * sin + ahead * cos) for out, ahead in head]
    return solid(rounded(side(1) + tips + side(-1)[::-1], 6), material, 5, 5)


def arrow(material):
    """A straight arrow that points right."""
    corners = [(-80, -20), (10, -24), (10, -58), (90, 0), (10, 58), (10, 24), (-80, 20)]
    return solid(rounded(corners, 10), material, 6, 6)


def stopwatch():
    ticks = "".join(at(0, 0, line("M0-56v9", SKY.rim, 6 if i % 3 == 0 else 3), 1, 30 * i) for i in range(12))
    dial = path("M0 0V-66A66 66 0 0 1 57 33Z", alpha(LEAF.body, 0.55)) + ticks
    return (solid(box(-22, -108, 44, 24, 9), GOLD, 4, 4) + at(0, 0, solid(box(-12, -102, 24, 24, 6), GOLD, 4, 3), 1, 44)
            + solid(oval(0, 0, 84), GOLD, 5, 6)
            + solid(oval(0, 0, 66), chalk(GOLD.rim), 3, 5, detail=dial)
            + line("M0-42V0L30 17", RUBY.dark, 8) + stud(0, 0, 9) + shine(-30, -36, 24, 10, -42, 0.7))


def bow(material):
    loop = solid("M0 0C14-44 70-58 70-20C70 4 30 8 0 0Z", material, 4.5, 5,
                 detail=path("M8-2C24-22 48-28 50-16C48-6 26-2 8-2Z", material.rim, opacity=0.55))
    return mirrored(loop) + plump(box(-15, -19, 30, 28, 11), material, 4.5, 4)


def gift(paper, ribbon=GOLD):
    dots = "".join(circle(-60 + 30 * i + 15 * (j % 2), 8 + 24 * j, 5, "#ffffff60") for i in range(5) for j in range(4))
    band = rect(-17, -60, 34, 170, 0, linear(ribbon.light, ribbon.body, ribbon.dark, end=(1, 0)), ribbon.rim, 3.5)
    return (solid(box(-72, -16, 144, 106, 12), paper, 5, 7, detail=dots + band
                  + rect(-80, -16, 160, 24, 0, "#30083060"))
            + solid(box(-85, -46, 170, 42, 11), paper, 5, 6, detail=band) + at(0, -52, bow(ribbon)))


def _chest_band(x, top, height):
    studs = "".join(stud(x, top + height * share, 3.5) for share in (0.25, 0.7))
    return solid(box(x - 11, top, 22, height, 5), GOLD, 3.5, 3) + studs


def _chest_front(wood, stone):
    planks = line("M-96 44H96M-96 68H96", alpha(wood.rim, 0.5), 3)
    return (solid(rounded([(-92, 16), (92, 16), (82, 94), (-82, 94)], 10), wood, 5, 6, detail=planks)
            + mirrored(_chest_band(62, 18, 78)) + solid(box(-98, 10, 196, 20, 8), GOLD, 4, 4)
            + solid("M-22 18H22V50Q0 74-22 50Z", GOLD, 4, 4) + at(0, 38, cabochon(10, stone)))


def open_chest(contents, wood=WOOD, stone=RUBY):
    """A chest with its lid thrown back, and `contents` heaped between lid and front."""
    lid = (solid("M-84 14L-94-52C-90-96 90-96 94-52L84 14Z", GOLD, 5, 5)
           + path("M-71 10L-79-50C-72-80 72-80 79-50L71 10Z", linear(wood.dark, wood.rim), GOLD.rim, 3))
    return lid + glow(0, -20, 100, "#ffe880") + contents + _chest_front(wood, stone)


def shut_chest(wood=WOOD, stone=RUBY):
    """The same chest, shut. The open one covers it wholly, so a map can lay one over the other."""
    planks = line("M-84-12H84M-76-36H76", alpha(wood.rim, 0.5), 3)
    lid = solid("M-84 14V-12C-84-72 84-72 84-12V14Z", wood, 5, 6, detail=planks)
    bands = mirrored(solid("M50 14V-48Q64-44 72-36V14Z", GOLD, 3, 3))
    return lid + bands + _chest_front(wood, stone)


def envelope():
    folds = line("M-94 62L-22-2M94 62L22-2", alpha(PAPER.rim, 0.5), 4)
    seal = at(0, 10, plump(oval(0, 0, 29), RUBY, 4, 4) + at(0, 1, path(HEART, RUBY.light), 0.17))
    return (solid(box(-98, -66, 196, 132, 14), PAPER, 5, 6, detail=folds + path("M-98-56L0 32L98-56Z", "#c8843c60"))
            + solid(rounded([(-100, -66), (100, -66), (0, 24)], 16), PAPER, 3.5, 5) + seal)


def guardian_mask():
    """The face of a stone guardian."""
    rock = Material("#c9cbe6", "#8b8cbc", "#565088", "#241c4c")
    skull = rounded([(-58, -84), (58, -84), (88, -36), (78, 62), (44, 90), (-44, 90), (-78, 62), (-88, -36)], 14)
    eye = path("M14-4L64-22L58 12L24 16Z", "#ffd23c", rock.rim, 6) + glow(40, 2, 34, "#fff2a0", 0.9)
    brow = solid(rounded([(0, -30), (80, -58), (90, -28), (0, 0)], 7), rock, 4, 5)
    jaw = path("M-44 66L-34 42H34L44 66Z", rock.rim) + mirrored(solid("M20 68L31 34L44 68Z", chalk(rock.rim), 3, 2))
    return (solid(skull, rock, 6, 8, detail=line("M24-84l-8 16l12 10M-80 30l20 6l4 16", rock.rim, 3.5))
            + mirrored(eye + brow) + jaw + at(0, -56, cabochon(12, AQUA)))
