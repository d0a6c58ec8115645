"""What the Lumi built in the snow and the highlands. Each stands on the origin."""

from ...kit.material import AQUA, GOLD, ROSE, VIOLET, WOOD
from ...kit.svg import alpha, at, circle, clip, contact_shadow, ellipse, glow, line, path, radial, rect, straight
from ..paint import land, landmarks, sky
from ..paint.brush import Strokes, arc, dab
from ..paint.tones import LAVENDER, PETALS, SLATE, SNOW
from .shore_works import LIT, TIMBER, WHITEWASH, poles

PACKED_SNOW = radial(*reversed(SNOW), centre=(0.3, 0.2), radius=0.95)


def tent(size, cloth):
    canvas = "M0-84Q-18-36-56-2Q0 10 56-2Q18-36 0-84Z"
    return at(0, 0, contact_shadow(10, 2, 76, 16) + poles("M-8-100L4-76M8-100L-4-76", 2.5)
              + path(canvas, WHITEWASH, cloth.rim, 1.5)
              + clip(canvas, line("M-60-14Q0 0 60-14M-30-58Q0-50 30-58", cloth.body, 11),
                     line("M-48-26l8-7l8 9l8-7l8 9l8-8l8 9l8-9l8 8l8-9l8 7l8-9l8 7", cloth.dark, 2))
              + path("M-4-48Q-8-16-22 3H12Q0-16-4-48Z", LIT, cloth.rim, 1.5), size / 100)


def campfire(rng, size):
    flames = "".join(path(dab(x, -8, length, turn, 0.42, 0.12), colour) for x, length, turn, colour in
                     ((-8, 56, -108, "#f05428"), (8, 60, -74, "#f05428"), (0, 88, -90, "#ff9428"),
                      (0, 54, -92, "#fff0a0")))
    ring = "".join(at(x, 12 - abs(x) / 4, land.rock(rng, 13, SLATE)) for x in (-44, 44, -24, 24, 0))
    return at(0, 0, sky.mist(0, 0, 190, 70, landmarks.LAMPLIGHT) + poles("M-30 0L24-16M30 0L-24-16", 9)
              + glow(0, -36, 90, "#ffb040", 0.7) + flames + ring, size / 100)


def igloo(size):
    dome = "M-62 0C-64-88 64-88 62 0Q0 14-62 0Z"
    joints = "".join(f"M-66 {y - 4}Q0 {y + 12} 66 {y - 4}" + "".join(
        f"M{x + row % 2 * 11} {y + 4 - x * x / 600:.0f}l{x / 14:.0f} 15" for x in range(-55, 60, 22))
        for row, y in enumerate((-64, -48, -32, -16)))
    return at(0, 0, contact_shadow(14, 4, 88, 20, 0.4) + path(dome, PACKED_SNOW, SNOW[0], 1.5)
              + clip(dome, line(joints, alpha(SNOW[0], 0.45), 1.2)) + sky.mist(-14, 20, 56, 14, landmarks.LAMPLIGHT)
              + path("M-38 12C-40-42 16-42 14 12Z", PACKED_SNOW, SNOW[0], 1.4)
              + path("M-28 12C-29-26 3-26 2 12Z", LIT, SNOW[0], 1.2)
              + circle(34, -28, 6, LIT, SNOW[0], 1.6), size / 100)


def _round_tower(half, height):
    """Whitewashed walls that narrow upwards, with a lit door and window."""
    walls = f"M{-half} 0L{-half * 0.7} {-height}H{half * 0.7}L{half} 0Q0 8 {-half} 0Z"
    stones = "".join(rect(x * half, -y * height, 6, 3, 1.4, "#8c649850")
                     for x, y in ((-0.8, 0.12), (0.4, 0.1), (0.55, 0.2), (0.3, 0.5), (-0.6, 0.46), (-0.5, 0.8)))
    return (contact_shadow(10, 2, half * 1.9, half * 0.45) + path(walls, WHITEWASH, "#5c345c", 0.9) + stones
            + path("M-9 4v-12a6 6 0 0 1 12 0v12Z", LIT, WOOD.rim, 1.4) + glow(-3, -3, 22, landmarks.LAMPLIGHT, 0.5)
            + circle(3, -height * 0.52, 3.6, LIT, WOOD.rim, 1.2))


def observatory(size):
    telescope = at(2, -68, rect(0, -4, 34, 8, 1, GOLD.round(), GOLD.rim, 0.7)
                   + rect(28, -6, 13, 12, 2, GOLD.round(), GOLD.rim, 0.7) + ellipse(41, 0, 2, 5.5, AQUA.light), 1, -36)
    return at(0, 0, _round_tower(30, 52) + path("M-25-54C-26-94 26-94 25-54Z", VIOLET.round(), VIOLET.rim, 0.9)
              + path("M4-55Q6-72 3-83L12-80Q17-68 15-55Z", VIOLET.rim) + telescope
              + path("M-22-69Q-15-86 2-85Q0-77-6-77Q-9-70-14-73Q-17-66-22-69Z", "#fff")
              + rect(-28, -56, 56, 5, 2, TIMBER, WOOD.rim, 0.8), size / 100)


def windmill(size, roof, turn):
    sail = (path("M1-11H13L15-46H1Z", "#fff0dc", WOOD.rim, 0.6)
            + line("M7-11L8-46" + "".join(f"M1 {y}h13" for y in range(-40, -12, 6)), alpha(WOOD.dark, 0.7), 0.6)
            + poles("M0 0V-48", 1))
    return at(0, 0, _round_tower(22, 62) + path("M-21-60Q-8-72 0-90Q8-72 21-60Q0-54-21-60Z", roof.round(), roof.rim, 1)
              + "".join(at(-2, -66, sail, 1, turn + quarter) for quarter in range(0, 360, 90))
              + circle(-2, -66, 3.4, GOLD.round(), GOLD.rim, 0.8), size / 100)


def lavender_field(rng, size):
    """Rows of lavender, `size` to either side."""
    rows = ""
    for row in range(5):
        spikes, half = Strokes(LAVENDER, 7), size * (0.72 + row * 0.07)
        spine = arc((-half, row * 25 - 50), (0, row * 25 - 84), (half, row * 25 - 36), 60)
        for x, y in spine * 5:
            lift = rng.random()
            spikes.add(0.15 + lift * 0.75, dab(x, y - lift * 12, rng.uniform(9, 16), rng.uniform(-120, -60), 0.3))
        rows += line(straight(spine, False), "#18245090", 13) + spikes.paint()
    return rows


def lantern_string(size):
    """Paper lanterns between two poles, `size` to either side."""
    cord = arc((-size, -104), (0, -52), (size, -104), 13)
    lamps = "".join(at(x, y, landmarks.lantern(24, PETALS[1 + i % 3])) for i, (x, y) in enumerate(cord[1::2]))
    return (sky.mist(0, 0, size * 1.3, 30, landmarks.LAMPLIGHT, 0.4) + poles(f"M{-size} 0V-110M{size} 0V-110")
            + line(straight(cord, False), WOOD.rim, 1.6) + lamps)


def balloon(size):
    envelope = "M-9-26C-50-58-38-104 0-104C38-104 50-58 9-26Z"
    gores = "".join(at(0, 0, path(envelope, colour), (share, 1))
                    for share, colour in ((1, ROSE.body), (0.72, "#fff0cc"), (0.42, ROSE.body), (0.14, "#fff0cc")))
    shading = radial("#fffbdc70", (0.45, "#fff0"), "#2c106890", centre=(0.36, 0.3), radius=0.75)
    return at(0, 0, line("M-9-26L-7-10M9-26L7-10", WOOD.rim, 0.7) + gores + path(envelope, shading, ROSE.rim, 0.8)
              + glow(0, -24, 18, landmarks.LAMPLIGHT) + at(0, -13, landmarks.shard(11, GOLD, 0.26))
              + path("M-9-11H9L7 0H-7Z", TIMBER, WOOD.rim, 0.8) + poles("M-9-11H9M-9-27H9", 1), size / 100)
