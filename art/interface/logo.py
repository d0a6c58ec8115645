"""The game's logo and the icon of its window."""

from ..kit import gems, lumi
from ..kit.material import AQUA, GOLD, ROSE, SKY, VIOLET, box, oval, solid
from ..kit.picture import Picture
from ..kit.svg import at, clip, element, glow, line, linear, mirrored, path, radial, ring
from .ornaments import cabochon, crystal, leaf, rays, sparkles
from .sheets import MENU_SHEET, shadowed

_GEM_PLACE, _GEM_RADIUS = (142, 38), 84
_SYLLABLES = (("Lum", 52, "end"), ("ra", 238, "start"))  # A gem stands between them.


def _word(dy=0, **paint):
    return "".join(element("text", text, x=x, y=130 + dy, text_anchor=anchor, font_family="'Lobster Two'",
                           font_weight="bold", font_size=370, stroke_linejoin="round", **paint)
                   for text, x, anchor in _SYLLABLES)


def _outline(colour, width, depth):
    """The word and its gem, grown by `width` and drawn down to `depth`."""
    return "".join(_word(dy, fill=colour, stroke=colour, stroke_width=2 * width)
                   + path(oval(_GEM_PLACE[0], _GEM_PLACE[1] + dy, _GEM_RADIUS + 6 + width), colour)
                   for dy in range(0, depth + 1, 4))


def title():
    face = linear("#fffef0", (0.42, "#ffee7a"), (0.62, "#ffc42c"), "#ff8a1c", start=(0, -150), end=(0, 135),
                  absolute=True)
    backing = (_outline(GOLD.rim, 50, 28) + _outline(GOLD.dark, 44, 28) + _outline("#ffe070", 44, 16)
               + _outline(VIOLET.rim, 34, 20) + _outline("#7a30d8", 28, 12))
    letters = (_outline("#4a1450", 13, 20) + _outline("#c4540e", 6, 16) + _outline("#fffbe0", 6, 0)
               + _word(2, fill=face, stroke=face, stroke_width=3))
    stone = gems.cut_gem(ring(10, 95, phase=-72), gems.RAMPS[gems.CYAN], shadow=False)
    return backing + letters + at(*_GEM_PLACE, solid(oval(0, 0, _GEM_RADIUS + 4), GOLD, 2, 6) + at(0, 0, stone, 0.74))


def crest():
    """Crystals that fan out behind the hero."""
    prisms = ((330, 290, 40, SKY), (250, 320, 30, ROSE), (170, 370, 21, AQUA), (110, 330, 12, VIOLET))
    return "".join(at(side * x, -10, crystal(height, stone, 0.18), 1, side * turn)
                   for x, height, turn, stone in prisms for side in (-1, 1))


def garland():
    leaves = "".join(at(x, y, leaf(length), 1, turn) for x, y, length, turn in
                     ((30, 206, 200, 8), (30, 220, 130, 34)))
    return mirrored(leaves)


def logo():
    hero = at(22, -200, lumi.lumi(lumi.Pose(ears=(34, 22), arms=(60, 124), tail=-8), halo=False), 0.98, 4)
    glints = sparkles((-470, -110, 40), (470, -40, 30), (-250, 30, 24), (300, -250, 26), (-300, -270, 20))
    body = crest() + glow(20, -190, 230, "#fff6c0", 0.9) + hero + garland() + title() + at(0, 222, cabochon(32, ROSE))
    return shadowed(body, 14, 10, 0.55) + glints


def window_icon():
    field = box(-112, -112, 224, 224, 46)
    night = radial("#e48cff", "#8a3ce4", "#401898", centre=(0, 10), radius=170, absolute=True)
    scene = rays(180, 12, "#ffffff20") + at(0, 56, lumi.lumi(), 0.74) + sparkles((-86, -20, 14), (0, -84, 12))
    return (solid(box(-122, -122, 244, 244, 56), GOLD, 5, 4) + path(field, night) + clip(field, scene)
            + line(field, GOLD.rim, 4))


def pictures():
    # The title screen stands the logo 50 units right of its middle.
    yield Picture("menu_logo", 1440, 800, at(670, 460, logo()), MENU_SHEET)
    yield Picture("window_icon", 256, 256, at(128, 128, window_icon()), transparent=True)
