"""The buttons that stand along the edges of the maps."""

from ..kit.material import (AQUA, GOLD, LEAF, PAPER, ROSE, RUBY, SKY, VIOLET, WOOD, Material, box, oval, plump, solid,
                            tube)
from ..kit.svg import alpha, at, circle, ellipse, glow, line, linear, path, radial, rounded, smooth
from .ornaments import crystal, crystal_cluster, leaf, medallion, rays, sparkles
from .props import TICK, coin, envelope, gift, heart, plus_badge
from .sheets import MAP_SHEET, icon
from .treasure import coin_chest

ROCK = Material("#c4b4e6", "#8474bc", "#52448c", "#241650")
SAND = Material("#fff6c8", "#ffdc8a", "#e8a858", "#8a4c24")
RADIUS = 106


def badge(face, scene=""):
    """The medallion that every side button stands on."""
    beams = rays(90, 10, radial("#ffffff80", "#fff0", centre=(0, 0), radius=95, absolute=True))
    return medallion(RADIUS, face, scene or beams)


def price_tag():
    percent = (line("M-2 26L38-26", "#fff", 10) + circle(0, -17, 11, "none", "#fff", 8)
               + circle(36, 17, 11, "none", "#fff", 8))
    outline = rounded([(-92, 0), (-46, -54), (82, -54), (82, 54), (-46, 54)], 15)
    hem = line(rounded([(-78, 0), (-41, -43), (71, -43), (71, 43), (-41, 43)], 9), "#ffd0d8", 2.5,
               stroke_dasharray="7 7")
    return (solid(outline, RUBY, 5, 6, detail=hem) + circle(-54, 0, 10, RUBY.rim, GOLD.body, 5)
            + tube("M-56 0C-76-34-104-26-100 0", GOLD, 6, 3) + percent)


def task_scroll():
    def row(y, done):
        mark = at(-28, y - 4, solid(TICK, LEAF, 10, 6), 0.3) if done else ""
        return path(box(-41, y - 10, 21, 21, 5), "#fff", PAPER.rim, 3) + line(f"M-4 {y}H42", "#c08a50", 7) + mark

    def roll(y):
        return tube(f"M-72 {y}H72", WOOD, 13, 4) + solid(box(-64, y - 14, 128, 28, 11), PAPER, 4, 5)

    return (solid("M-56-70H56Q50 0 58 70H-58Q-50 0-56-70Z", PAPER, 4, 6) + row(-33, True) + row(0, True)
            + row(33, False)
            + roll(-72) + roll(72))


def cave():
    hill = rounded([(-98, 74), (-88, 6), (-62, -24), (-50, -62), (-6, -88), (40, -70), (62, -30), (88, 0), (98, 74)],
                   12)
    planes = (path("M-50-62L-6-88L4-52L-34-36L-62-24Z", "#ffffff40")
              + path("M40-70L62-30L88 0L98 74H60L44-20Z", "#24165040")
              + line("M-6-88L4-52L30-44M-88 6L-60 14M62-30L48-14", alpha(ROCK.rim, 0.6), 3.5))
    mouth = "M-48 74L-46 10L-26-24L4-34L32-20L48 14L50 74Z"
    inside = path(mouth, linear("#160838", "#3a1a8c", "#8a4cf0"), ROCK.rim, 6) + glow(0, 50, 52, "#7af4ff")
    moss = solid("M-54-56L-6-92L42-72Q36-56 24-64Q14-52 2-66Q-12-50-22-60Q-38-42-54-56Z", LEAF, 3.5, 4)
    return (solid(hill, ROCK, 5, 6, detail=planes) + inside + at(0, 70, crystal_cluster(66, AQUA)) + moss
            + at(-70, 78, crystal_cluster(56, ROSE), 1, -8) + at(72, 78, crystal(50, ROSE), 1, 14)
            + sparkles((-6, 12, 15)))


def palm():
    fronds = "".join(at(0, 0, leaf(length), (1, flip), turn)
                     for length, turn, flip in ((62, 148, -1), (62, 32, 1), (70, 192, -1), (70, -12, 1), (58, 240, -1),
                                                (58, -62, 1)))
    nuts = "".join(plump(oval(x, 9, 9), WOOD, 3, 2) for x in (-8, 9))
    return (tube("M-14 92Q-18 40 0 0", WOOD, 15, 4) + line("M-21 66h12M-19 44h12M-13 24h11", WOOD.rim, 2.5) + fronds
            + nuts)


def island():
    sea = (glow(-40, -20, 70, "#fff6c0") + path("M-90 14H90V90H-90Z", linear("#4ce0f0", "#1c74dc"))
           + ellipse(0, 44, 74, 20, "#c8fcff") + line("M-40 70q10-6 20 0t20 0t20 0", "#ffffffa0", 3.5))
    shore = solid(smooth([(-64, 42), (-30, 18), (24, 16), (64, 42), (0, 56)]), SAND, 3, 4)
    return badge(SKY, sea) + shore + at(34, 36, crystal_cluster(46, ROSE)) + at(-2, -44, palm(), 0.86)


def pictures():
    side_buttons = {
        "sale_icon": badge(LEAF) + at(4, -2, price_tag(), 0.92, 32) + sparkles((62, -58, 18)),
        "free_icon": badge(SKY) + at(0, 0, gift(ROSE), 0.8, -8) + sparkles((70, -52, 17), (-78, 40, 12)),
        "special_offer_icon": badge(RUBY) + at(0, -4, coin_chest(VIOLET), 0.7, -6),
        "map_widget_task": badge(VIOLET) + at(0, 0, task_scroll(), 0.92, -8),
        "cave_icon": badge(AQUA) + at(0, -6, cave(), 0.9),
        "island_icon": island(),
    }
    for name, body in side_buttons.items():
        yield icon(name, 240, 240, body, MAP_SHEET)
    yield icon("map_widget_messages", 260, 240, badge(SKY) + at(0, 0, envelope(), 0.8, -10), MAP_SHEET)
    yield icon("map_widget_heart", 190, 190, at(0, 0, heart(), 0.85), MAP_SHEET)
    purse = at(-2, -3, coin(), 0.78)
    yield icon("map_widget_gold", 190, 190, purse, MAP_SHEET)
    yield icon("map_widget_goldplus", 190, 190, purse + at(50, 50, plus_badge(), 0.62), MAP_SHEET)
