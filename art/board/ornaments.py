"""The parts of the overlays that mark a special piece, and of the conveyor."""

from ..kit import gems
from ..kit.material import AQUA, GOLD, LEAF, NIGHT, PEARL, RUBY, SILVER, SKY, Material, box, oval, shine, solid
from ..kit.svg import (SHADOW, alpha, at, blur, circle, drop_shadow, ellipse, glow, inner_edge, line, linear, mirrored,
                       path, polygon, radial, rect, rounded, sparkle)
from .canvas import CELL, HALF, centred
from .materials import DARK_WOOD, PINE, ROPE, raised, rivet, rod
from .pieces import BOMB_CENTRE, BOMB_RADIUS, splash_outline

DIAL_CENTRE = (34.5, 46)  # Where the game writes a bomb's counter.
BONE = Material("#ffffff", "#f4ecdc", "#bca8b0", "#24082c")


def chevron(material=GOLD):
    """It points to the right."""
    return solid(rounded([(-22, -33), (0, -33), (27, 0), (0, 33), (-22, 33), (-2, 0)], 6), material, 3.5, 4)


def stripes():
    streaks = "".join(f"M{-reach} {y}Q0 {y - depth} {reach} {y}Q0 {y + depth} {-reach} {y}Z"
                      for y, reach, depth in ((-33, 82, 12), (0, 104, 18), (33, 82, 12)))
    return (blur(path(streaks, "#fff", "#fff", 9), 5, 0.6)
            + path(streaks, "#fff", alpha(SHADOW, 0.45), 5, paint_order="stroke"))


def dynamite():
    def stick(x, y):
        paper = linear(RUBY.body, (0.3, RUBY.light), (0.55, RUBY.body), RUBY.dark, end=(1, 0))
        return (path(f"M{x - 15} {y - 42}v88a15 8 0 0 0 30 0v-88Z", paper, RUBY.rim, 5)
                + ellipse(x, y - 42, 15, 8, "#ffe4c0", RUBY.rim, 4) + ellipse(x, y - 42, 4, 2.5, RUBY.rim))

    straps = "".join(rod(f"M-41 {y}Q0 {y + 16} 41 {y}", 8, GOLD) for y in (-14, 26))
    return (blur(path(box(-44, -48, 88, 106, 12), "#fff", "#fff", 14), 3) + stick(-26, -2) + stick(26, -2)
            + stick(0, 8) + straps + rod("M0-36Q-4-60 14-66", 6, ROPE))


def paintbrush():
    handle = solid("M-11-6Q-17-50-6-92Q0-98 6-92Q17-50 11-6Z", PINE, 3.5, 4)
    rainbow = linear(*(gems.RAMPS[colour][3] for colour in (1, 5, 2, 3, 6, 4, 7)), end=(1, 0))
    hair = "M-15 18C-34 42-22 72 6 88C2 68 34 52 15 18Z"
    bristles = solid(hair, BONE, 3.5, 3, detail=path("M-30 44Q-16 32-6 42T30 36V92H-30Z", rainbow))
    return (drop_shadow("M-12-90H12L20 60L0 86L-20 60Z") + handle + bristles
            + solid(box(-16, -10, 32, 30, 5), SILVER, 3, 3))


def wet_shine():
    return (inner_edge(splash_outline(), "#fff", 4, 6, 1, 0.75) + glow(-14, -14, 76, "#fff", 0.4)
            + shine(-34, -34, 22, 9) + shine(-66, 30, 8, 4))


def bomb_fittings():
    """Everything of a bomb that is not tinted. Its fuse ends at (76, -88)."""
    sphere = oval(*BOMB_CENTRE, BOMB_RADIUS - 3)
    cap = solid(box(-25, -15, 50, 30, 8), GOLD, 3.5, 4, detail=line("M-25 3H25", GOLD.dark, 3))
    return (inner_edge(sphere, "#fff", 4, 5, 2, 0.5) + inner_edge(sphere, "#b8d8ff", -4, -5, 2, 0.45)
            + glow(-34, -26, 56, "#fff", 0.4) + shine(-42, -34, 28, 14, -42) + circle(-66, 4, 6, "#fffa")
            + rod("M34-76Q44-106 60-96T76-88", 8, ROPE) + at(28, -68, cap, turn=24))


def bomb_dial():
    face = oval(0, 0, 44)
    return raised(oval(0, 0, 52), GOLD, rim=3.5) + path(face, radial("#4c2c8c", "#1c0a44"), GOLD.rim, 3)


def skull():
    head = "M0-46C34-46 48-24 46-2C45 12 36 18 28 22V36Q0 48-28 36V22C-36 18-45 12-46-2C-48-24-34-46 0-46Z"
    socket = path("M7-6L34-16Q40 10 20 11Q7 10 7-6Z", BONE.rim) + circle(21, 0, 4.5, "#ff4040")
    return raised(head, BONE,
                  mirrored(socket + line("M9 30V44", BONE.rim, 3)) + polygon([(0, 10), (7, 22), (-7, 22)], BONE.rim))


def key():
    """The tag that the player collects. It hangs from the top of its bow."""
    bow = "".join(oval(x, y, 18) for x, y in ((-17, -30), (17, -30), (0, -48)))
    blade = rounded([(-8, -20), (8, -20), (8, 18), (32, 18), (32, 31), (20, 31), (20, 40), (32, 40), (32, 54), (8, 54),
                     (8, 62), (-8, 62)], 4)
    return (blur(path(bow + blade, "#fff", "#fff", 20), 3) + solid(blade, GOLD, 4, 4)
            + path(bow, GOLD.rim, GOLD.rim, 8) + path(bow, GOLD.round()) + solid(box(-15, -14, 30, 12, 5), GOLD, 3, 2)
            + rivet(0, -35, 13, RUBY) + sparkle(-16, -46, 13))


def plus():
    arms = [(-7, -20), (7, -20), (7, -7), (20, -7), (20, 7), (7, 7), (7, 20), (-7, 20), (-7, 7), (-20, 7), (-20, -7),
            (-7, -7)]
    return line(rounded(arms, 4), "#fff", 12) + solid(rounded(arms, 4), LEAF, 3, 3)


def stopwatch():
    ticks = "".join(at(0, 0, line("M0-27V-23", NIGHT.body, 3), turn=turn) for turn in range(0, 360, 45))
    face = (path(oval(0, 0, 32), linear("#d8e4ff", "#fff"), GOLD.rim, 3)
            + path("M0 0V-29A29 29 0 0 1 25 14Z", alpha(SKY.body, 0.45)))
    hands = line("M0-21V0L15 9", NIGHT.dark, 5) + rivet(0, 0, 4, RUBY)
    return at(0, 5, solid(box(-12, -54, 24, 16, 5), GOLD, 3, 3) + raised(oval(0, 0, 42), GOLD) + face + ticks + hands)


def swap_arrows(first=SKY, second=LEAF):
    """The sign for moves: two arrows that pass each other."""
    arrow = rounded([(-34, -33), (8, -33), (8, -48), (44, -21), (8, 6), (8, -9), (-34, -9)], 4)
    opposite = rounded([(34, 33), (-8, 33), (-8, 48), (-44, 21), (-8, -6), (-8, 9), (34, 9)], 4)
    return raised(opposite, second, bevel=4) + raised(arrow, first, bevel=4)


def belt():
    """A conveyor's bed, between two rails that run on into the next cell."""
    rails = "".join(
        rect(-HALF, y, CELL, 24, 0,
             linear(DARK_WOOD.rim, (0.14, GOLD.light), (0.4, GOLD.dark), (0.84, DARK_WOOD.body), DARK_WOOD.rim))
        for y in (-112, 88))
    return rect(-HALF, -100, CELL, 200, 0, linear("#120828", (0.22, "#3c3070"), (0.8, "#463a80"), "#201444")) + rails


def belt_tread():
    """One ridge of the belt, with a mark on each rail; it points to the right."""
    ridge = "M-14-82L14 0L-14 82"
    return (line(ridge, "#1c1040", 17) + line(ridge, "#7c70c4", 10) + at(-2, -1, line(ridge, "#b0a8ec", 3))
            + "".join(at(0, y, chevron(AQUA), 0.36) for y in (-100, 100)))


def pictures():
    yield centred("fx_chevron", chevron(), 64, 80)
    yield centred("fx_stripes", stripes(), CELL, 112)
    yield centred("fx_dynamite", dynamite(), 124, 152)
    yield centred("fx_paintbrush", paintbrush(), 76, 208)
    yield centred("fx_wet_shine", wet_shine())
    yield centred("fx_bomb_fittings", bomb_fittings())
    yield centred("fx_bomb_dial", bomb_dial(), 132)
    yield centred("fx_skull", skull(), 120)
    yield centred("fx_key", key(), 108, 168)
    yield centred("fx_extra_time", stopwatch() + at(-36, 30, plus(), 0.9), 128)
    yield centred("fx_extra_moves",
                  raised(oval(0, 0, 50), PEARL) + at(0, 0, swap_arrows(), 0.8) + at(-36, 34, plus(), 0.9), 128)
    yield centred("fx_belt", belt())
    yield centred("fx_belt_tread", belt_tread(), 48, CELL)
