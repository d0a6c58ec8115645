"""Light, fire and smoke: what blasts are put together from. Light is white, for the clips to tint."""

import random

from ..kit import gems
from ..kit.material import Material
from ..kit.svg import (SHADOW, alpha, at, ball, blur, circle, clip, glow, line, linear, mask, path, polar, polygon,
                       radial, rect, straight)
from .canvas import centred


def _spike(length, width):
    return f"M{-length} 0Q0 {-width} {length} 0Q0 {width} {-length} 0Z"


def flare():
    fading = radial("#fff", (0.35, "#fffd"), "#fff0", centre=(0, 0), radius=126, absolute=True)
    spikes = "".join(at(0, 0, path(f"M{-reach} 0Q-6-3 0-22Q6-3 {reach} 0Q6 3 0 22Q-6 3 {-reach} 0Z", fading), turn=turn)
                     for turn, reach in ((0, 126), (90, 126), (45, 70), (135, 70)))
    return glow(0, 0, 96, "#fff", 0.8) + spikes + glow(0, 0, 40, "#fff")


def rays(colours=("#fff",)):
    def ray(i):
        reach = 158 if i % 2 else 126
        colour = colours[i % len(colours)]
        fading = radial(colour, (0.4, alpha(colour, 0.8)), alpha(colour, 0), centre=(0, 0), radius=reach, absolute=True)
        return polygon([(0, 0), polar(reach, i * 360 / 14 - 7), polar(reach, i * 360 / 14 + 7)], fading)

    return blur("".join(map(ray, range(14))), 1.2, margin=0.05)


def shockwave(radius):
    return circle(0, 0, radius, radial((0.6, "#fff0"), (0.84, "#fff2"), (0.92, "#fff8"), (0.95, "#fff"), (1, "#fff0")))


def beam():
    """A band of light that is stretched along its length."""
    across = linear("#fff0", (0.25, "#fff4"), (0.42, "#fffd"), (0.5, "#fff"), (0.58, "#fffd"), (0.75, "#fff4"), "#fff0")
    along = linear("#000", (0.16, "#fff"), (0.84, "#fff"), "#000", end=(1, 0))
    return mask(rect(-128, -48, 256, 96, 0, along), rect(-128, -48, 256, 96, 0, across))


def lightning(seed):
    """A bolt that starts and ends on its axis, so that bolts can be chained."""
    rng = random.Random(seed)

    def strand(steps, sway):
        middle = [(-336 + 672 * (i + rng.uniform(-0.35, 0.35)) / steps, (-1)**i * rng.uniform(0.1, 1) * sway)
                  for i in range(1, steps)]
        return straight([(-336, 0), *middle, (336, 0)], closed=False)

    main, side = strand(13, 32), strand(9, 44)
    return (blur(line(main, "#fff", 26) + line(side, "#fff", 10), 7, 0.55) + line(side, "#fffc", 3.5)
            + line(main, "#fff", 9, stroke_linejoin="miter"))


def _burning(data, origin, shares=(1, 0.76, 0.5)):
    """The shape `data` as fire: hotter copies of it nest towards `origin`."""
    paints = (linear("#f03c10", "#ff6a10"), linear("#ff9a14", "#ffc828"), linear("#fff078", "#fffef0"))
    layers = [
        at(origin[0] * (1 - share), origin[1] * (1 - share), path(data, paint), share)
        for share, paint in zip(shares, paints)
    ]
    return blur(path(data, "#ff5010"), 6, 0.8) + layers[0] + blur("".join(layers[1:]), 1.6)


def flame():
    outline = "M4-62C6-36 22-34 24-18Q32-24 31-34C52 4 40 52 0 52C-38 52-48 12-30-18Q-28-8-21-6C-26-32-8-44 4-62Z"
    return _burning(outline, (0, 44))


def fireball(seed):
    """It flies to the right; its tongues differ with `seed`, so that two of them flicker."""
    rng = random.Random(seed)
    data = "M110-72C196-72 196 72 110 72"
    for tip, notch in (((-30, 70), (20, 44)), ((-120, 38), (-44, 16)), ((-184, 0), (-44, -16)),
                       ((-120, -40), (20, -44)), ((-30, -72), (110, -72))):
        x, y = tip[0] + rng.uniform(0, 50), tip[1] + rng.uniform(-9, 9)
        data += f"Q{x + 70:.0f} {y * 1.15 + 10:.0f} {x:.0f} {y:.0f}Q{x + 40:.0f} {notch[1] + 4} {notch[0]} {notch[1]}"
    return _burning(data + "Z", (150, 0))


def starburst():
    rng = random.Random(6)
    data = "M{:.0f} {:.0f}".format(*polar(150, 0))
    for i in range(1, 13):
        tip = polar(150 if i == 12 else rng.uniform(112, 164), i * 30)
        data += "Q{:.0f} {:.0f} {:.0f} {:.0f}".format(*polar(58, i * 30 - 15), *tip)
    return _burning(data + "Z", (0, 0))


def billow(seed, material):
    """A cloud of round puffs."""
    rng = random.Random(seed)
    puffs = [(*polar(rng.uniform(44, 58), angle), rng.uniform(24, 38)) for angle in range(-90, 270, 40)] + [(0, 0, 56)]

    def outline(paint, shrink):
        return "".join(circle(x, y, size * shrink, paint) for x, y, size in puffs)

    light = (blur(at(-7, -9, outline(material.body, 0.92), 0.94), 2)
             + blur(at(-14, -18, outline(material.light, 0.8), 0.66), 5))
    return blur(outline(material.dark, 1) + clip(outline("#000", 1), light), 1.5, margin=0.05)


def swirl():
    arm = path("M14-10C50-70 130-50 152 30C116-30 60-36 14-10Z", linear("#fff0", "#fff", "#fffc", end=(1, 0)))
    return blur("".join(at(0, 0, arm, turn=turn) for turn in range(0, 360, 72)), 1.5, margin=0.05)


def droplet():
    return path("M0-26C6-12 18-4 18 8A18 18 0 0 1-18 8C-18-4-6-12 0-26Z", ball("#fff", "#fff", "#d0d0d0"))


def pictures():
    yield centred("fx_glow", glow(0, 0, 64, "#fff"), 128)
    yield centred("fx_flare", flare(), 256)
    yield centred("fx_sunburst", rays(), 320)
    yield centred("fx_prism_rays", rays([gems.RAMPS[colour][3] for colour in (1, 5, 2, 3, 6, 4, 7)]), 320)
    yield centred("fx_shockwave", shockwave(192), 384)
    yield centred("fx_streak", blur(path(_spike(56, 18), "#fff"), 3) + path(_spike(56, 9), "#fff"), 128, 40)
    yield centred("fx_beam", beam(), 256, 96)
    yield centred("fx_flame", flame(), 112, 148)
    yield centred("fx_starburst", starburst(), 360)
    yield centred("fx_smoke", billow(2, Material("#ffffff", "#e8e0f0", "#a89cc4", SHADOW)), 200)
    yield centred("fx_fire_cloud", billow(5, Material("#fffcc0", "#ffb020", "#f04c10", SHADOW)), 200)
    yield centred("fx_swirl", swirl(), 320)
    yield centred("fx_droplet", droplet(), 48, 64)
    yield centred("fx_lava", glow(0, 0, 24, "#fff", 0.85), 48)
    for variant in range(3):
        yield centred(f"fx_bolt{variant}", lightning(variant), 700, 128)
    for variant in range(2):
        yield centred(f"fx_fireball{variant}", fireball(variant), 400, 192)
