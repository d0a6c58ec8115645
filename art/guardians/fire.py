"""The fire guardian: a horned brute of cooling lava, a body of flame with no feet who floats in a mane of fire
and strikes with fists that fly free."""

from ..interface.ornaments import cabochon, stud
from ..kit.material import EMBER, GOLD, SILVER, Material, box, oval, plump, shine, solid
from ..kit.svg import alpha, at, ellipse, glow, line, linear, mirrored, path
from .rig import INK, TOOTH, Colouring, eyes, guardian, maw, vein

COLOURINGS = (
    Colouring(Material("#ff9a78", "#dc3c3c", "#8c1840", "#380824"),
              Material("#fff6a0", "#ffb020", "#f8501c", "#7c1810"), GOLD),
    Colouring(Material("#90a8ff", "#4458d4", "#282884", "#100c40"),
              Material("#f0ffff", "#60e8ff", "#2890f8", "#123484"), SILVER),
    Colouring(Material("#98a0b4", "#545870", "#302c48", "#120c24"),
              Material("#f8ffb0", "#a0f438", "#28b844", "#0c4c28"), GOLD),
    Colouring(Material("#d090f8", "#8840c8", "#501c88", "#200844"),
              Material("#fff0fc", "#ff8ce0", "#f030a8", "#6c0c54"), SILVER),
    Colouring(Material("#70e0d0", "#209c9c", "#185870", "#08243c"),
              Material("#ffe890", "#ff7830", "#e01c38", "#640c24"), GOLD),
)
_FLAME = ("M0 0C-60 0-74-60-52-110Q-46-130-52-150Q-30-140-24-120C-30-170 14-190 8-240C50-200 44-160 36-132"
          "Q52-140 56-160C84-90 66 0 0 0Z")


def flame(fire):
    """A tongue of fire, 240 high, that stands on the origin."""
    return (path(_FLAME, linear(fire.dark, fire.dark, fire.body), fire.rim, 7)
            + at(0, -4, path(_FLAME, linear(fire.body, fire.body, fire.light)), (0.72, 0.8))
            + at(0, -6, path(_FLAME, linear(fire.light, "#fff")), (0.42, 0.56)))


def body(colours):
    """A chest that tapers, below a belt, into a tail of flame: he has no feet, and floats."""
    hide, fire = colours.hide, colours.accent
    tail = at(0, 90, flame(fire), (1.6, -1.1), 6) + at(0, 110, flame(fire), (0.9, -0.7), -10)
    muscles = mirrored(line("M0-60Q10-6 70-10Q130-14 150-70M6 40Q40 52 66 36", alpha(hide.rim, 0.6), 6))
    cracks = mirrored(vein("M30-6L56 20L92 14L104-8M150-96L116-76L120-48", fire, 6))
    chest = plump("M-186-130Q0-200 186-130C200-40 120 20 96 96Q0 150-96 96C-120 20-200-40-186-130Z",
                  hide, 6, 13, muscles + cracks + glow(0, 150, 130, fire.body, 0.8))
    belt = solid("M-100 74Q0 100 100 74L92 110Q0 136-92 110Z", colours.trim, 5, 5) + at(0, 104, cabochon(22, fire))
    licks = mirrored(at(128, -104, flame(fire), 0.45, 26) + at(96, 120, flame(fire), 0.5, 150))
    return licks + tail + chest + belt


def head(colours):
    hide = colours.hide
    ridges = line("M112-110l20 40M146-120l34 22M160-150l36 2", alpha(TOOTH.rim, 0.35), 5)
    horn = solid("M70-96C130-96 160-130 148-196C214-140 200-44 104-40Z", TOOTH, 5, 8, detail=ridges)
    ear = plump("M116-24L184-26Q170 30 120 36Z", hide, 5, 5,
                path("M130-6L164-12Q154 14 130 18Z", hide.rim, opacity=0.5))
    earring = line(oval(152, 40, 16), colours.trim.rim, 13) + line(oval(152, 40, 16), colours.trim.body, 7)
    outline = ("M0-122C76-122 122-84 126-20C156 30 136 100 70 128Q0 156-70 128"
               "C-136 100-156 30-126-20C-122-84-76-122 0-122Z")
    brand = vein("M0-118L-10-96L8-80L0-58M-128 30l22 8l6 22M128 30l-22 8l-6 22", colours.accent, 6)
    snout = (plump("M0-6C30-6 48 14 42 30Q0 46-42 30C-48 14-30-6 0-6Z", hide, 4, 5)
             + mirrored(at(18, 22, ellipse(0, 0, 9, 6, INK), 1, -24)))
    return (mirrored(horn + earring + ear)
            + plump(outline, hide, 6, 12, brand + glow(0, 150, 110, colours.accent.body, 0.6))
            + shine(-62, -88, 28, 10, -28, 0.5) + snout)


def hand(colours):
    """A fist that floats free of the body, with its cuff and the flame that trails from its wrist; round its
    middle."""
    hide, fire = colours.hide, colours.accent
    claws = "".join(at(x, y, solid("M-13 0Q-12 26-6 40Q10 24 13 0Z", TOOTH, 4, 3), 1, turn)
                    for x, y, turn in ((40, 250, 6), (78, 254, 6), (114, 246, 8), (12, 222, 44)))
    paw = plump("M28 190H126C150 220 140 260 114 260Q100 262 96 250Q80 276 60 254Q36 272 22 244C-6 236 0 200 28 190Z",
                hide, 5, 7, vein("M84 204L70 224L86 236", fire, 4))
    cuff = solid(box(18, 154, 124, 44, 14), colours.trim, 5, 5) + "".join(stud(x, 176, 8, fire) for x in (46, 80, 114))
    wrist = at(80, 170, flame(fire), (0.72, 0.8), -12) + at(50, 168, flame(fire), 0.46, -40)
    return at(-76, -214, wrist + claws + paw + cuff)


def crest(colours):
    return at(0, 4, flame(colours.accent), 1.04)


def brow(colours):
    return solid("M-54 18Q-50-12-10-16Q20-20 36-40Q40-26 36-16L64-26Q54 8 10 8Q-24 8-54 18Z", colours.accent, 4, 3)


def face(mood):
    if mood == "roar":
        mouth = maw("M-92 70Q0 84 92 70C104 180-104 180-92 70Z", [(22, 74, 22), (62, 68, 48), (42, 154, -34)],
                    "#ffd850", 140)
    elif mood == "hurt":
        mouth = maw("M-70 134C-70 64 70 64 70 134Q0 120-70 134Z", [(16, 80, 18), (46, 86, 30)], "#ffd850", 130)
    elif mood == "beaten":
        mouth = maw(oval(0, 110, 28, 22), [(12, 86, 18)], "#806078", 130)
    else:
        mouth = maw("M-96 66Q0 104 96 66C76 146-76 146-96 66Z", [(20, 82, 18), (60, 72, 40), (38, 128, -20)],
                    "#ffd850", 124)
    return eyes(mood, "M-32 10Q-6-22 40-20Q36 24 2 24Q-18 24-32 10Z", 60, EMBER, slit=True) + mouth


def pictures():
    parts = {"body": (body, (460, 630, 230, 245)), "head": (head, (420, 380, 210, 210)),
             "hand": (hand, (220, 340, 100, 240)), "crest": (crest, (160, 270, 80, 255)),
             "brow": (brow, (150, 100, 75, 55))}
    yield from guardian("fire", COLOURINGS, parts, face)
