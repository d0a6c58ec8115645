"""The parts of the interface's clips: lights, and the map's pointer and portals."""

from ..kit.material import AQUA, GOLD, LEAF, ROSE, box, oval, shine, solid
from ..kit.svg import at, blur, circle, clip, glow, line, mirrored, path, polar, radial, rounded, sparkle, straight
from .map_icons import ROCK
from .ornaments import cabochon, crystal_cluster, leaf, rays
from .sheets import MAP_SHEET, centred, icon

_RUNES = ("M-8 10L0-10L8 10", "M-7-10V10L8 0Z", "M-8-8L8 8M8-8L-8 8", "M0-11L8 0L0 11L-8 0Z", "M-8-8H8L-8 8H8")


def sunburst():
    fade = radial("#fff", (0.35, "#ffffffa0"), "#fff0", centre=(0, 0), radius=190, absolute=True)
    return blur(rays(200, 7, fade, 0.34) + rays(200, 7, fade, 0.12, 26), 2.5, margin=0.05)


def ripple():
    return circle(0, 0, 98, radial((0.55, "#fff0"), (0.84, "#ffffff70"), (0.92, "#fff"), "#fff0"))


def pointer():
    outline = rounded([(-30, -66), (30, -66), (27, -6), (62, -10), (0, 66), (-62, -10), (-27, -6)], 12)
    return solid(outline, GOLD, 5, 5) + at(0, -1, solid(outline, LEAF, 3, 7), 0.76) + shine(-8, -30, 15, 6, -84)


def portal_arch():
    """A ring of carved stones on a step; the opening is 112 in radius."""
    def stone(index):
        corners = [polar(radius, -90 + turn) for radius, turn in ((160, -15.5), (160, 15.5), (112, 15), (112, -15))]
        rune = at(0, -133, line(_RUNES[index % 5], ROCK.rim, 7) + line(_RUNES[index % 5], AQUA.light, 3.5))
        return at(0, 0, solid(rounded(corners, 8), ROCK, 4, 5) + rune, 1, index * 360 / 11)

    plants = at(116, 150, leaf(58), 1, -14) + at(112, 146, crystal_cluster(84, ROSE), 1, 20)
    steps = solid(box(-136, 150, 272, 36, 14), ROCK, 4, 6) + solid(box(-96, 122, 192, 34, 12), ROCK, 4, 6)
    return ("".join(stone(index) for index in range(11)) + steps + mirrored(plants)
            + at(0, -150, cabochon(22, AQUA)))


def portal_whirl():
    def arm(turn):
        outer = [polar(4 + 5.6 * i, turn + 11 * i) for i in range(21)]
        inner = [polar(4 + 5.6 * i, turn + 11 * i + 30 * i / 20) for i in range(21)]
        return path(straight(outer + inner[::-1]), radial("#fff", "#ffffff90", "#ffffff20", centre=(0, 0), radius=118,
                                                         absolute=True))

    return clip(oval(0, 0, 118), *(arm(72 * i) for i in range(5)), glow(0, 0, 56, "#fff"))


def pictures():
    yield centred("light_glow", 128, 128, glow(0, 0, 63, "#fff"), MAP_SHEET)
    yield centred("light_rays", 384, 384, sunburst(), MAP_SHEET)
    yield centred("light_sparkle", 72, 72, sparkle(0, 0, 35), MAP_SHEET)
    yield centred("light_ripple", 200, 200, ripple(), MAP_SHEET)
    # Small, so that as it bobs over its level it keeps off the buttons beside and above.
    yield icon("map_pointer", 100, 110, at(0, 0, pointer(), 0.68), MAP_SHEET)
    yield icon("portal_arch", 380, 410, portal_arch(), MAP_SHEET)
    yield centred("portal_depth", 244, 244, circle(0, 0, 120, radial("#58c8ff", "#6a38dc", "#22105c")), MAP_SHEET)
    yield centred("portal_whirl", 240, 240, portal_whirl(), MAP_SHEET)
