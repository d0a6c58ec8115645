"""The board's border, the signs that are shown on it, and the small board of the help pages."""

from ..kit.material import GOLD, LEAF, PEARL, RUBY, VIOLET, box, oval, solid
from ..kit.picture import Picture
from ..kit.svg import (SHADOW, at, blur, circle, clip, drop_shadow, inner_edge, line, linear, mix, path, polygon, rect,
                       ring, rounded, sparkle)
from .canvas import ALWAYS_LOADED, CELL, GEMS, HALF, centred
from .materials import raised, rivet, square
from .ornaments import chevron, skull

BORDER = 32
# How far each band of the border reaches from the board, outermost first. The game tints it like the tiles.
BORDER_BANDS = ((32, "#20204038"), (30, "#20204080"), (27, "#38305c"))
# The gold that lies on the tinted bands, with a shadow on the side of the tiles.
TRIM_BANDS = ((26, GOLD.rim), (23, GOLD.dark), (20, GOLD.body), (16, GOLD.light), (12, GOLD.body), (8, GOLD.dark),
              (5.5, GOLD.rim), (2.5, "#1c1448"))
HELP_COLUMNS, HELP_ROWS = 5, 4
# A hole's shaft: its ledges, how deep each is, and its walls, top, right, bottom and left, from the mouth down.
HOLE_LEDGES, HOLE_LEDGE = 5, 17
HOLE_WALLS = (("#261a4c", "#0a0616"), ("#6c5cb4", "#160e30"), ("#8270c8", "#1a1238"), ("#1e1440", "#08040f"))
HOLE_FLOOR = "#040208"


def _border(name, size, region):
    """A piece of the border and its trim; `region` gives the path data of all within some distance of the board."""
    for suffix, bands in (("", BORDER_BANDS), ("_trim", TRIM_BANDS)):
        yield Picture(name + suffix, size, size, "".join(path(region(reach), colour) for reach, colour in bands), GEMS)


def _nook(reach):
    return f"M0 0H64V{reach}H{reach + 10}Q{reach} {reach} {reach} {reach + 10}V64H0Z"


def selector():
    """Gold brackets with a violet edge, so that they stand out on the palest gem as on the darkest tile."""
    corner = "M-98-46V-74Q-98-98-74-98H-46"
    brackets = "".join(at(0, 0, line(corner, "#3a1870", 19) + line(corner, GOLD.body, 12)
                          + at(-1.5, -1.5, line(corner, "#fff8d0", 5)), turn=turn) for turn in range(0, 360, 90))
    return (blur(line(square(98, 26), "#ffc840", 14), 6, 0.9) + line(square(98, 26), "#ffe890", 4)
            + brackets + "".join(sparkle(x, y, 13) for x, y in ((-90, -90), (90, 90))))


def crosshair():
    """An aim, edged in the dark of its own glow so that it holds on light gems."""
    arc, tip = "M22-86A89 89 0 0 1 86-22", [(-14, -112), (14, -112), (0, -60)]
    edge = line(arc, "#7a1c10", 15) + polygon(tip, "#7a1c10", "#7a1c10", 7)
    quarter = line(arc, linear("#fff", "#ffd0a0"), 9) + polygon(tip, "#fff")
    sight = "".join(at(0, 0, body, turn=turn) for body in (edge, quarter) for turn in range(0, 360, 90))
    return (blur(sight + circle(0, 0, 89, "none", "#ff8030", 18), 6) + sight
            + circle(0, 0, 10, "#fff", "#7a1c10", 4))


def no_entry():
    return (drop_shadow(oval(0, 0, 92), opacity=0.3) + circle(0, 0, 80, "#fff5") + line(oval(0, 0, 80), "#fff", 42)
            + line(oval(0, 0, 80) + "M-54-54L54 54", RUBY.rim, 32)
            + line(oval(0, 0, 80) + "M-54-54L54 54", RUBY.upright(), 24)
            + line("M-82-18A84 84 0 0 1-18-82", "#fffa", 5))


def gravity_arrow():
    """Two thin chevrons of light, the way the gems will fall: they pass over gems and boxes like a gleam, and leave
    the middle of the cell to show through, so that nothing reads as a new object on the board."""
    chevrons = "M-60-44L0-10L60-44M-60 4L0 38L60 4"
    return (blur(line(chevrons, "#a8ecff", 26), 8, 0.7) + line(chevrons, "#e8fbff", 12)
            + line(chevrons, "#fff", 5))


def hole():
    """A shaft under the frame of a hole. Its walls step down in ledges to a black floor, those that face the light
    from the upper left lit and the others in shadow, so that it reads as a way down and never as a tile, a gem or
    a square of the scenery's own colour. The frame covers the outer ledge, so the walls begin well inside it."""
    def wall(near, far, side):
        """One side's band between two insets, as a trapezoid; the sides go round from the top, clockwise."""
        corners = [(near, near), (CELL - near, near), (CELL - near, CELL - near), (near, CELL - near)]
        inner = [(far, far), (CELL - far, far), (CELL - far, CELL - far), (far, CELL - far)]
        return [corners[side], corners[(side + 1) % 4], inner[(side + 1) % 4], inner[side]]

    body = rect(0, 0, CELL, CELL, 0, HOLE_FLOOR)
    for step in range(HOLE_LEDGES):
        near, far = step * HOLE_LEDGE, (step + 1) * HOLE_LEDGE
        depth = step / (HOLE_LEDGES - 1)
        for side, (mouth, bottom) in enumerate(HOLE_WALLS):
            body += polygon(wall(near, far, side), mix(mouth, bottom, depth), mix(mouth, bottom, depth), 1)
        # The lip of the ledge below catches a little light.
        body += line(f"M{far} {CELL - far}H{CELL - far}V{far}", mix("#8a7ad0", HOLE_FLOOR, depth), 2.5)
    rim = HOLE_LEDGES * HOLE_LEDGE
    body += blur(rect(rim, rim, CELL - 2 * rim, CELL - 2 * rim, 0, "#000"), 6, 0.8)
    # The frame's own shadow, thrown down the walls on the side away from the light.
    return body + blur(path(f"M0 0H{CELL}V30H30V{CELL}H0Z", "#000"), 10, 0.6)


def down_arrow(material):
    """It is shown half transparent over scenery of any colour, so it has both a light and a dark edge."""
    outline = rounded([(-22, -36), (22, -36), (22, -8), (48, -8), (0, 38), (-48, -8), (-22, -8)], 7)
    return line(outline, SHADOW, 28) + line(outline, "#fff", 18) + solid(outline, material, 4, 5)


def danger_sign():
    outline = rounded(ring(8, 46, phase=22.5), 6)
    return line(outline, "#fff", 13) + solid(outline, RUBY, 3, 4) + at(0, 0, skull(), 0.62)


def pointing_hand():
    """A white glove, with the tip of its finger at the origin."""
    glove = ("M-19 18C-19-6 19-6 19 18V74C24 58 52 60 53 80C60 68 85 72 85 92C94 82 115 88 115 108V146"
             "C115 172 102 184 98 200H2C-8 176-36 160-56 124C-68 100-40 86-19 122Z")
    creases = line("M19 74V104M53 80V108M85 92V114M-19 122V134", PEARL.rim, 4)
    stitches = line("M30 140l3 30M56 140v30M82 142l-4 28", PEARL.dark, 5)
    cuff = solid(box(-10, 190, 120, 38, 16), VIOLET, 5) + rivet(86, 209, 8, GOLD)
    return drop_shadow(glove, 8, 14, 6) + solid(glove, PEARL, 5, 8, detail=creases + stitches) + cuff


def help_board():
    left, top = -HELP_COLUMNS * HALF, -HELP_ROWS * HALF
    well = box(left - 6, top - 6, -2 * left + 12, -2 * top + 12, 26)
    tiles = "".join(
        rect(left + column * CELL, top + row * CELL, CELL, CELL, 0, "#28347c" if (column + row) % 2 else "#324292")
        for column in range(HELP_COLUMNS) for row in range(HELP_ROWS))
    frame = raised(box(left - 30, top - 30, -2 * left + 60, -2 * top + 60, 48), GOLD, rim=5, bevel=7)
    return frame + path(well, "#202a68", GOLD.rim, 9) + clip(well, tiles) + inner_edge(well, SHADOW, 5, 10, 6, 0.5)


def pictures():
    yield from _border("border_32", BORDER, lambda reach: f"M0 0H{BORDER}V{reach}H0Z")
    yield from _border("angle_out_32", BORDER, lambda reach: oval(BORDER, BORDER, reach))
    yield from _border("angle_in_32", 2 * BORDER, _nook)
    yield centred("selector", selector(), 248)
    yield centred("crosschair", crosshair(), 248)
    yield centred("stop", no_entry())
    yield centred("gravity", gravity_arrow(), 188, 156)
    yield Picture("field_hole", CELL, CELL, hole(), GEMS)
    yield centred("fall_icon", at(0, 0, down_arrow(LEAF), 1.2), 152, 128)
    yield centred("arrow_icon", "".join(at(0, y, chevron(), (0.9, 1.3), 90) for y in (-15, 17)), 104, 96)
    yield centred("stop_icon", danger_sign(), 104)
    yield Picture("fx_hand", 260, 260, at(40, 20, pointing_hand(), 0.95, -22), ALWAYS_LOADED)
    yield centred("fx_help_board", help_board(), HELP_COLUMNS * CELL + 96, HELP_ROWS * CELL + 104)
