"""The plant guardian: a grinning flower on a swaying stalk, who whips with vines that end in snapping jaws."""

from ..interface.ornaments import leaf
from ..kit.material import EMBER, GOLD, LEAF, ROSE, RUBY, SILVER, SKY, VIOLET, Material, oval, plump, shine, solid, tube
from ..kit.svg import alpha, at, ellipse, glow, line, linear, mirrored
from .rig import INK, TOOTH, Colouring, eyes, guardian, maw

BARK = Material("#d09858", "#92582f", "#5c3024", "#2c1418")
PINE = Material("#8ce890", "#2ca060", "#146050", "#082c2c")
COLOURINGS = (
    Colouring(LEAF, ROSE, PINE),
    Colouring(Material("#ffd0a0", "#f88848", "#c04434", "#541420"), GOLD, LEAF),
    Colouring(Material("#e8c4ff", "#ac70ec", "#6838b4", "#28105c"), SKY, PINE),
    Colouring(Material("#c8fff0", "#50d4c4", "#2084a4", "#0c3050"), RUBY,
              Material("#e0f080", "#94b434", "#4c7428", "#203014")),
    Colouring(Material("#ffb0b8", "#e84468", "#9c1854", "#44082c"), SILVER, VIOLET),
)


def _thorn(x, y, turn, size=1.0):
    return at(x, y, solid("M-12 4Q-8-20 6-36Q6-14 13 4Z", TOOTH, 3.5, 3), size, turn)


def roots(colours):
    """Where the stalk grips the ground: a knot of roots in a skirt of leaves, round the foot of the stalk."""
    green = colours.trim
    spread = mirrored(tube("M20-40C80-30 120 10 196 0", BARK, 30) + tube("M10-30C40-4 60 10 104 14", BARK, 28))
    knot = solid("M-84 10C-80-40-60-60-40-70Q0-80 40-70C60-60 80-40 84 10Q0 34-84 10Z", BARK, 6, 8,
                 detail=line("M-40-60C-30-20-50 0-44 20M40-60C30-20 50 0 44 20", alpha(BARK.rim, 0.5), 5))
    skirt = mirrored(at(60, -10, leaf(124, green), 1, -34) + at(110, 0, leaf(100, green), 1, -70))
    berries = "".join(plump(oval(x, y, 15), colours.accent, 4, 3) for x, y in ((-52, -8), (-28, 2), (62, -14)))
    return skirt + spread + knot + berries


def stalk(colours):
    """One length of the twisted trunk, round the middle of its foot; two stand one on the other."""
    green = colours.trim
    grain = line("M-30 0C-10-50-40-100-26-160M30 0C10-50 40-100 26-160", alpha(BARK.rim, 0.5), 5)
    trunk = solid("M-60 6C-54-60-50-110-46-170Q0-184 46-170C50-110 54-60 60 6Q0 22-60 6Z", BARK, 6, 10,
                  detail=grain)
    vine = tube("M-58-24Q0-4 54-74", green, 16) + tube("M-52-104Q0-84 48-154", green, 16)
    return trunk + vine + _thorn(44, -60, 70, 0.8) + _thorn(-48, -110, -70, 0.7)


def collar(colours):
    """The ruff of leaves under the flower."""
    green = colours.trim
    return (mirrored(at(10, 0, leaf(190, green), 1, 8) + at(6, 6, leaf(160, green), 1, 42))
            + at(0, 6, leaf(128, green), 1, 90))


def head(colours):
    hide = colours.hide
    spots = "".join(ellipse(x, y, size, size * 0.72, alpha(hide.light, 0.75))
                    for x, y, size in ((0, -92, 20), (52, -84, 12), (-48, -90, 10), (112, -20, 11), (-116, -12, 13),
                                       (92, -60, 7)))
    outline = "M0-126C84-126 128-70 138-10C172 60 110 146 0 146S-172 60-138-10C-128-70-84-126 0-126Z"
    nostrils = mirrored(at(13, 16, ellipse(0, 0, 4.5, 8, hide.rim), 1, 24))
    feelers = mirrored(tube("M18-116Q24-160 56-170", colours.trim, 9, 4) + plump(oval(60, -172, 16), EMBER, 4, 3))
    return (feelers + plump(outline, hide, 6, 13, spots + mirrored(glow(112, 30, 36, colours.accent.body, 0.6)))
            + shine(-72, -84, 30, 12, -38, 0.6) + nostrils)


def vine(colours):
    """One length of a limb, round its root; three hang one from another, and the last holds the trap."""
    green = colours.trim
    return (tube("M0 0C30 40 10 90 30 140", green, 46, 7) + _thorn(38, 40, 70, 0.9) + _thorn(2, 96, -80, 0.8)
            + at(16, 60, leaf(86, green), 1, -30))


def trap(colours):
    """The snapping jaws at the end of a limb, round where they join it."""
    jaw = "M0 0C56-14 92 50 46 118C40 80 22 44 0 0Z"
    fangs = "".join(_thorn(x, y, -116, 0.7) for x, y in ((25, 40), (37, 66), (46, 92)))
    jaws = mirrored(fangs + plump(jaw, colours.hide, 5, 6, line("M0 0C22 44 40 80 46 118", colours.accent.body, 14)))
    return at(0, 0, at(0, 10, jaws) + plump(oval(0, 4, 28, 22), colours.trim, 5, 4)
              + at(-8, -2, leaf(60, colours.trim), 1, -150), 1.25)


def crest(colours):
    """One petal."""
    petal = colours.accent
    veins = line("M0-100V-204M-14-110Q-36-150-34-184M14-110Q36-150 34-184", alpha(petal.dark, 0.7), 4)
    outline = "M-22-40C-80-120-72-200-24-216L0-240L24-216C72-200 80-120 22-40Z"
    return solid(outline, petal, 5, 7, linear(petal.light, (0.3, petal.body), (0.6, petal.dark), petal.rim), veins)


def brow(colours):
    return at(-52, 6, leaf(116, colours.trim), (1, 0.72), -10)


def face(mood):
    if mood == "roar":
        mouth = maw("M-116 44Q0 66 116 44C124 190-124 190-116 44Z",
                    [(18, 50, 36), (56, 46, 42), (92, 42, 32), (22, 156, -32), (62, 144, -34)], "#ff5a8c", 140)
    elif mood == "hurt":
        mouth = maw("M-84 130C-84 50 84 50 84 130Q0 112-84 130Z", [(18, 66, 30), (52, 76, 28)], "#ff5a8c", 130)
    elif mood == "beaten":
        tongue = plump("M10 92C4 164 76 164 68 96Z", RUBY, 4, 4, line("M39 96v32", RUBY.rim, 4))
        mouth = tongue + line("M-88 106Q-56 76-20 96Q20 84 88 100", INK, 10)
    else:
        mouth = maw("M-122 44Q0 96 122 44C100 160-100 160-122 44Z",
                    [(18, 66, 32), (54, 60, 34), (90, 48, 30), (36, 132, -28), (72, 118, -26)], "#ff5a8c", 130)
    return eyes(mood, "M-32 4Q-10-30 38-22Q42 26 0 26Q-22 26-32 4Z", 60, ROSE, slit=True) + mouth


def pictures():
    parts = {"roots": (roots, (500, 150, 250, 100)), "stalk": (stalk, (180, 210, 90, 190)),
             "collar": (collar, (480, 230, 240, 110)), "head": (head, (420, 380, 210, 210)),
             "vine": (vine, (170, 210, 64, 30)), "trap": (trap, (250, 220, 125, 50)),
             "crest": (crest, (160, 270, 80, 255)), "brow": (brow, (150, 100, 75, 55))}
    yield from guardian("plant", COLOURINGS, parts, face)
