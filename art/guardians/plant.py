"""The plant guardian: a grinning, snapping flower on a trunk of twisted vines."""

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


def torso(colours):
    green = colours.trim
    roots = mirrored(tube("M40 130C100 150 130 192 206 176", BARK, 30)
                     + tube("M20 140C40 168 60 186 104 186", BARK, 30))
    grain = line("M-44-80C-20-10-70 70-60 170M44-80C20-10 70 70 60 170M0 60V190", alpha(BARK.rim, 0.5), 5)
    trunk = solid("M-150-140Q0-190 150-140C150-90 70-70 70 20C70 90 100 130 110 170Q0 214-110 170C-100 130-70 90-70 20"
                  "C-70-70-150-90-150-140Z", BARK, 6, 12, detail=grain)
    vines = tube("M-74 10C-30 60 50 50 80 84", green, 20) + tube("M-90 110C-30 140 40 130 98 146", green, 18)
    skirt = mirrored(at(60, 160, leaf(120, green), 1, -34))
    collar = (mirrored(at(10, -90, leaf(190, green), 1, 8) + at(6, -84, leaf(160, green), 1, 42))
              + at(0, -84, leaf(128, green), 1, 90))
    berries = "".join(plump(oval(x, y, 15), colours.accent, 4, 3) for x, y in ((-52, 122), (-30, 134), (60, 70)))
    return skirt + roots + trunk + vines + _thorn(-10, 44, -14, 0.8) + _thorn(34, 128, 6, 0.8) + berries + collar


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


def arm(colours):
    green = colours.trim
    thorns = _thorn(78, 24, 48) + _thorn(108, 78, 84) + _thorn(106, 132, 104, 0.8)
    jaw = "M0 0C56-14 92 50 46 118C40 80 22 44 0 0Z"
    fangs = "".join(_thorn(x, y, -116, 0.7) for x, y in ((25, 40), (37, 66), (46, 92)))
    trap = mirrored(fangs + plump(jaw, colours.hide, 5, 6, line("M0 0C22 44 40 80 46 118", colours.accent.body, 14)))
    return (thorns + tube("M-30 0C70-20 130 70 78 170", green, 38, 6)
            + at(72, 168, trap + plump(oval(0, 0, 26, 20), green, 5, 4), 1, 4)
            + at(-20, -6, leaf(120, green), 1, -26) + at(-24, 0, leaf(104, green), 1, 30))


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
    parts = {"torso": torso, "head": head, "arm": arm, "crest": crest, "brow": brow}
    yield from guardian("plant", COLOURINGS, parts, face)
