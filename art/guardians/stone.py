"""The stone guardian: a mossy giant with crystals on his back and fists like millstones."""

from ..interface.ornaments import crystal, crystal_cluster, leaf
from ..kit.material import AQUA, EMBER, GOLD, LEAF, ROSE, SILVER, VIOLET, Material, solid
from ..kit.svg import alpha, at, glow, line, mirrored, path, ring, rounded, symmetric
from .rig import INK, TOOTH, Colouring, boulder, eyes, guardian, maw, vein

COLOURINGS = (
    Colouring(Material("#dcdcf4", "#9a9ac4", "#5c568e", "#221a48"), AQUA, LEAF),
    Colouring(Material("#ffe8b4", "#e2ac6c", "#a8663c", "#4c2418"), VIOLET, LEAF),
    Colouring(Material("#d0f4d0", "#74b89c", "#3a747c", "#12303c"), GOLD,
              Material("#f8f090", "#b8c83c", "#6c9028", "#2c4018")),
    Colouring(Material("#e8fcff", "#94ccf4", "#5480d4", "#1c2868"), ROSE, SILVER),
    Colouring(Material("#a890cc", "#645090", "#382a60", "#140a30"), EMBER, ROSE),
)


def torso(colours):
    rock, light = colours.hide, colours.accent
    toes = line("M92 198v-26M130 198v-26", alpha(rock.rim, 0.7), 5)
    leg = boulder([(36, 90), (130, 84), (150, 140), (176, 162), (172, 200), (34, 200), (26, 150)], rock, toes)
    belly = boulder(symmetric([(110, 20), (124, 84), (70, 140)]), rock,
                    line("M-90 92L-30 104L0 94L34 106L92 92", rock.rim, 4))
    runes = mirrored(vein("M44-10L84-26L120-4L150-40M26 26L52 58", light, 6))
    chest = boulder(symmetric([(110, -190), (200, -140), (196, -36), (130, 56), (50, 84)]), rock, runes)
    heart = (path(rounded(ring(6, 58), 8), rock.rim) + glow(0, 0, 90, light.body, 0.7)
             + boulder(ring(6, 44), light, glow(0, 4, 40, "#fff")))
    return mirrored(leg) + belly + chest + at(0, 4, heart)


def _moss(colours):
    tuft = "M-70 10Q-60-26-10-26Q50-30 72 4Q66 24 50 12Q42 40 24 16Q8 28-4 12Q-22 44-36 14Q-56 30-70 10Z"
    return solid(tuft, colours.trim, 4, 5)


def head(colours):
    rock = colours.hide
    ear = boulder([(104, -44), (146, -54), (154, 6), (110, 30)], rock)
    skull = boulder([(-84, -122), (10, -134), (90, -116), (128, -52), (126, 50), (-126, 50), (-128, -56)], rock,
                    line("M64-122l-12 26l16 14l-8 18", rock.rim, 4.5))
    jaw = boulder(symmetric([(60, 34), (140, 14), (150, 78), (104, 132)]), rock,
                  line("M-14 132l8-20l-10-10", rock.rim, 4))
    sprout = at(-40, -138, leaf(46, colours.trim), 1, -128) + at(-40, -138, leaf(56, colours.trim), 1, -52)
    nose = boulder(symmetric([(16, -30), (30, 18), (14, 28)]), rock)
    return (mirrored(ear) + skull + sprout + at(-36, -118, _moss(colours), 0.9, -8) + jaw + nose
            + at(0, -70, boulder(ring(4, 19), colours.accent)))


def arm(colours):
    rock = colours.hide
    upper = boulder([(10, 30), (92, 20), (116, 110), (36, 128)], rock)
    band = vein("M40 142L66 156L88 136L116 150", colours.accent, 6)
    forearm = boulder([(24, 108), (112, 88), (150, 130), (152, 210), (6, 214), (0, 150)], rock, band)
    fingers = "".join(boulder([(x, 214), (x + 44, 212), (x + 46, 272), (x + 32, 288), (x + 2, 284)], rock)
                      for x in (104, 58, 12))
    hand = (boulder([(0, 186), (150, 180), (158, 232), (4, 240)], rock)
            + boulder([(-24, 196), (16, 190), (22, 254), (-14, 262)], rock))
    shoulder = boulder([(-56, -36), (10, -66), (86, -44), (116, 20), (70, 66), (-34, 52)], rock)
    return (upper + forearm + fingers + hand + at(78, -10, crystal_cluster(84, colours.accent), 1, 42) + shoulder
            + at(10, -46, _moss(colours), 0.8, 6))


def crest(colours):
    return at(0, -3, crystal(236, colours.accent, 0.17))


def brow(colours):
    return boulder([(-56, -14), (50, -30), (62, 4), (-52, 20)], colours.hide)


def face(mood):
    if mood == "roar":
        mouth = maw(rounded(symmetric([(84, 56), (98, 120), (60, 148)]), 16),
                    [(22, 54, 30), (58, 54, 26), (66, 150, -58)],
                    "#ff7a40", 150)
    elif mood == "hurt":
        grit = rounded(symmetric([(88, 66), (94, 118), (0, 108)]), 12)
        mouth = solid(grit, TOOTH, 6, 4, detail=line("M-94 92Q0 82 94 92M-56 60v60M-20 60v60M20 60v60M56 60v60", INK,
                                                     4))
    else:
        lips = "M-92 106L-50 92L-16 104L20 90L56 104L92 96" if mood == "beaten" else "M-100 104L-70 86H70L100 104"
        mouth = line(lips, INK, 11) + mirrored(solid("M52 88Q52 58 74 40Q88 66 84 94Z", TOOTH, 4, 4))
    return eyes(mood, "M-30-8L34-20L32 18Q0 32-28 20Z", 62, AQUA) + mouth


def pictures():
    parts = {"torso": torso, "head": head, "arm": arm, "crest": crest, "brow": brow}
    yield from guardian("stone", COLOURINGS, parts, face)
