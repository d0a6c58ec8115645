"""What makes the island Lumora: crystals, floating isles, lanterns, homes and ruins."""

from ...interface.ornaments import crystal
from ...kit.material import AQUA, ROSE, VIOLET, Material
from ...kit.svg import (alpha, at, circle, clip, contact_shadow, ellipse, glow, lerp, line, linear, mix, path,
                        polar, polygon, ramp, rect, rounded, sparkle)
from .brush import as_light, jagged, planted
from .land import crag, rock
from .plants import foliage, vine
from .sky import mist

LAMPLIGHT = "#ffc858"


def shard(height, stone, girth=0.19):
    """A crystal that is lit from within, without the interface's heavy rim."""
    soft = Material(stone.light, stone.body, stone.dark, alpha(stone.dark, 0.35))
    half = 200 * girth
    depths = polygon([(-half * 0.7, 0), (-half, -144), (half, -144), (half * 0.7, 0), (0, half * 0.22)],
                     linear(alpha(stone.rim, 0), alpha(stone.rim, 0.45)))
    flaws = (polygon([(-half * 0.28, -118), (half * 0.38, -84), (half * 0.36, -62), (-half * 0.26, -104)], "#ffffff48")
             + polygon([(-half * 0.82, -60), (-half * 0.26, -92), (-half * 0.22, -40)], "#ffffff38")
             + polygon([(half * 0.42, -130), (half * 0.86, -76), (half * 0.34, -34)], alpha(stone.body, 0.6)))
    return at(0, 0, crystal(200, soft, girth) + depths + flaws + mist(0, -96, half * 0.95, 76, stone.highlight, 0.7),
              height / 200)


def crystals(height, stone):
    """A glowing outcrop."""
    spikes = ((-0.12, 0.72, -20), (0.13, 0.64, 23), (0, 1, 2), (-0.2, 0.42, -48), (0.2, 0.38, 52), (0.04, 0.34, 10))
    return (as_light(glow(0, -height * 0.4, height * 1.15, stone.body, 0.6),
                     mist(0, 0, height, height * 0.24, stone.body, 0.8))
            + "".join(at(x * height, 0, shard(height * share, stone), 1, turn) for x, share, turn in spikes)
            + sparkle(-height * 0.03, -height * 0.74, height * 0.13))


def plinth(radius, tones):
    """The round steps on which the great crystal stands, with the top one on the origin."""
    steps = ""
    for share, y in ((1.36, radius * 0.26), (1, 0)):
        half, rise = radius * share, radius * 0.17
        joints = "".join(f"M{x:.0f} {y + dy * 0.24:.0f}v{rise:.0f}"
                         for x, dy in (polar(half, turn) for turn in range(20, 170, 20)))
        steps += (path(f"M{-half} {y}v{rise}a{half} {half * 0.24} 0 0 0 {half * 2} 0v{-rise}Z",
                       linear(ramp(tones, 0.7), ramp(tones, 0.4), ramp(tones, 0.1), end=(1, 0)), tones[0], 1.5)
                  + line(joints, alpha(tones[0], 0.6), 1.5)
                  + ellipse(0, y, half, half * 0.24, linear(ramp(tones, 0.6), tones[-1]), alpha(tones[-1], 0.8), 1.5))
    return contact_shadow(radius * 0.1, radius * 0.52, radius * 1.75, radius * 0.45) + steps


def great_crystal(height, tones):
    """The light of the island, on its plinth."""
    attendants = ((-0.15, 0.62, -22, VIOLET), (0.15, 0.58, 23, ROSE), (-0.24, 0.36, -48, ROSE),
                  (0.24, 0.34, 50, VIOLET))
    return (plinth(height * 0.42, tones) + as_light(glow(0, -height * 0.5, height * 1.2, "#70e8ff", 0.8))
            + "".join(at(x * height, 0, shard(height * share, stone), 1, turn) for x, share, turn, stone in attendants)
            + shard(height, AQUA)
            + planted(lambda size: shard(size, AQUA), (-height * 0.1, height * 0.04, height * 0.24, -24),
                                            (height * 0.11, height * 0.04, height * 0.2, 26))
            + sparkle(-height * 0.055, -height * 0.68, height * 0.17))


def floating_isle(rng, size, stone, green, bearing=""):
    """A root of rock that hangs under the origin, `size` to either side, with `bearing` on top."""
    root = [(x * size, y * size) for x, y in ((-1, 0), (1, 0), (0.78, 0.4), (0.52, 0.5), (0.36, 0.95), (0.2, 0.85),
                                              (0, 1.35), (-0.3, 0.72), (-0.48, 0.85), (-0.7, 0.4))]
    creepers = "".join(at(x * size, 0, vine(rng, size * rng.uniform(0.4, 0.8), green, size * 0.07 + 1))
                       for x in (-0.8, -0.35, 0.5, 0.85))
    turf = "".join(foliage(rng, lerp(-0.85, 0.85, i / 6) * size, size * 0.02, size * 0.21, green, size * 0.06 + 1, 0.15)
                   for i in range(7))
    return crag(rng, root, stone, size * 0.24) + creepers + bearing + turf


def lantern(size, colour=LAMPLIGHT):
    """A paper globe that hangs from the origin."""
    globe = (ellipse(0, 62, 36, 40, linear(mix(colour, "#fff", 0.3), mix(colour, "#e04830", 0.5)))
             + glow(0, 62, 38, "#fffbe0")
             + ellipse(0, 62, 18, 40, "none", "#b0402850", 2) + rect(-14, 18, 28, 8, 3, "#502440")
             + rect(-11, 99, 22, 7, 3, "#502440") + line("M0 0V20M0 104v16", "#502440", 4))
    return at(0, 0, glow(0, 62, 170, colour, 0.5) + globe, size / 100)


def cottage(size, roof):
    """A Lumi's home: round walls under a curling cap, with the lamps lit. `roof` is a Material."""
    cap = "M-58-44C-44-66-20-78-8-106Q0-122 16-116Q8-110 12-100C22-76 46-66 58-44Q0-28-58-44Z"
    shingles = line("".join(f"M{x + row % 2 * 6} {-48 - row * 11 + 6 - abs(x) / 9:.0f}q6 9 12 0" for row in range(6)
                            for x in range(-60, 60, 12)), alpha(roof.rim, 0.4), 1.3)
    walls = path("M-38-46Q-48-16-38 0Q0 9 38 0Q48-16 38-46Z", linear("#fff0cc", "#e8b898", "#8c6498", end=(1, 0.2)),
                 "#5c345c", 1.4)
    lit = linear("#fff8c0", "#ffa838")
    openings = (path("M-22 3V-14a11 11 0 0 1 22 0V4Z", lit, "#6c3830", 2.6) + circle(21, -19, 7.5, lit, "#6c3830", 2.4)
                + line("M21-26v14M14-19h14", "#6c3830", 1.3) + glow(-11, -6, 36, LAMPLIGHT, 0.5))
    return at(0, 0, contact_shadow(8, 3, 66, 13) + walls + mist(0, -38, 50, 12, "#401860", 0.7) + openings
              + path(cap, linear(roof.light, roof.body, roof.dark, start=(0.15, 0.2), end=(0.9, 0.9)), roof.rim, 1.5)
              + clip(cap, shingles) + at(0, -3, circle(0, -62, 6, lit, roof.rim, 2)), size / 100)


def column(rng, height, girth, tones, broken=False):
    """A fluted pillar that stands on the origin."""
    half = girth / 2
    paint = linear(ramp(tones, 0.7), (0.22, tones[-1]), (0.7, ramp(tones, 0.35)), ramp(tones, 0.18), end=(1, 0))
    top = jagged(rng, [(-half * 0.9, -height), (half * 0.9, -height + girth * 0.5 * broken)], 0.35 * broken, 2)
    flutes = "".join(f"M{half * x:.1f} 0V{-height + girth * 0.6:.0f}" for x in (-0.62, -0.22, 0.22, 0.62))
    drums = "".join(f"M{-half * 0.92} {-y}q{half * 0.92} {girth * 0.12} {girth * 0.92} 0"
                    for y in range(int(girth * 1.4), int(height - girth * 0.6), int(girth * 1.3)))

    def slab(y, reach):
        return rect(-half * reach, y, girth * reach, girth * 0.22, girth * 0.06, paint, alpha(tones[0], 0.6), 1.2)

    capital = "" if broken else slab(-height, 1.16) + slab(-height - girth * 0.22, 1.45)
    return (polygon([(-half, 0), *top, (half, 0)], paint) + line(flutes, alpha(tones[0], 0.24), girth * 0.07)
            + line(drums, alpha(tones[0], 0.5), 1.4) + capital + slab(-girth * 0.4, 1.2) + slab(-girth * 0.2, 1.5))


def archway(rng, height, tones, green):
    """Two pillars and the overgrown arch that they still carry."""
    span, girth, spring = height * 0.3, height * 0.13, height * 0.62
    stones = "".join(path(rounded([polar(span + side * girth * 0.55, turn + step) for side, step in
                                   ((-1, 0), (1, 0), (1, 20), (-1, 20))], girth * 0.12),
                          linear(ramp(tones, rng.uniform(0.8, 1)), ramp(tones, 0.45), end=(1, 1)), alpha(tones[0], 0.7),
                          1.4)
                     for turn in range(180, 360, 20))
    growth = "".join(at(*polar(span + girth * 0.3, turn),
                        vine(rng, height * rng.uniform(0.15, 0.4), green, girth * 0.24)
                        + foliage(rng, 0, -girth * 0.2, girth * 0.6, green, girth * 0.2, 0.1))
                     for turn in (196, 222, 240, 318))
    return ("".join(at(side * span, 0, column(rng, spring, girth, tones)) for side in (-1, 1))
            + at(0, -spring - girth * 0.2, stones + growth + glow(0, -span, girth, AQUA.body)
                 + at(0, -span + girth * 0.4, shard(girth * 0.9, AQUA, 0.3))))


def standing_stone(rng, height, tones, light=AQUA):
    """A menhir with a glowing rune."""
    rune = "M0-22C-16-22-16-44 0-44C12-44 12-30 2-30M0-50V-72M-9-63L0-54L9-63"
    carved = (glow(0, -46, 44, light.body, 0.45) + line(rune, alpha(light.body, 0.4), 6) + line(rune, light.light, 2.2))
    return at(0, 0, rock(rng, height, tones), (0.3, 1)) + at(0, 0, carved, height / 108)
