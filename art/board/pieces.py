"""What the player swaps: gems, the tinted specials and the things that have to be brought down."""

import random

from ..kit import gems
from ..kit.material import GOLD, PEARL, Material, oval, shine, solid
from ..kit.svg import (alpha, at, ball, circle, drop_shadow, ellipse, glow, inner_edge, line, linear, mirrored, path,
                       polar, radial, ring, rounded, smooth, sparkle)
from .canvas import centred
from .materials import DARK_WOOD, PINE, STONE, WHITE, leaf, raised, rod

BOMB_CENTRE = (-4, 10)
BOMB_RADIUS = 86
SHELL = Material("#ffd0cc", "#ff9cb0", "#e0608c", "#6c1c4c")


def splash_outline():
    lobes = ((-104, 100, 13), (-52, 90, 17), (-4, 102, 13), (44, 96, 19), (104, 100, 13), (152, 92, 18), (204, 100, 15))
    points = []
    for angle, reach, spread in lobes:
        side = [(68, spread + 1), (reach - 11, spread * 0.75)]
        points += [polar(radius, angle - turn) for radius, turn in side] + [polar(reach + 1, angle)]
        points += [polar(radius, angle + turn) for radius, turn in reversed(side)]
    drops = "".join(oval(*polar(100, angle), size) for angle, size in ((-128, 8), (18, 6), (128, 9), (-30, 6)))
    return smooth(points) + drops


def paint_splash():
    """The repainter's blot of wet paint, in greys for the game to tint."""
    return raised(splash_outline(), WHITE, paint=ball("#fff", "#fff", "#f0f0f0", "#b8b8b8"), bevel=7, rim=4)


def bomb_body():
    """In greys for the game to tint; its cap, fuse and shine are in the overlay."""
    data = oval(*BOMB_CENTRE, BOMB_RADIUS)
    return (drop_shadow(data, 3, 9, 4, 0.6) + path(data, ball("#fff", "#fff", "#d8d8d8", "#787878"), "#303030", 8)
            + inner_edge(data, "#fff", -7, -9, 3, 0.6))


def pearl_shell():
    tips = [polar(98, angle) for angle in range(-195, 16, 30)]
    fan = (f"M0 22L{tips[0][0]:.1f} {tips[0][1]:.1f}" + "".join(f"A30 30 0 0 1 {x:.1f} {y:.1f}"
                                                                for x, y in tips[1:]) + "Z")
    ribs = "".join(line(f"M0 30L{x:.1f} {y:.1f}", alpha(SHELL.dark, 0.8), 4) for x, y in tips)
    lid = raised(fan, SHELL, ribs + glow(0, 10, 80, "#8c2464", 0.9),
                 paint=radial(SHELL.dark, SHELL.body, SHELL.light, SHELL.highlight, centre=(0.5, 0.9), radius=0.95))
    dish = "M-94 36Q-80 52-62 46Q-46 62-24 54Q0 68 24 54Q46 62 62 46Q80 52 94 36Q84 98 0 98Q-84 98-94 36Z"
    flutes = mirrored(line("M24 56L14 98M62 48L40 94", alpha(SHELL.dark, 0.9), 4))
    pearl = solid(oval(0, 14, 43), PEARL, detail=glow(16, 44, 34, "#a0fff4"), paint=PEARL.round(), rim=2.5, bevel=2)
    return (at(0, 4, lid, 0.95) + ellipse(0, 42, 90, 22, "#a83468", SHELL.rim, 5) + glow(0, 12, 74, "#fff6d0") + pearl
            + shine(-15, -6, 15, 9) + raised(dish, SHELL, flutes) + sparkle(26, -16, 22))


def pineapple():
    body = "M0-42C46-42 64-4 64 34C64 78 38 100 0 100C-38 100-64 78-64 34C-64-4-46-42 0-42Z"
    scale = rounded([(0, -17), (17, 0), (0, 17), (-17, 0)], 5)
    scales = "".join(
        at(column * 36 + row % 2 * 18 - 72, row * 18 - 44,
           path(scale, linear(GOLD.light, GOLD.body, "#f09410"), "#b05a10", 2.5) + circle(0, 2, 2.6, "#a04c10"))
        for row in range(9) for column in range(5))
    roundness = path(body, ball("#fffbdcb0", "#ffe46800", "#d07c0c20", "#7c200cb0"))
    crown = "".join(leaf(0, -30, turn, size) for turn, size in
                    ((-168, 1.25), (-12, 1.25), (-142, 1.45), (-38, 1.45), (-114, 1.5), (-66, 1.5), (-90, 1.45)))
    return at(0, 0, crown + raised(body, GOLD, scales + roundness) + shine(-30, -6, 20, 8, -58, 0.7), 0.98, 12)


def lantern():
    glass = "M-44-44H44Q74 10 46 66H-46Q-74 10-44-44Z"
    crystal = at(0, 12, gems.gem(gems.CYAN, shadow=False), 0.42)
    light = (path(glass, radial("#ffffff", "#b8fff4", "#38c8e0", "#2468b8"), GOLD.rim, 7) + glow(0, 12, 56, "#fff")
             + crystal)
    bars = mirrored(rod("M42-44Q72 10 44 66", 7, GOLD))
    roof = solid("M-60-38Q-52-56-30-62Q-18-80 0-80Q18-80 30-62Q52-56 60-38Z", GOLD)
    return (glow(0, 10, 112, "#b0fff0", 0.6) + drop_shadow(glass, 4, 16) + rod(oval(0, -86, 16), 7, GOLD) + light + bars
            + shine(-36, -8, 22, 5, -74) + roof + raised("M-54 62H54L44 80L58 96H-58L-44 80Z", GOLD))


def coconut():
    """The dummy: it falls like a prize, but is dull enough not to be taken for one."""
    rng = random.Random(3)
    data = smooth([(0, -88), (62, -62), (86, 4), (60, 68), (0, 90), (-62, 66), (-86, 0), (-60, -64)])
    fibres = ""
    for _ in range(70):
        x, y = polar(rng.uniform(20, 86), rng.uniform(0, 360))
        fibres += line(f"M{x:.0f} {y:.0f}q{x * 0.12:.0f} 9 {x * 0.06:.0f} 20",
                       rng.choice((DARK_WOOD.rim, DARK_WOOD.highlight)), 2.2, opacity=0.35)
    eyes = "".join(ellipse(x + 1, y + 2.5, 12, 14, alpha(PINE.light, 0.6)) + ellipse(x, y, 11, 13, DARK_WOOD.rim)
                   for x, y in ((-26, -26), (14, -32), (-2, 4)))
    return raised(data, DARK_WOOD, fibres + eyes, paint=DARK_WOOD.round(), bevel=6, rim=4.5)


FALLING_ITEMS = {30: pearl_shell, 31: pineapple, 32: lantern}


def pictures():
    for colour in gems.COLOURS:
        yield centred(f"gem_{colour}", at(0, -2, gems.gem(colour), 0.97))
    yield centred("gem_10", gems.diamond())
    yield centred("gem_20", paint_splash())
    yield centred("gem_50", bomb_body())
    for code, draw in FALLING_ITEMS.items():
        yield centred(f"gem_{code}", draw())
    yield centred("gem_90", coconut())
    yield centred("gem_default", gems.cut_gem(ring(8, 80, phase=22.5), (*reversed(STONE), STONE.highlight, "#fff")))
