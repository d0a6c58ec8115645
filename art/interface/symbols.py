"""White signs that sit on coloured buttons, the digits of counters, lines, and the tutorial's corners."""

from ..kit.material import box, oval
from ..kit.picture import Picture
from ..kit.svg import at, inner_edge, line, linear, path, polar, rect, rounded
from .ornaments import lettering
from .props import CROSS
from .sheets import FINE_SHEET, MAP_SHEET, centred

_EDGE = "#2a1450"
_NOTES = ("M-24-40L50-56V26A22 18 -15 1 1 36 10V-24L-10-14V40A22 18 -15 1 1-24 24Z")
_SPEAKER = rounded([(-58, -22), (-32, -22), (6, -54), (6, 54), (-32, 22), (-58, 22)], 8)
_WAVES = "M24-20Q38 0 24 20M42-40Q70 0 42 40"


def sign(shapes="", strokes="", width=14, edge=5):
    """Filled `shapes` and drawn `strokes` in white, pressed into the button by a dark edge and a shadow."""
    def layer(paint, grow):
        return (path(shapes, paint, paint if grow else None, grow or None, fill_rule="evenodd")
                + line(strokes, paint, width + grow))

    dark = layer(_EDGE, edge * 2)
    face = linear("#fff", "#fff", "#e2dcf4", start=(0, -60), end=(0, 60), absolute=True)
    return at(0, 0, dark + at(1, 4, dark), opacity=0.62) + layer(face, 0)


def gear():
    teeth = [polar(radius, 45 * i + turn) for i in range(8)
             for radius, turn in ((46, -15), (63, -10), (63, 10), (46, 15))]
    return rounded(teeth, 5) + oval(0, 0, 21)


_SLATE = ("#8a86a0", "#5c5874", "#3e3a56", "#221e36")
_BAN = "#f0306a"


def switched_off(shapes, strokes="", width=14):
    """A whole button of grey slate over the button's colour, the sign faded into it and struck out in red,
    so that a switched-off toggle reads as off at a glance, beside the lit ones."""
    # The round button's lip and rim too, in a darker slate, so that no ring of the button's colour is left.
    lip = oval(0, 2, 116, 115)
    face = oval(0, -4, 110, 106)
    slate = (line(lip, _SLATE[3], 13) + path(lip, linear(_SLATE[2], _SLATE[3]))
             + path(face, linear(*_SLATE[:3]), _SLATE[3], 5) + inner_edge(face, "#ffffff", 3, 6, 3, 0.35)
             + inner_edge(face, "#000000", -3, -6, 4, 0.3))
    faded = at(0, 0, sign(shapes, strokes, width), opacity=0.45)
    stroke = "M-62-62L62 62"
    ban = line(stroke, _EDGE, 34) + line(stroke, "#ffffff", 27) + line(stroke, _BAN, 19)
    return slate + faded + ban


def options_signs():
    return {
        "gear": sign(gear()),
        "pause": sign(box(-42, -50, 32, 100, 11) + box(10, -50, 32, 100, 11)),
        "music_on": at(2, 0, sign(_NOTES)),
        "music_off": switched_off(_NOTES),
        "sound_on": sign(_SPEAKER, _WAVES, 12),
        "sound_off": switched_off(_SPEAKER, _WAVES, 12),
        "info": sign(oval(-1, 48, 13), "M-28-26C-26-62 34-60 30-24C28-4-1-6-1 16", 22),
        "exit": sign(rounded([(-14, -12), (24, -12), (24, -36), (66, 0), (24, 36), (24, 12), (-14, 12)], 5),
                     "M4-50H-34Q-48-50-48-36V36Q-48 50-34 50H4", 16),
    }


def glyph(character):
    face = linear("#fff", "#fff", "#ffeec0", start=(0, -80), end=(0, 0), absolute=True)
    return at(-1, 37, lettering(character, 102, face, _EDGE, 5.5), (0.92, 1))


def pictures():
    for name, body in options_signs().items():
        # The switched-off faces cover the whole round button, its rim included.
        size = 252 if name.endswith("_off") else 160
        yield centred(f"options_{name}", size, size, body, MAP_SHEET)
    yield centred("dialogs_close", 80, 80, at(0, -1, sign(CROSS, edge=6), 0.62), MAP_SHEET)
    chevron = rounded([(-20, -54), (56, 0), (-20, 54), (-40, 36), (-6, 0), (-40, -36)], 10)
    yield centred("dialogs_arrow", 80, 80, at(0, -1, sign(chevron, edge=6), 0.62), MAP_SHEET)
    for digit in "0123456789":
        yield centred(f"font_2_{digit}", 66, 104, glyph(digit), MAP_SHEET)
    mark = rounded([(-13, -43), (15, -43), (7, 15), (-8, 15)], 8) + oval(-1, 33, 10.5)
    yield centred("font_2_exc", 44, 104, at(0, -2, sign(mark, edge=4)), MAP_SHEET)
    yield Picture("vline8", 8, 32, rect(0, 0, 8, 32, 0, "#fff"), FINE_SHEET)
    yield Picture("hline8", 32, 8, rect(0, 0, 32, 8, 0, "#fff"), FINE_SHEET)
    yield Picture("angle_in_64", 64, 64, path("M0 0H64A64 64 0 0 0 0 64Z", "#fff"), "gems")
    yield Picture("angle_out_64", 64, 64, path("M64 64V0A64 64 0 0 0 0 64Z", "#fff"), "gems")
