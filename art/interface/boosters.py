"""The icons of the boosters and of the refill of lives. Each shows the tool, or what it does to a gem."""

from ..kit import gems
from ..kit.material import (AQUA, EMBER, GOLD, LEAF, NIGHT, PAPER, ROSE, RUBY, SILVER, SKY, VIOLET, WOOD, Material, box,
                            oval, plump, shine, solid, tube)
from ..kit.svg import alpha, at, circle, glow, line, linear, mirrored, path, polar, ring, rounded, smooth, sparkle
from .ornaments import cabochon, sparkles, stud
from .props import heart, plus_badge, star, stopwatch, turning_arrow
from .sheets import icon

LIGHTNING = Material("#ffffff", "#fff27a", "#ffb81c", "#7a3a0c")


def more_play():
    """Play on, with more moves or more time, whichever the level counts: a play sign inside the arrow of going on."""
    triangle = rounded([(-30, -50), (54, 0), (-30, 50)], 14)
    play = solid(triangle, LEAF, 5, 7, detail=line("M-18-30L24-6", "#ffffffa0", 8))
    return turning_arrow(GOLD, 100, 340, 78, 26) + at(2, -2, play) + at(56, 60, plus_badge(), 0.74)


def shuffle():
    arrows = "".join(at(0, 0, turning_arrow(material, 200, 315, 74, 28), 1, turn)
                     for material, turn in ((GOLD, 0), (ROSE, 180)))
    stones = ((-24, -14, gems.RED, -14), (26, -10, gems.GREEN, 14), (0, 26, gems.YELLOW, 0))
    return "".join(at(x, y, gems.gem(colour), 0.33, turn) for x, y, colour, turn in stones) + arrows


def gong():
    posts = mirrored(tube("M78-72V88", RUBY, 13, 4) + solid(box(62, 82, 32, 14, 6), GOLD, 3.5, 3))
    beam = solid("M-100-98Q0-76 100-98L92-72Q0-58-92-72Z", RUBY, 4.5, 4) + at(0, -76, cabochon(8, AQUA))
    grooves = "".join(circle(0, 14, radius, "none", alpha(GOLD.rim, 0.5), 2.5) for radius in (52, 34))
    grooves += "".join(circle(x, y + 14, 3, GOLD.dark) for x, y in ring(14, 43))
    plate = plump(oval(0, 14, 63), GOLD, 4.5, 6, grooves) + plump(oval(0, 14, 21), GOLD, 2.5, 4)
    mallet = tube("M92 92L48 54", WOOD, 9, 4) + plump(oval(42, 48, 18), PAPER, 4, 4)
    return (mirrored(line("M30-66L24-42", GOLD.rim, 6)) + posts + beam + plate + shine(-28, -20, 20, 8, -42)
            + mallet + sparkle(-40, 44, 15))


def hourglass():
    glass = "M-38-58C-38-14-8-14-8 0S-38 14-38 58H38C38 14 8 14 8 0S38-14 38-58Z"
    sand = path("M-40-34H40L3 0V36Q20 40 40 60H-40Q-20 40-3 36V0Z", linear(GOLD.body, GOLD.dark))
    caps = "".join(solid(box(-48, y, 96, 18, 8), GOLD, 4, 4) for y in (-72, 54))
    return solid(glass, Material("#fff", "#d0f4ff", "#8cc8f4", SKY.rim), 4, 4, detail=sand) + caps


def undo():
    return at(4, 0, turning_arrow(LEAF, 80, 335, 76, 30), (-1, 1)) + at(6, 2, hourglass(), 0.66, 14)


def diamond_wand():
    return (at(14, -12, gems.diamond(), 0.8, 12) + tube("M-88 92L-44 38", VIOLET, 13, 4) + stud(-88, 92, 9)
            + at(-38, 26, star(), 0.38, 20) + sparkles((-76, -48, 16), (74, 56, 18)))


def longer_fuse():
    fuse = tube("M26-56C40-92 66-60 76-82", PAPER, 7, 3.5)
    spark = glow(78, -84, 24, "#ffd040") + at(78, -84,
                                              path(rounded(ring(14, 19, inner=8), 1), "#fff6b0", EMBER.dark, 2.5))
    return (fuse + spark + at(20, -46, solid(box(-20, -16, 40, 30, 7), GOLD, 4, 4), 1, 26)
            + plump(oval(-12, 18, 74), NIGHT, 5, 8, glow(14, 66, 56, VIOLET.light, 0.6)) + shine(-42, -22, 25, 12, -40)
            + at(-14, 24, stopwatch(), 0.42) + at(58, 60, plus_badge(), 0.7))


def hammer():
    grip = "".join(line(f"M-9 {y}l18 7", VIOLET.rim, 3) for y in range(52, 100, 12))
    handle = (tube("M0-20V100", WOOD, 19, 4.5) + solid(box(-13, 44, 26, 62, 9), VIOLET, 4, 4, detail=grip)
              + plump(oval(0, 110, 15), GOLD, 4, 3))
    faces = mirrored(solid(box(52, -88, 26, 92, 11), GOLD, 4.5, 5))
    head = solid("M-56-82Q0-72 56-82V-2Q0-12-56-2Z", SILVER, 4.5, 7, detail=line("M-50-64Q0-56 50-64", "#fff", 7))
    return at(4, 0, handle + head + faces + at(0, -42, cabochon(16, RUBY)), 0.9, -38) + sparkle(-78, -26, 20)


def line_clearer(colour, turn):
    """A gem on the beam of lightning that it sends both ways."""
    head = solid(rounded([(56, -13), (68, -13), (62, -44), (110, 0), (62, 44), (68, 13), (56, 13)], 5), LIGHTNING,
                 4.5, 4)
    bolt = rounded([(10, -40), (-24, 7), (-4, 7), (-12, 40), (24, -10), (4, -10)], 2)
    return (at(0, 0, tube("M-66 0H66", LIGHTNING, 24, 4.5) + mirrored(head), 0.96, turn)
            + at(0, 0, gems.gem(colour), 0.56) + solid(bolt, LIGHTNING, 3.5, 2))


def dynamite():
    def stick(x):
        return solid(box(x - 19, -58, 38, 142, 12), RUBY, 4.5, 5,
                     linear(RUBY.light, RUBY.body, RUBY.dark, end=(1, 0)), line(f"M{x - 8}-46V72", "#ffffff80", 5))

    straps = "".join(solid(box(-60, y, 120, 16, 6), GOLD, 3.5, 3) for y in (-34, 46))
    spark = glow(36, -92, 26, "#ffd040") + at(36, -92,
                                              path(rounded(ring(14, 20, inner=9), 1), "#fff6b0", EMBER.dark, 2.5))
    return at(-6, 4, tube("M0-56C-4-96 22-72 34-90", PAPER, 7, 3.5) + spark + stick(-36) + stick(36) + stick(0) + straps
              + at(0, 14, gems.gem(gems.YELLOW), 0.26), 1.04, 20)


def fire_cross():
    flame = "M-26-26C-44-50-28-62-28-78Q-20-70-15-68C-16-86-6-92 2-104C6-88 18-84 16-68Q24-72 27-80C32-60 42-48 26-26Z"
    tongue = solid(flame, EMBER, 4, 3, linear(EMBER.dark, EMBER.body, EMBER.light),
                   at(0, -8, path(flame, "#fff2a0"), 0.66))
    return "".join(at(0, 0, tongue, 0.98, 90 * i) for i in range(4)) + at(0, 0, gems.gem(gems.BLUE), 0.5)


def repainter():
    reaches = (90, 64, 78, 62, 92, 66, 74, 60, 90, 66, 84, 62, 88, 64)
    lobes = [(360 * i / len(reaches) + side * 6, reach) for i, reach in enumerate(reaches)
             for side in ((-1, 1) if i % 2 == 0 else (0,))]
    splash = smooth([polar(reach, angle) for angle, reach in lobes])
    drops = "".join(plump(oval(x, y, size), ROSE, 3, 2) for x, y, size in ((-84, -62, 8), (78, 74, 9), (-52, 90, 6)))
    bristles = "M-14 0C-30 26-12 48 2 66C8 44 30 26 14 0Z"
    brush = (solid("M-11-16L-8-96Q0-108 8-96L11-16Z", WOOD, 4, 4)
             + plump(bristles, PAPER, 4, 4, path("M-30 30Q-10 18 0 30T30 22V70H-30Z", AQUA.upright()))
             + solid(box(-15, -24, 30, 28, 5), SILVER, 4, 3))
    dabs = "".join(plump(oval(x, y, 14), paint, 2.5, 3)
                   for x, y, paint in ((-48, 4, GOLD), (-26, -34, LEAF), (30, 40, SKY)))
    return at(-4, 4, plump(splash, ROSE, 5, 8)) + drops + dabs + at(22, -12, brush, 1, 40)


def all_lives():
    feathers = "M0 20C-4-20 24-52 62-62Q68-42 52-30Q64-26 60-16Q54-4 40 0Q46 14 30 20Q14 28 0 20Z"
    wing = solid(feathers, SILVER, 4, 4, detail=line("M52-30L26-14M40 0L18 4", SILVER.dark, 3))
    halo = tube(oval(0, -76, 34, 11), GOLD, 8, 3.5)
    return mirrored(at(38, -14, wing)) + halo + at(0, 22, heart(), 0.76) + sparkles((68, 66, 15), (-74, 52, 11))


def pictures():
    boosters = {
        0: more_play(), 2: shuffle(), 3: gong(), 4: undo(), 5: diamond_wand(), 6: longer_fuse(), 7: hammer(),
        8: line_clearer(gems.GREEN, 0), 9: line_clearer(gems.RED, 90), 10: dynamite(), 11: fire_cross(),
        12: at(0, -2, gems.diamond(), 0.94), 13: repainter(), 14: all_lives(),
    }
    for number, body in boosters.items():
        yield icon(f"booster_{number}", 400, 400, at(0, 0, body, 1.78))
