"""Buttons and small plates."""

from typing import NamedTuple

from ..kit.material import GOLD, LEAF, ROSE, SKY, VIOLET, box, oval, plump, shine, solid
from ..kit.picture import Picture
from ..kit.svg import at, circle, clip, contact_shadow, drop_shadow, glow, inner_edge, line, linear, path, radial
from .ornaments import medallion, rays, stud
from .props import PLUS, chalk, star
from .sheets import FINE_SHEET, MAP_SHEET, centred, icon, shadowed

_RIM, _LIP = "#443c58", "#8c86a0"


def _capsule(left, top, right, bottom):
    """Straight between y = 122 and 160, and between x = 134 and 206, where the long button stretches."""
    return (f"M{left} 122A{134 - left} {122 - top} 0 0 1 134 {top}H206A{right - 206} {122 - top} 0 0 1 {right} 122"
            f"V160C{right} {bottom - 36} {right - 48} {bottom} 214 {bottom}H126"
            f"C{left + 48} {bottom} {left} {bottom - 36} {left} 160Z")


class Candy(NamedTuple):
    """A button like a boiled sweet: `face` sits on the lip `outline`, and `reflection` lies on the face."""

    outline: str
    face: str
    reflection: str
    glint: str

    def skin(self):
        return (drop_shadow(self.outline, 2, 11, 5, 0.5) + line(self.outline, _RIM, 13)
                + path(self.outline, linear("#b8b4c8", _LIP))
                + path(self.face, linear("#f0eef4", (0.5, "#dad8e2"), (0.8, "#eeecf2"), "#fff"))
                + inner_edge(self.face, "#8e88a4", -3, -4, 5, 0.4) + path(self.reflection, linear("#fff", "#ffffffb0"))
                + inner_edge(self.face, "#fff", 2, 5, 0.8) + line(self.face, "#ffffff90", 3))

    def gloss(self):
        """The white light that a tint would take away; it is laid over the skin, untinted."""
        return (path(self.face, linear("#ffffff18", (0.5, "#ffffff00"), (0.72, "#ffffff08"), "#ffffe858"))
                + path(self.reflection, linear("#ffffff98", "#ffffff10"))
                + inner_edge(self.face, "#fff", 1.5, 4, 0.8, 0.7) + self.glint)


LONG = Candy(_capsule(12, 10, 328, 254), _capsule(19, 15, 321, 232),
             "M134 28H206C256 28 290 58 300 98Q302 116 280 116H60Q38 116 40 98C50 58 84 28 134 28Z",
             shine(84, 58, 27, 11, -34, 0.95) + circle(53, 88, 6, "#ffffffd0"))
ROUND = Candy(oval(132, 128, 116, 115), oval(132, 122, 109, 105),
              "M44 104C48 56 88 30 132 30S216 56 220 104C190 122 74 122 44 104Z", shine(82, 56, 23, 10, -38, 0.95))


def booster_button():
    light = (rays(90, 12, radial("#ffffff70", "#fff0", centre=(0, 0), radius=90, absolute=True))
             + glow(0, 0, 80, "#fff", 0.6))
    return at(130, 118, shadowed(circle(0, 9, 110, "#b85c10", GOLD.rim, 11) + medallion(110, SKY, light), 8, 4))


def level_button():
    """A jewel on a gold plinth; its number is written on the middle of the stone."""
    flutes = "".join(line(f"M{x} 60V160", "#8a400e80", 3) for x in range(-66, 67, 22))
    plinth = "M-81 72V92A81 68 0 0 0 81 92V72Z"
    side = linear("#e8961c", (0.25, "#ffd858"), (0.6, "#dc7c12"), "#a04c10", end=(1, 0))
    stone = oval(0, 70, 72, 59)
    return at(86, 1, path(plinth, side, GOLD.rim, 8) + path(plinth, side) + clip(plinth, flutes)
              + solid(oval(0, 72, 81, 68), GOLD, 3.5, 5) + plump(stone, ROSE, 3, 6, glow(10, 106, 52, "#ffc0f0", 0.8))
              + shine(-10, 29, 42, 13, -7, 0.75) + circle(-50, 52, 4.5, "#ffffffd0"))


def count_back():
    return shadowed(at(54, 52, solid(oval(0, 0, 47), GOLD, 3.5, 3) + plump(oval(0, 0, 39), VIOLET, 2, 4)
                       + shine(-8, -24, 22, 9, -14, 0.55)), 5, 2.5)


def free_plate():
    return shadowed(solid(box(11, 7, 77, 72, 34), GOLD, 4, 3, linear(*GOLD[:3]))
                    + solid(box(17, 13, 65, 60, 29), LEAF, 2, 4, linear(*LEAF[:3])), 6, 3)


def fallback():
    """Shown in place of an interface picture that is not loaded."""
    return medallion(56, VIOLET) + stud(0, 0, 14)


def pictures():
    yield Picture("button", 340, 282, LONG.skin(), MAP_SHEET)
    yield Picture("button_gloss", 340, 282, LONG.gloss(), MAP_SHEET)
    yield Picture("button_circle", 264, 264, ROUND.skin(), MAP_SHEET)
    yield Picture("button_circle_gloss", 264, 264, ROUND.gloss(), MAP_SHEET)
    yield Picture("button_boost", 260, 260, booster_button(), MAP_SHEET)
    yield Picture("map_point_simple", 174, 170, level_button(), MAP_SHEET)
    # The map enlarges the shadow almost seven times and lays it well below the button, so it is drawn high.
    yield Picture("map_point_shadow", 36, 36, contact_shadow(18.2, 9.6, 15, 9.4, 1), MAP_SHEET)
    yield icon("map_point_star", 100, 100, at(0, 0, star(), 0.43), MAP_SHEET)
    yield Picture("booster_field_back_plus", 112, 116, count_back(), MAP_SHEET)
    yield centred("booster_field_plus", 64, 64, at(0, 0, solid(PLUS, chalk(VIOLET.rim), 7, 4), 0.52), MAP_SHEET)
    yield Picture("booster_field_back_free", 104, 100, free_plate(), MAP_SHEET)
    yield icon("dialogs_buttons_back", 140, 140, fallback(), FINE_SHEET)
