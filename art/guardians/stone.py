"""The stone guardian: a mossy giant with crystals on his back, pillars for legs and slabs for arms."""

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


def _moss(colours):
    tuft = "M-70 10Q-60-26-10-26Q50-30 72 4Q66 24 50 12Q42 40 24 16Q8 28-4 12Q-22 44-36 14Q-56 30-70 10Z"
    return solid(tuft, colours.trim, 4, 5)


def torso(colours):
    """The chest and belly, round the navel; the legs stand apart."""
    rock, light = colours.hide, colours.accent
    belly = boulder(symmetric([(116, 20), (130, 96), (74, 150)]), rock,
                    line("M-96 100L-30 114L0 104L34 116L98 100", rock.rim, 4))
    runes = mirrored(vein("M44-10L84-26L120-4L150-40M26 26L52 58", light, 6))
    chest = boulder(symmetric([(114, -196), (206, -144), (202, -36), (134, 56), (52, 86)]), rock, runes)
    heart = (path(rounded(ring(6, 58), 8), rock.rim) + glow(0, 0, 90, light.body, 0.7)
             + boulder(ring(6, 44), light, glow(0, 4, 40, "#fff")))
    return belly + chest + at(0, 4, heart) + at(-120, -150, _moss(colours), 0.9, -14)


def leg(colours):
    """A pillar of a leg, round the hip."""
    rock = colours.hide
    toes = line("M-4 124v-26M34 124v-26", alpha(rock.rim, 0.7), 5)
    knee = line("M-52 56L-10 68L30 56", alpha(rock.rim, 0.6), 5)
    return boulder([(-64, -8), (36, -14), (54, 60), (80, 86), (76, 126), (-66, 126), (-76, 74)], rock, toes + knee)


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


def upper(colours):
    """The shoulder and the upper arm, a slab that hangs from the shoulder."""
    rock = colours.hide
    slab = boulder([(6, 20), (100, 6), (128, 118), (28, 136)], rock,
                   line("M30 70L64 80L96 66", alpha(rock.rim, 0.6), 5))
    shoulder = boulder([(-60, -40), (12, -72), (92, -48), (124, 22), (74, 70), (-36, 56)], rock)
    return (slab + at(82, -14, crystal_cluster(84, colours.accent), 1, 42) + shoulder
            + at(10, -50, _moss(colours), 0.8, 6))


def fist(colours):
    """The forearm and the fist, one block that hangs from the elbow."""
    rock = colours.hide
    band = vein("M-36 50L-10 64L12 44L40 58", colours.accent, 6)
    forearm = boulder([(-52, -6), (44, -24), (84, 22), (86, 110), (-70, 116), (-76, 50)], rock, band)
    fingers = "".join(boulder([(x, 116), (x + 46, 114), (x + 48, 176), (x + 34, 192), (x + 2, 188)], rock)
                      for x in (34, -14, -62))
    hand = (boulder([(-76, 88), (82, 82), (90, 136), (-72, 144)], rock)
            + boulder([(-102, 98), (-60, 92), (-54, 160), (-92, 168)], rock))
    return forearm + fingers + hand


def chip(colours):
    """A flake of him, knocked off by a blow or shed as he crumbles."""
    return boulder([(-30, -20), (12, -30), (34, -4), (22, 24), (-24, 22)], colours.hide)


def crest(colours):
    return at(0, -3, crystal(236, colours.accent, 0.17))


def brow(colours):
    """Half of the lintel over his eyes, round its inner end: the two halves meet in a frown."""
    rock = colours.hide
    return boulder([(-6, -34), (70, -34), (128, -22), (136, 12), (60, 6), (-6, 8)], rock,
                   line("M64-32l10 14l-6 12", alpha(rock.rim, 0.7), 4))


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
    parts = {"torso": (torso, (440, 370, 220, 210)), "leg": (leg, (180, 156, 90, 24)),
             "head": (head, (420, 380, 210, 210)), "upper": (upper, (270, 250, 80, 110)),
             "fist": (fist, (220, 240, 114, 40)), "crest": (crest, (160, 270, 80, 255)),
             "chip": (chip, (90, 80, 45, 40)), "brow": (brow, (160, 70, 16, 44))}
    yield from guardian("stone", COLOURINGS, parts, face)
