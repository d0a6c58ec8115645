"""What the emitters throw: two fragments of everything that breaks, stars, rings and bubbles."""

import random

from ..kit.material import EMBER, LEAF, Material, plump, shine, solid
from ..kit.svg import (at, blob, blur, circle, glow, line, path, polygon, radial, ring, rounded, smooth, sparkle,
                       straight)
from .blockers import BARK, rope
from .canvas import ALWAYS_LOADED, GEMS, centred
from .effects import shockwave
from .materials import HONEY, ICE, PINE, STEEL, WHITE, leaf, rivet, rod

SIZE = 56
SHARDS = ([(-4, -24), (19, -8), (12, 20), (-18, 12)], [(-20, -14), (22, -18), (-2, 24)])


def shard(variant, material):
    corners = SHARDS[variant]
    paints = (material.light, material.dark, material.body, material.highlight)
    facets = "".join(
        polygon((corners[i - 1], corner, (0, -3)), paints[(i + 3) % 4]) for i, corner in enumerate(corners))
    return line(straight(corners), material.rim, 4) + facets + sparkle(-3, -6, 9)


def splinter(variant):
    outlines = ("M-24-8L16-9L11-3L25 0L14 4L18 9L-20 8L-16 1Z", "M-22-3L-8-9L24-5L14 1L20 7L-14 8Z")
    return solid(outlines[variant], PINE, 2, 2, detail=line("M-14-2H8M-6 3H12", PINE.dark, 1.5))


def lump(variant, material):
    return plump(smooth(blob(random.Random(variant), 17, 14, 6, 0.3)), material, 2, 3) + shine(-5, -5, 6, 3)


def cinder(variant):
    """A clot of cooling lava: a dark crust split by glowing seams."""
    outline = smooth(blob(random.Random(variant + 7), 19, 15, 7, 0.28))
    seams = ("M-12-6L-2 0L4-9M-2 0L2 10L12 6", "M-14 2L-4-4L6 2L14-6M-4-4L-6-12")[variant]
    return (plump(outline, Material("#b07460", "#7c4438", "#4c2420", "#200c10"), 2, 3)
            + blur(line(seams, "#ff8a22", 6), 2) + line(seams, "#ffe07a", 2.5) + shine(-6, -7, 5, 2.5, opacity=0.5))


def honey_drop(variant):
    """A drop with its pointed tail, or a round bead, each shining like the syrup it came from."""
    outline = ("M-2-22C6-10 18-4 16 8A16 15 0 0 1-16 8C-17-4-6-10-2-22Z" if variant
               else smooth(blob(random.Random(variant + 2), 17, 13, 6, 0.18)))
    return plump(outline, HONEY, 2, 3) + shine(-6, -2 if variant else -5, 5, 3) + circle(7, 6, 2.5, "#fff8")


def cage_bolt(variant):
    """A bar of the cage snapped off at one end, with its rivet still on."""
    return rod("M-18 10L14-8", 8, STEEL) + line("M14-8l6-3M14-8l4 5", STEEL.rim, 3) + rivet(-16, 9, 6)


def cage_scrap(variant):
    return rod("M-19 8L0-5L19 0", 8, STEEL) if variant else cage_bolt(variant)


def twig(variant, wood, foliage):
    return leaf(-22, 0, 0, 0.9, foliage) if variant else rod("M-19 8Q0 4 18-9M-2 3L10 13", 7, wood)


def net_scrap(variant):
    return rope("M-19 8Q-6-14 4 0T19-8", 7) if variant else rope("M-15-13L15 13M-15 13L15-13", 6)


FRAGMENTS = {
    "fx_gempart": (GEMS, lambda variant: shard(variant, WHITE._replace(rim="#787878"))),
    "fx_icepart": (GEMS, lambda variant: shard(variant, ICE)),
    "fx_lavapart": (GEMS, cinder),
    "fx_woodpart": (GEMS, splinter),
    "fx_cagepart": (GEMS, cage_scrap),
    "fx_branchpart": (GEMS, lambda variant: twig(variant, LEAF, LEAF)),
    "fx_block_a_0_": ("blockers_a", lambda variant: at(0, 0, shard(variant, ICE._replace(rim="#fff")), turn=90)),
    "fx_block_a_1_": ("blockers_a", honey_drop),
    "fx_block_b_0_": ("blockers_b", lambda variant: twig(variant, BARK, EMBER)),
    "fx_block_b_1_": ("blockers_b", net_scrap),
}


def bubble():
    film = radial((0.6, "#c8f8ff20"), (0.9, "#c8f8ffa0"), (1, "#fff"))
    return circle(0, 0, 29, film, "#fffd", 2) + shine(-11, -13, 10, 5.5) + line("M6 21Q18 17 21 6", "#fffc", 3)


def pictures():
    for prefix, (atlas, draw) in FRAGMENTS.items():
        for variant in range(2):
            yield centred(f"{prefix}{variant}", draw(variant), SIZE, atlas=atlas)
    yield centred("fx_bubble", bubble(), 64)
    yield centred("fx_ringsmall", shockwave(40), 80, atlas=ALWAYS_LOADED)
    twinkle = glow(0, 0, 56, "#fff0b0", 0.6) + sparkle(0, 0, 62)
    yield centred("fx_starcross", twinkle, 128, atlas=ALWAYS_LOADED)
    # The board's clips have it in their own atlas too, or each twinkle would cost two draw calls.
    yield centred("fx_twinkle", twinkle, 128)
    yield centred("fx_starcross2",
                  glow(0, 0, 126, "#fff", 0.6) + path(rounded(ring(10, 104, inner=48), 12), "#fff"), 256,
                  atlas=ALWAYS_LOADED)
    yield centred("fx_menu_light0", glow(0, 0, 62, "#fff", 0.8) + sparkle(0, 0, 44), 128, atlas=ALWAYS_LOADED)
