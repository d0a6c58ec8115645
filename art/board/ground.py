"""What covers a whole cell: ice, water and lava."""

import random

from ..kit.material import Material, shine, solid
from ..kit.svg import (alpha, at, blur, circle, glow, inner_edge, line, linear, path, polygon, radial, rect, ring,
                       rounded, smooth, sparkle, straight)
from .canvas import CELL, HALF, centred
from .materials import ICE, OBSIDIAN, crack, inset, scattered, square, voronoi

TILE_COLOUR = "#3373a3"
FIRE = Material("#ffc420", "#ff7408", "#d42408", "#5c0a10")
WITCHFIRE = Material("#ff84f8", "#cc30f8", "#7c10c8", "#2c0650")
FROST_LINE = ICE._replace(rim="#fff", light=ICE.dark)
BASALT = Material("#a84028", "#7c2420", "#50141c", "#380810")


def snowflake(x, y, size, colour="#fff"):
    arm = line("M0 0V-20M0-11l-6-6M0-11l6-6", colour, 3.2)
    return at(x, y, "".join(at(0, 0, arm, turn=turn) for turn in range(0, 360, 60)), size / 20)


def ice_sheen(opacity):
    return path("M-114 6L6-114H52L-114 52ZM-114 70L70-114H82L-114 82ZM114 30V56L56 114H30Z", "#fff", opacity=opacity)


def frozen_facets(seed):
    """The planes that catch the light inside ice."""
    paints = (linear("#fff6", "#fff0", end=(1, 1)), linear("#3c8ce000", "#3c8ce040", end=(1, 1)))
    return "".join(
        polygon(cell, paints[i % 2], "#fff4", 1.5)
        for i, cell in enumerate(voronoi(scattered(seed, 4, HALF, 0.45), HALF)))


# A thin sheet of ice that has lost pieces: bites out of its corners and edges, where a gem over the middle
# leaves them in sight.
CHIPPED_SHEET = [(-78, -104), (-20, -106), (-8, -92), (10, -106), (70, -104), (104, -100), (106, -44), (92, -30),
                 (106, -14), (104, 62), (84, 84), (62, 104), (16, 106), (2, 92), (-14, 106), (-100, 104), (-106, 40),
                 (-92, 26), (-106, 10), (-104, -76)]


def ice_slab(layers):
    """Thin, cracked and chipped, then a thick blue block with a pale bevelled frame, then white packed snow under
    flakes: the edges tell, as a gem hides the middle."""
    data = square(109, 20)
    if layers == 1:
        sheet = straight(CHIPPED_SHEET)
        cracks = "".join(crack(x, y, heading, 84, ICE._replace(rim="#1c5ca8"), seed, 4.5) for seed, (x, y, heading)
                         in enumerate(((-104, -76, 30), (70, -104, 120), (84, 84, 215), (-100, 104, -50),
                                       (106, -14, 175))))
        return solid(sheet, ICE._replace(rim="#2c70b8"), detail=frozen_facets(4) + ice_sheen(0.15) + cracks,
                     paint=linear("#7cc4f0cc", "#4c9ce0cc", end=(0.6, 1)), rim=2, bevel=3)
    if layers == 2:
        pane = square(80, 12)
        frame = path(data + pane, linear("#eefaff", "#b4e2fc", "#84c4f4", end=(0.6, 1)), fill_rule="evenodd")
        detail = (path(pane, linear("#74bef0", "#a8dcfa", end=(0.6, 1))) + frozen_facets(6) + frame
                  + inner_edge(pane, ICE.dark, 4, 5) + line(pane, "#5ca8e4", 4) + ice_sheen(0.45))
        return solid(data, ICE._replace(rim="#3c7cc8"), detail=detail,
                     paint=linear("#f4feff", "#c4ecfc", "#98d0f8", end=(0.6, 1)), rim=3, bevel=8)
    hollow = smooth([(x * (1.12 if i % 6 == 3 else 1), y * (1.12 if i % 6 == 3 else 1))
                     for i, (x, y) in enumerate(ring(24, 92, inner=82))])
    flakes = "".join(snowflake(x, y, 19, "#6c9ce4") for x in (-84, 84) for y in (-84, 84))
    detail = path(hollow, "#d0e4fc") + inner_edge(hollow, "#94b4ec", 4, 6) + frozen_facets(2) + ice_sheen(0.4) + flakes
    return solid(data, ICE._replace(rim="#5068c0"), detail=detail, paint=linear("#fff", "#fff", "#dce4fc",
                                                                                end=(0.6, 1)), rim=3, bevel=7)


def ripples():
    """A net of light that repeats from cell to cell."""
    sites = [(x + dx, y + dy) for x, y in scattered(11, 3, HALF, 0.42) for dx in (-CELL, 0, CELL)
             for dy in (-CELL, 0, CELL)]
    rng = random.Random(1)
    depths = [rng.choice(("#16b0dc", "#1cb8e0", "#12a6d8")) for _ in range(9)]
    pools = "".join(
        path(rounded(inset(cell, 0.955), 44), depths[i // 9]) for i, cell in enumerate(voronoi(sites, 3 * CELL)))
    return rect(-2 * HALF, -2 * HALF, 2 * CELL, 2 * CELL, 0, "#62dcf0") + pools


def water():
    bubbles = "".join(
        circle(x, y, size, "#fff4", "#fffc", 2) for x, y, size in ((-92, 84, 7), (-78, 98, 4), (94, -88, 6)))
    return ripples() + bubbles + sparkle(-90, -90, 13)


def lava(heat, crust, seed, cover):
    """Molten rock under floating plates, each `cover` of the size that would close the gaps."""
    rng = random.Random(seed)
    data = smooth([(-98, -98), (-36, -108), (34, -104), (98, -99), (108, -34), (104, 36), (99, 98), (34, 108),
                   (-36, 104), (-99, 99), (-108, 34), (-104, -36)], tension=0.9)
    cells = voronoi(scattered(seed, 3, 108), 112)
    veins = line("".join(map(straight, cells)), heat.highlight, 5)
    plates = "".join(solid(rounded(inset(cell, cover * rng.uniform(0.86, 1.06)), 13), crust, rim=2, bevel=4)
                     for i, cell in enumerate(cells) if i != 4)
    bubbles = "".join(
        circle(x, y, size, radial(heat.highlight, heat.light, heat.body, focus=(0.35, 0.3)), heat.dark, 2)
        + shine(x - size / 3, y - size / 3, size / 3, size / 5) for x, y, size in ((-8, -4, 17), (20, 16, 9)))
    detail = (blur(line("".join(map(straight, cells)), heat.light, 18), 5) + blur(veins, 1.5)
              + glow(0, 0, 70, heat.highlight) + plates + bubbles)
    return solid(data, heat, detail=detail, paint=radial(heat.light, heat.body, heat.dark, radius=0.7), rim=3.5)


def _obsidian_spike(cell):
    edge, peak = inset(cell, 0.88), inset(cell, 0.34)
    faces = ""
    for i, (x, y) in enumerate(edge):
        lit = x - edge[i - 1][0] > y - edge[i - 1][1]
        faces += polygon((edge[i - 1], edge[i], peak[i], peak[i - 1]), OBSIDIAN.light if lit else OBSIDIAN.dark,
                         alpha(OBSIDIAN.highlight, 0.35), 1.5)
    top = polygon(peak, linear(OBSIDIAN.highlight, OBSIDIAN.light))
    return solid(rounded(edge, 8), OBSIDIAN, 2, 2, detail=faces + top)


def hardened_lava():
    """Witchfire sealed under spikes of obsidian."""
    spikes = "".join(map(_obsidian_spike, voronoi(scattered(9, 2, 104, 0.25) + [(0, 0)], 105)))
    embers = radial(WITCHFIRE.highlight, WITCHFIRE.light, WITCHFIRE.body, radius=0.7)
    return solid(square(106, 24), WITCHFIRE, 4, paint=embers, detail=spikes) + sparkle(-52, -58, 16)


def fire_lava():
    return lava(FIRE, BASALT, 3, 0.72)


def witchfire_lava():
    """The slow lava, which most levels of lava are made of."""
    return lava(WITCHFIRE, Material("#7438ac", "#54208c", "#3c1070", "#2c0650"), 8, 0.6)


def pictures():
    tile = rect(-HALF, -HALF, CELL, CELL, 0, TILE_COLOUR, opacity=0.85)
    for layers in (1, 2, 3):
        yield centred(f"gem_{39 + layers}", tile + ice_slab(layers))
    yield centred("gem_35", water())
    yield centred("gem_95", fire_lava())
    yield centred("gem_96", witchfire_lava())
    yield centred("gem_97", hardened_lava())
