"""The level's header with its goal icons, the guardian's life bar, and the digits that are shown on the board.

The bars and wells are nine-slice pictures: nothing in them varies along the band that stretches.
"""

from ..guardians import fire, plant, stone
from ..kit import gems, lumi
from ..kit.material import AQUA, GOLD, LEAF, NIGHT, RUBY, SKY, VIOLET, box, shine, solid
from ..kit.picture import Picture
from ..kit.svg import (SHADOW, alpha, at, blur, circle, clip, element, ellipse, glow, inner_edge, line, linear, mask,
                       mirrored, moved, path, polygon, radial, rect, ring, rounded, sparkle)
from .cages import cage, captive
from .canvas import ALWAYS_LOADED, CELL, GEMS, centred
from .effects import rays
from .ground import fire_lava, ice_slab, snowflake, witchfire_lava
from .materials import ICE, STONE, leaf, raised, rivet, rod
from .obstacles import totem
from .ornaments import BONE, key, stopwatch, swap_arrows
from .pieces import pearl_shell, pineapple

ICON = 132
# The header sets the icons of a colour goal apart by a little over half an icon's width, so each gem takes the
# middle of a wider picture and keeps clear of the next, and of the well's rim.
COLOUR_ICON_WIDTH = 176
COLOUR_GEM = 90
BAND_HEIGHT = 190
TRIM = linear(GOLD.rim, (0.16, GOLD.rim), (0.2, GOLD.light), (0.5, GOLD.body), (0.8, GOLD.dark), (0.84, GOLD.rim),
              GOLD.rim)


def band():
    cloth = linear("#b070f8", (0.06, "#9a4ef0"), (0.46, "#7c34dc"), (0.48, "#6e2ad0"), (0.9, "#4c1ca4"), "#341080")
    return (rect(0, 0, 16, BAND_HEIGHT, 0, cloth)
            + rect(0, BAND_HEIGHT + 18, 16, 26, 0, linear(alpha(SHADOW, 0.55), alpha(SHADOW, 0)))
            + rect(0, BAND_HEIGHT, 16, 20, 0, TRIM))


def crest(half, bottom):
    """The outline of the crest that carries the moves or the time, round the middle of its face."""
    return (f"M{-half} -190H{half}V{bottom - 130}C{half} {bottom - 40} 70 {bottom - 22} 0 {bottom}"
            f"C-70 {bottom - 22} {-half} {bottom - 40} {-half} {bottom - 130}Z")


# Height, turn and size of the crest's laurel leaves, whose stalks stand on either side of it.
LAUREL = ((-44, -34, 1.25), (-8, -14, 1.4), (26, 8, 1.45), (50, 34, 1.2))
LAUREL_X = 176
LEAF_BLADE = "M0 0C8-21 32-20 50 0C34 19 10 19 0 0Z"
# Where the cyan drop hangs under the crest, and its size.
CREST_DROP = (0, 114, 0.25)
# The crest's picture is this large, and its middle this far below the header's top.
CREST_SIZE = (520, 296)
CREST_MIDDLE = 148


def medallion():
    """The crest that carries the moves or the time."""
    feathers = "".join(leaf(LAUREL_X, y, turn, size, GOLD) for y, turn, size in LAUREL)
    face = crest(176, 104)
    light = (glow(0, 60, 190, "#ff7ce0", 0.75) + at(0, 30, rays(), 1.7, opacity=0.16)
             + ellipse(0, -150, 230, 84, "#fff2"))
    x, y, scale = CREST_DROP
    return (mirrored(feathers) + raised(crest(196, 126), GOLD, rim=5, bevel=7)
            + path(face, linear("#3c1490", "#8c24b8"), GOLD.rim, 8) + clip(face, light)
            + inner_edge(face, SHADOW, 3, 0, 7, 0.6) + mirrored(rivet(186, -20, 5, GOLD) + rivet(186, -100, 5, GOLD))
            + at(x, y, gems.gem(gems.CYAN), scale))


# The shade that a lesson lays over the screen when it points at the crest: its top edge is the header's, and the
# crest's middle lies at its middle across.
CREST_LIGHT_SIZE = (600, 340)
CREST_LIGHT_ROOM = 12
CREST_LIGHT_SOFTNESS = 5


def crest_light():
    """A plate of shade with the crest's own shape left clear in it, laurel and drop included, with a little room
    around them and a soft edge: the lesson's light follows the crest rather than cutting through its ornament.
    Drawn white, for the game tints its shade."""
    width, height = CREST_LIGHT_SIZE
    room = 2 * CREST_LIGHT_ROOM
    leaves = "".join(at(LAUREL_X, y, path(LEAF_BLADE, "#000", "#000", room / size), size,
                        turn) for y, turn, size in LAUREL)
    x, y, _ = CREST_DROP
    # The crest reaches past the top of the screen, and so past the top of the shade.
    shape = (path(crest(196, 126), "#000", "#000", room) + rect(-208, -240, 416, 100, 0, "#000") + mirrored(leaves)
             + circle(x, y, 30 + CREST_LIGHT_ROOM, "#000"))
    lightness = rect(0, 0, width, height, 0, "#fff") + at(width / 2, CREST_MIDDLE, blur(shape, CREST_LIGHT_SOFTNESS))
    return mask(lightness, rect(0, 0, width, height, 0, "#fff"))


def well(width, height, top=3):
    """A dark hollow with a golden lip, for text or for the score bar."""
    def outline(margin):
        return box(3 + margin, top + margin, width - 6 - 2 * margin, height - 2 * top - 2 * margin, 24 - margin)

    return (path(outline(0), linear(GOLD.light, GOLD.body, GOLD.dark), GOLD.rim, 4)
            + path(outline(6), linear("#160638", (0.3, "#2c1268"), "#44209c"), GOLD.rim, 2.5))


def plate(width, height):
    """A shallow dent in the band, behind a line of text."""
    outline = box(3, 3, width - 6, height - 8, 23)
    return at(0, 2.5, line(outline, "#c898ff90", 3)) + path(outline, linear("#2c0e70", "#481ca0"))


def liquid(x, y, width, height, material):
    radius = min(height / 2, width / 2, 17)
    paint = linear(material.light, (0.45, material.body), (0.85, material.dark), material.body)
    return (path(box(x, y, width, height, radius), paint)
            + rect(x + radius / 2, y + height * 0.1, width - radius, height * 0.22, height * 0.11, "#fff9"))


def star(earned):
    outline = moved(ring(10, 100, inner=54), dy=8)
    if earned:
        jewel = gems.cut_gem(outline, gems.RAMPS[gems.YELLOW], (0, 6), shadow=False)
        return at(0, 0, glow(0, 6, 112, "#fff0a0", 0.8) + jewel, 0.42)
    return at(0, 0, solid(rounded(outline, 12), NIGHT._replace(rim="#c8a8f8"), 8, 10), 0.36)


def trophy():
    cup = "M-58-84H58C62-10 34 14 12 22V52H-12V22C-34 14-62-10-58-84Z"
    return (mirrored(rod("M54-62C108-72 96 0 36 0", 13, GOLD)) + raised(cup, GOLD, rim=5, bevel=8)
            + solid(box(-68, -96, 136, 22, 10), GOLD, 5) + raised(box(-50, 62, 100, 36, 9), VIOLET, rim=5)
            + solid(box(-34, 46, 68, 18, 8), GOLD, 4, 4)
            + at(0, -34, solid(rounded(ring(10, 31, inner=15), 3), RUBY, 3, 3)) + sparkle(-40, -58, 22))


def guardian_portrait(kind, colours):
    """The head of the level's own guardian, calm, with its crest behind it, in its own colouring."""
    crest = "".join(at(turn * 1.4, 10 + abs(turn) * 0.5, kind.crest(colours), 0.9, turn * 0.85)
                    for turn in (-50, 50, -20, 20))
    return at(0, 24, at(0, -70, crest) + kind.head(colours) + at(0, -20, kind.face("calm")), 0.5)


def guardian_head():
    outline = rounded([(-66, -66), (66, -66), (90, 10), (62, 94), (-62, 94), (-90, 10)], 18)
    horn = solid("M44-56Q78-66 78-106Q116-62 80-18Z", BONE, 5)
    eye = path("M12 2L62-20Q68 22 36 22Q16 22 12 2Z", radial("#fff8b0", "#ff7818"), STONE.rim, 6)
    brow = raised(rounded([(0, -22), (72, -52), (80, -24), (4, 2)], 6), STONE)
    mouth = (path("M-44 72L-34 46H34L44 72Z", "#38081c", STONE.rim, 6)
             + mirrored(polygon([(38, 72), (28, 36), (16, 72)], "#fff8e8", STONE.rim, 3)))
    return (mirrored(horn) + raised(outline, STONE, rim=5, bevel=8) + mirrored(eye + brow) + mouth
            + at(0, -52, gems.gem(gems.RED), 0.22))


def water_drop():
    drop = "M0-100C22-52 68-22 68 26A68 64 0 0 1-68 26C-68-22-22-52 0-100Z"
    waves = path("M-80 22Q-50-2-24 20T30 20T84 14V100H-80Z", linear(SKY.body, SKY.dark), "#fff", 6)
    return (ellipse(0, 82, 100, 22, alpha(AQUA.body, 0.7), "#fff", 5) + solid(drop, AQUA, 5, 7, detail=waves)
            + shine(-24, -28, 22, 9, -58))


def treasures():
    """Every level of treasures has shells and pineapples to bring down, so the goal shows the two together."""
    return at(-42, -24, pineapple(), 0.8) + at(28, 30, pearl_shell(), 0.74)


def goal_icons():
    """The markup of each icon, by the end of its name."""
    icons = {
        0: trophy(),
        1: at(0, 0,
              ice_slab(2) + snowflake(0, 0, 62, ICE.rim), 0.88),
        2: treasures(),
        3: captive(lumi.SUNNY) + cage(2),
        # Most levels of lava are of the slow kind, which glows violet and magenta on the board.
        4: at(0, 0, witchfire_lava(), 0.9),
        "4_fast": at(0, 0, fire_lava(), 0.9),
        5: at(0, 4, key(), 1.5, 35),
        # Each count of layers in its own material, as the board shows it.
        "7_1": totem(1),
        "7_2": totem(2),
        "7_3": totem(3),
        10: water_drop()
    }
    # Each kind of guardian in the order of its figure's code, then each of its colourings, so that the goal shows
    # the very figure that stands on the board.
    for code, kind in enumerate((stone, plant, fire)):
        for number, colours in enumerate(kind.COLOURINGS):
            icons[f"9_{code}_{number}"] = guardian_portrait(kind, colours)
    return icons


def digit(value, size, rim, paint, squeeze=1.0):
    """`squeeze` narrows the glyph, so that the widest digit keeps its outline inside its box."""
    def glyph(**style):
        return element("text", str(value), y=size * 0.35, font_family="'Lobster Two'", font_weight="bold",
                       font_size=size, text_anchor="middle", stroke_linejoin="round", **style)

    outline = glyph(fill=SHADOW, stroke=SHADOW, stroke_width=rim + 4)
    body = at(0, rim / 4, outline) + outline + glyph(fill=paint, stroke=paint, stroke_width=3)
    return at(0, 0, body, (squeeze, 1))


def pictures():
    yield Picture("level_header_back", 16, 234, band(), GEMS)
    yield centred("level_header_center", medallion(), *CREST_SIZE)
    yield Picture("tutorial_crest_light", *CREST_LIGHT_SIZE, crest_light(), GEMS)
    yield Picture("level_line_empty", 64, 84, well(64, 84, top=12), GEMS)
    yield Picture("level_line_full", 84, 84, liquid(11, 20, 62, 44, LEAF), GEMS)
    yield Picture("level_header_line_left", 64, 84, plate(64, 84), GEMS)
    yield Picture("level_header_line_right", 66, 132, well(66, 132), GEMS)
    yield centred("level_star", star(earned=True), 100)
    yield centred("level_star_empty", star(earned=False), 100)
    yield centred("level_arrow_icon", at(0, -3, swap_arrows(GOLD, AQUA), 0.9), 104)
    yield centred("level_clock_icon", at(0, -2, stopwatch(), 0.88), 104)
    yield Picture("boss_live_back", 44, 44,
                  path(box(3, 3, 38, 38, 11), "#24083c", GOLD.rim, 6) + line(box(4, 4, 36, 36, 10), GOLD.upright(), 4),
                  GEMS)
    yield Picture("boss_live", 28, 28, liquid(0, 0, 28, 28, RUBY), GEMS)
    for suffix, icon in goal_icons().items():
        yield centred(f"level_mode_icon{suffix}", at(0, 0, icon, ICON / CELL), ICON, atlas=ALWAYS_LOADED)
    for colour in gems.COLOURS:
        yield centred(f"level_mode_icon6_{colour}", at(0, 0, gems.gem(colour), COLOUR_GEM / CELL), COLOUR_ICON_WIDTH,
                      ICON, atlas=ALWAYS_LOADED)
    for value in range(10):
        yield centred(f"font_0_{value}", digit(value, 56, 7, "#fff", 0.9), 44, 60)
        # Narrow and short enough that four digits keep clear of the next cell's, and that the points of a floor,
        # which rise from a third of a cell higher, leave a clear line above the gem's; the italic leans left, so
        # it moves right.
        yield centred(f"font_1_{value}", at(4, 2, digit(value, 110, 12, linear("#fff", "#fff", "#d8d8d8"), 0.86)),
                      74, 106)
