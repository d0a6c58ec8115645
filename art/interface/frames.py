"""Nine-slice frames and plates. Ornaments keep to the corners, and every band that stretches is plain."""

from ..kit.material import AQUA, GOLD, LEAF, PEARL, ROSE, RUBY, SKY, VIOLET, Material, box, solid
from ..kit.picture import Picture
from ..kit.svg import (alpha, at, circle, clip, drop_shadow, glow, inner_edge, line, linear, mask, mirrored, path,
                       radial, rect)
from .ornaments import cabochon, crystal_cluster, curl, leaf, rays, rosette, sparkles, stud
from .sheets import DIALOG_SHEET, MAP_SHEET, icon, shadowed

IVORY = Material("#fffffa", "#fffaea", "#fff0d0", "#c98a3c")
CREAM = Material("#ffe6bc", "#ffecc8", "#fbd9a2", "#a85a24")
ICE = Material("#fafdff", "#ecf5ff", "#d8e8ff", "#3a62b8")
NOTES = {"blue": (SKY, ICE),
         "green": (LEAF, Material("#fcfff6", "#f0fde4", "#dcf6c8", "#2a8040")),
         "red": (RUBY, Material("#fffafa", "#ffeeee", "#ffd8dc", "#a82840"))}


def slab(data, material, rim=4, bevel=4):
    """A solid that is shaded straight down, so that it can be stretched sideways."""
    return solid(data, material, rim, bevel, linear(*material[:3]))


def well(data, material, depth=6):
    """A field sunk into a frame."""
    return (path(data, linear(*material[:3])) + inner_edge(data, material.rim, depth * 0.4, depth, depth * 0.7, 0.45)
            + line(data, material.rim, 3))


def panel(x, y, width, height, radius, edge, field, border=8):
    """A field in a raised border, over its shadow."""
    outline = box(x, y, width, height, radius)
    inside = box(x + border, y + border, width - 2 * border, height - 2 * border, max(4, radius - border))
    return (drop_shadow(outline, 1.5, 6, 2.5, 0.35) + slab(outline, edge, 2.5, border * 0.4)
            + well(inside, field, border * 0.6))


def _window_header():
    """The band that carries the title. Full-screen dialogs stretch its middle, from y = 8 to 148."""
    band = "M-226 134V74Q-226 16-168 16H168Q226 16 226 74V134Z"
    flourish = at(196, 96, curl(104, 7), (-1, 1), 0, 0.9) + sparkles((70, 50, 10), (44, 100, 6), (150, 40, 7))
    paint = linear("#b768fa", (0.3, "#9440e8"), (0.8, "#6a26c4"), "#521aa4")
    gloss = path("M-212 66Q-208 26-166 26H166Q208 26 212 66Z", linear("#ffffff50", "#ffffff08"))
    return (path(band, paint, VIOLET.rim, 4) + clip(band, gloss) + mirrored(flourish)
            + slab(box(-234, 131, 468, 15, 6), GOLD, 2.5, 3))


def _window_corner():
    """Crystals and leaves that grow from the lower right corner."""
    return (at(-14, 8, curl(112, 8), (-1, 1)) + at(8, -14, curl(96, 8), 1, -90)
            + at(0, 0, leaf(72), 1, 188) + at(0, 0, leaf(66), 1, -98) + at(-4, -4, crystal_cluster(72, AQUA), 1, -45)
            + cabochon(17, ROSE))


# How far the frame's lower edge stands above the foot of its picture. What hangs under a dialog is tucked 50
# units under that foot, and its heading, 26 units lower still, shows whole below the edge and its shadow.
WINDOW_FOOT = 30


def window():
    bottom = 440 - WINDOW_FOOT
    outline = box(-240, 6, 480, bottom - 6, 72)
    field = box(-218, 110, 436, bottom - 134, 52)
    stitches = line(f"M-200 172V{bottom - 80}Q-200 {bottom - 42} -162 {bottom - 42}H162Q200 {bottom - 42} 200 "
                    f"{bottom - 80}V172Z", alpha(CREAM.rim, 0.2), 3)
    metal = linear(GOLD.light, (0.2, GOLD.body), (0.7, "#f8b020"), GOLD.dark)
    return at(248, 0, drop_shadow(outline, 0, 11, 4, 0.55) + solid(outline, GOLD, 5, 6, metal)
              + well(field, CREAM, 10) + rect(-218, 146, 436, 36, 0, linear("#8a3c3060", "#8a3c3000")) + stitches
              + _window_header()
              + mirrored(at(212, bottom - 30, _window_corner()) + at(226, 139, cabochon(13, AQUA))))


def text_frame():
    studs = "".join(stud(x, y, 4.5) for x in (29, 91) for y in (26, 112))
    return panel(5, 4, 110, 132, 34, GOLD, IVORY, 9) + studs


def text_frame_side():
    sprig = at(3, -8, leaf(52), 1, -98) + at(3, 8, leaf(52), (1, -1), 98)
    return at(44, 70, shadowed(sprig + cabochon(14, ROSE), 3, 2))


def records():
    outline = box(16, 6, 164, 232, 52)
    paint = linear("#58b8ff", (0.3, "#2c80ec"), (0.6, "#2468dc"), "#1c48b4")
    return (drop_shadow(outline, 0, 9, 4) + slab(outline, GOLD, 4.5, 4)
            + solid(box(28, 18, 140, 208, 41), SKY, 2, 5, paint) + well(box(*RECORDS_FIELD), ICE))


# Where the field of `records` lies in its picture, how far in from its sides the list is cut, and how far
# beyond that the ends fade.
RECORDS_FIELD = (46, 114, 104, 80, 14)
RECORDS_LIST_INSET = 11
RECORDS_FADE = 120
RECORDS_FADE_WIDTH = 184


def records_fade(flipped):
    """The left end of the field of `records`, or for `flipped` the right, fading out towards the middle, to lie
    over that field where its list goes on beyond the end.

    The field's inner shadow falls from the upper left, so the right end is drawn, not mirrored.
    """
    x, y, _, height, radius = RECORDS_FIELD
    reach = 2 * RECORDS_FADE_WIDTH
    edge = x + RECORDS_LIST_INSET
    # Eased, so that no line shows where the fade ends.
    stops = [(t, f"#ffffff{round(255 * (1 - t * t * (3 - 2 * t))):02x}") for t in (i / 8 for i in range(9))]
    if flipped:
        field = box(RECORDS_FADE_WIDTH - x - reach, y, reach, height, radius)
        edge = RECORDS_FADE_WIDTH - edge
    else:
        field = box(x, y, reach, height, radius)
    inwards = RECORDS_FADE if not flipped else -RECORDS_FADE
    ramp = linear(*stops, start=(edge, 0), end=(edge + inwards, 0), absolute=True)
    return mask(rect(0, 0, RECORDS_FADE_WIDTH, 256, 0, ramp), clip(field, well(field, ICE)))


# The tab under the best scores is set wider than their button: it is drawn that far in from its picture's
# sides, so that it hugs the button.
RECORDS_TAB_INSET = 80


def records_tab():
    x = RECORDS_TAB_INSET
    outline = box(x + 14, 5, 198, 144, 72)
    return (drop_shadow(outline, 0, 8, 4) + slab(outline, GOLD, 4, 4)
            + well(box(x + 25, 15, 176, 124, 62), ICE))


def scroll_rails():
    """Rods above and below a list, which slides under their shadows."""
    shade = alpha(CREAM.rim, 0.45), alpha(CREAM.rim, 0)
    return (rect(4, 32, 76, 26, 0, linear(*shade)) + rect(4, 92, 76, 20, 0, linear(*shade[::-1]))
            + line("M4 30V114M80 30V114", alpha(CREAM.rim, 0.45), 3)
            + "".join(slab(box(4, y, 77, 15, 7), GOLD, 2.5, 3) + stud(12, y + 7, 9) + stud(74, y + 7, 9)
                      for y in (19, 111)))


def product_plaque():
    outline, field = box(-284, -212, 568, 428, 150), box(-270, -198, 540, 400, 137)
    beams = rays(330, 16, radial("#fff0", (0.3, "#ffffff40"), "#fff0", centre=(0, 0), radius=320, absolute=True), 0.5,
                 11.25)
    paint = radial("#d488ff", (0.45, "#ac58f2"), "#6a28c4", centre=(0, 0), radius=320, absolute=True)
    glints = sparkles((-204, -104, 18), (212, -78, 13), (-222, 76, 11), (168, -148, 9), (-150, 150, 8))
    return at(298, 222, drop_shadow(outline, 2, 10, 4, 0.45) + slab(outline, GOLD, 4.5, 5) + path(field, paint)
              + clip(field, beams) + inner_edge(field, VIOLET.rim, 3, 9, 7, 0.55) + line(field, GOLD.rim, 4) + glints)


def amount_plate():
    outline = box(12, 12, 164, 138, 66)
    edge = Material("#fff", "#e6dcf0", "#b8a8d0", "#5a3478")
    return (drop_shadow(outline, 1, 9, 4, 0.45) + slab(outline, edge, 4.5, 4)
            + path(box(22, 21, 144, 118, 57), linear("#fff", "#fff", "#f4ecfa"), "#c4b0d8", 2.5))


def progress_fill():
    return slab(box(3, 3, 64, 36, 17), LEAF, 2, 3) + rect(13, 7, 44, 10, 5, linear("#ffffffd0", "#ffffff40"))


def ribbon():
    tail = (slab("M96 26H156L136 64L156 104H96Z", Material("#dcd8e6", "#c4bed6", "#a09ab8", PEARL.rim), 3.5, 3)
            + path("M96 104L120 92H96Z", PEARL.rim))
    hems = line("M-118 17H118M-118 85H118", "#a8a0c0", 2.5)
    return at(162, 0, shadowed(mirrored(tail) + slab(box(-122, 8, 244, 86, 8), PEARL, 3.5, 4) + hems, 4, 2))


# A coin shop's row: the card keeps STORE_ROW_MARGIN clear above and below it, so that the rows, which are set
# closer than their height, stand apart; the heap's seal bulges out of the card's left end, whose edge is
# STORE_ROW_LEFT into the picture.
STORE_ROW_SIZE = (260, 240)
STORE_ROW_MARGIN = 14
STORE_ROW_LEFT = 110
STORE_ROW_SEAL = (90, 118, 68)


def _disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def store_row():
    width, height = STORE_ROW_SIZE
    top = STORE_ROW_MARGIN
    card = panel(STORE_ROW_LEFT, top, width - 5 - STORE_ROW_LEFT, height - 2 * top, 34, GOLD, IVORY, 9)
    x, y, radius = STORE_ROW_SEAL
    outline, field = _disc(x, y, radius), _disc(x, y, radius - 11)
    paint = radial("#d488ff", (0.5, "#ac58f2"), "#6a28c4", centre=(x - 16, y - 20), radius=radius, absolute=True)
    seal = (drop_shadow(outline, 1.5, 6, 3, 0.4) + slab(outline, GOLD, 3.5, 5) + path(field, paint)
            + inner_edge(field, VIOLET.rim, 3, 7, 5, 0.55) + line(field, GOLD.rim, 3)
            + sparkles((x - 44, y - 34, 8), (x + 42, y - 40, 6), (x - 38, y + 44, 5)))
    return card + seal


# A coin shop's ribbon: a sash wrapped round the card, turned by 45 degrees. Its ends are cut along the card's
# top and bottom edges, on its rim, where it folds behind, so that it is whole inside a card of its row, its rim
# and its shadow included. The band runs from SASH_TOP to SASH_BOTTOM, its upper edge from SASH_UPPER[0] to
# SASH_UPPER[1] across: for a card 212 high, cut exactly at its edges, they would be 4 and 304.
SASH_SIZE = (402, 116)
SASH_TOP, SASH_BOTTOM = 11, 97
SASH_UPPER = (14, 298)
SASH_FOLD = 17


def store_sash():
    left, right = SASH_UPPER
    slant = SASH_BOTTOM - SASH_TOP
    band = (f"M{left} {SASH_TOP}H{right}L{right + slant} {SASH_BOTTOM}H{left + slant}Z")
    fold = Material("#dcd8e6", "#c4bed6", "#a09ab8", PEARL.rim)
    folds = "".join(path(f"M{x} {SASH_TOP}h{SASH_FOLD}l{slant} {slant}h{-SASH_FOLD}Z", linear(*fold[:3]))
                    + line(f"M{x + (SASH_FOLD if x == left else 0)} {SASH_TOP}l{slant} {slant}", "#ffffffa0", 2)
                    for x in (left, right - SASH_FOLD))
    hems = line(f"M{left + 9} {SASH_TOP + 9}H{right + 9}M{left + slant - 9} {SASH_BOTTOM - 9}H{right + slant - 9}",
                "#a8a0c0", 2.5)
    return shadowed(slab(band, PEARL, 3, 4) + clip(band, folds) + hems, 4, 2)


def discount_seal():
    return (solid(rosette(168, 16), PEARL, 5, 7) + circle(0, 0, 126, linear("#d6d2e2", "#f4f2f8"), "#9890b0", 4)
            + circle(0, 0, 114, "none", "#fff", 5, stroke_dasharray="12 10.4") + glow(-40, -56, 80, "#fff"))


def counter_back(edge):
    return panel(6, 16, 134, 112, 51, edge, IVORY, 10)


def options_drawer():
    outline = box(24, 24, 294, 266, 126)
    field = Material("#5a2cb0", "#44208e", "#34166e", VIOLET.rim)
    return drop_shadow(outline, 2, 8, 5) + slab(outline, GOLD, 5, 5) + well(box(38, 38, 266, 238, 112), field, 9)


def pictures():
    drawings = [
        ("dialogs_window_back", 496, 440, window()),
        ("dialog_window_mission", 124, 150, text_frame()),
        ("dialog_window_mission_side", 80, 140, text_frame_side()),
        ("dialog_window_records", 196, 256, records()),
        ("dialog_window_records_butback", 226 + 2 * RECORDS_TAB_INSET, 208, records_tab()),
        ("dialog_window_records_fade_left", RECORDS_FADE_WIDTH, 256, records_fade(False)),
        ("dialog_window_records_fade_right", RECORDS_FADE_WIDTH, 256, records_fade(True)),
        ("scroll_back", 88, 154, scroll_rails()),
        ("products_back", 598, 462, product_plaque()),
        ("product_amount", 188, 176, amount_plate()),
        ("daytask_progress", 70, 42, progress_fill()),
        ("dialog_daytask_back", 140, 130, panel(5, 4, 129, 113, 42, VIOLET, ICE)),
        ("select_back", 100, 108, panel(4, 8, 88, 88, 26, GOLD, IVORY, 7)),
        ("select_back_blue_small", 100, 108, panel(4, 8, 88, 88, 26, SKY, ICE, 6)),
        ("dialog_store_icon", 324, 116, ribbon()),
        ("dialog_store_row", *STORE_ROW_SIZE, store_row()),
        ("dialog_store_sash", *SASH_SIZE, store_sash()),
        ("map_widget_back", 146, 146, counter_back(GOLD)),
        ("map_widget_back_red", 146, 146, counter_back(RUBY)),
        ("options_back", 342, 310, options_drawer()),
        *((f"dialog_text_border_{colour}", 108, 100, panel(9, 4, 86, 78, 32, *materials, 7))
          for colour, materials in NOTES.items()),
    ]
    for drawing in drawings:
        yield Picture(*drawing, MAP_SHEET)
    yield icon("discount_label", 320, 320, at(0, 0, discount_seal(), 0.72), DIALOG_SHEET)
