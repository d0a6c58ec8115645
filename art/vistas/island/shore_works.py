"""What the Lumi built of wood by the sea and in the jungle, and what the sea left. Each stands on the origin."""

from ...kit.material import AQUA, EMBER, GOLD, RUBY, WOOD
from ...kit.svg import (alpha, at, circle, clip, contact_shadow, ellipse, glow, lerp, line, linear, path, polygon, ramp,
                        rect)
from ..paint import landmarks, plants, sky
from ..paint.brush import Strokes, dab, planted
from ..paint.tones import BARK, LEAVES

STRAW = ("#7c4030", "#d08c38", "#f8cc60", "#fff4b0")
TIMBER = linear(WOOD.light, WOOD.body, WOOD.dark, end=(1, 0.3))
WHITEWASH = linear("#fff4e0", (0.3, "#fffcf0"), "#a088b8", end=(1, 0))
LIT = linear("#fff8c0", "#ffa838")


def poles(data, width=4):
    """Round timbers along the path `data`."""
    return (line(data, WOOD.rim, width + 2) + line(data, WOOD.body, width)
            + at(-width * 0.2, -width * 0.15, line(data, WOOD.light, width * 0.3)))


def _wake(half):
    return (sky.mist(8, 8, half * 1.3, half * 0.3, "#0c4890", 0.6)
            + ellipse(0, 1, half, half * 0.12, "none", "#ffffffb0", 2, stroke_dasharray="34 7 12 5"))


def stilt_hut(rng, size):
    thatch = Strokes(STRAW)
    for row in range(5):
        for i in range(22):
            across = i / 10.5 - 1
            thatch.add(0.62 - across * 0.3 + rng.uniform(-0.16, 0.16),
                       dab(across * row * 9.5, -108 + row * (11 - across ** 2 * 2), 21, 90 - across * 40, 0.16))
    walls = (rect(-31, -60, 62, 38, 3, TIMBER, WOOD.rim, 1.4)
             + line("".join(f"M{x} -58v35" for x in range(-24, 30, 7)), alpha(WOOD.rim, 0.35), 1)
             + path("M-18-22v-14a9 9 0 0 1 18 0v14Z", LIT, WOOD.rim, 1.8) + circle(17, -37, 5, LIT, WOOD.rim, 1.8))
    return at(0, 0, contact_shadow(10, 0, 58, 13) + poles("M-32-20V0M32-20V0M12-20V-4M-32-4L12-18") + walls
              + poles("M-42-21H42", 5) + poles("M-17-20L-21 7M-2-20L-4 7M-18-11H-3M-20-2H-4", 1.8)
              + path("M0-108L48-54Q0-42-48-54Z", STRAW[1]) + thatch.paint() + poles("M-5-116L3-103M6-116L-3-103", 2),
              size / 100)


def jetty(size):
    """It runs from the origin towards the viewer."""
    boards = "".join(polygon([(x - 18, y), (x + 18, y), (x + 22, y + 5), (x - 15, y + 5)], TIMBER, WOOD.rim, 0.6)
                     for x, y in ((i * 4.2 + i % 3, i * 5.4) for i in range(14)))
    piles = "".join(at(x, y + 20, _wake(9)) + poles(f"M{x} {y + 19}v-19", 3.4)
                    for x, y in ((14, 46), (42, 74), (76, 74)))
    return at(0, 0, polygon([(4, 34), (44, 34), (86, 92), (46, 92)], "#0c388040") + piles + boards
              + poles("M-6 18V6M14 46V33M42 74V61M30 14V3M52 42V30M76 72V32h9", 3)
              + line("M-6 8Q2 30 14 35Q26 58 42 63", STRAW[3], 1) + at(85, 32, landmarks.lantern(14)), size / 100)


def sailboat(size):
    sail = "M3-104Q52-70 44-26Q22-32 3-24Z"
    return at(0, 0, _wake(50) + poles("M0-14V-112", 2.4) + path(sail, WHITEWASH, "#6c5498", 1)
              + clip(sail, line("M0-78Q25-86 55-76M0-48Q25-56 55-46", RUBY.body, 11))
              + path("M-3-96Q-18-52-46-28L-4-26Z", "#fff4d8", "#6c5498", 1) + path("M0-113l-20 5l20 5Z", GOLD.body)
              + path("M-54-27Q0-10 50-22Q46-2 32 2H-28Q-46-4-54-27Z", TIMBER, WOOD.rim, 1.5)
              + line("M-48-18Q0-4 46-14", AQUA.body, 3), size / 100)


def wreck(size):
    hull = "M-78-50Q-60-36-20-34L-12-24L-4-33L6-20L12-34H34V-52H72Q74-16 60 14H-48Q-72-10-78-50Z"
    strakes = line("".join(f"M-80 {y - 12}Q-20 {y + 8} 76 {y}" for y in range(-34, 16, 8)), alpha(WOOD.rim, 0.55), 1)
    ports = "".join(circle(x, -20, 4.4, "#281438", GOLD.dark, 1.8) for x in (-50, -32, 26)) + "".join(
        rect(x, -46, 7, 10, 3, "#281438", GOLD.dark, 1.4) for x in (40, 50, 60))
    sail = "M-52-106H10Q18-86 12-62L3-72L-4-56L-14-70L-22-60L-30-76L-44-58Q-42-84-52-106Z"
    ship = (line("M-20-126L-100-62M-20-126L66-52", "#4c200fa0", 0.7)
            + poles("M-20-30V-130M-72-44L-102-63M40-50V-80l7-9")
            + path(sail, WHITEWASH, "#6c5498", 0.9)
            + clip(sail, line("M-36-108q6 24 2 54M-6-108q6 24 2 54", RUBY.body, 10))
            + poles("M-56-106H14", 2.4) + path("M-20-131q14-4 26 3l-9 2l6 5q-12-5-23-2Z", "#482878")
            + path(hull, linear(WOOD.body, WOOD.dark, "#3c4858"), WOOD.rim, 1.5) + clip(hull, strakes) + ports
            + poles("M33-53H74M-78-50Q-60-36-20-34", 2.6) + path("M-16 6l4-14l7 4l5-9l7 10l7-2l3 14Z", "#281438"))
    return at(0, 0, _wake(74) + clip("M-150-170H150V-2Q0 10-150-2Z", at(0, 0, ship, 1, 11))
              + line("M-56 2q8 4 16 1t16 2t16 0t16 0t16 0t16-1t18-2", "#ffffffd0", 2.2), size / 100)


def lighthouse(size):
    tower = "M-17 0L-11-72H11L17 0Q0 6-17 0Z"
    bands = line("M-20-14Q0-12 20-24M-20-38Q0-36 20-48M-20-62Q0-60 20-72", RUBY.body, 11)
    beam = polygon([(0, -84), (-150, -108), (-150, -62)], linear("#fff8c000", "#fff8c0b0", end=(1, 0)))
    return at(0, 0, contact_shadow(8, 2, 32, 8) + path(tower, "#fffcf0", "#5c345c", 1.2)
              + clip(tower, bands, path(tower, linear("#fff0", (0.45, "#40208000"), "#40208090", end=(1, 0))))
              + path("M-6 3v-9a4.5 4.5 0 0 1 9 0v9Z", LIT, WOOD.rim, 1) + beam
              + rect(-8, -92, 16, 20, 2, LIT, WOOD.rim, 1)
              + glow(0, -84, 34, "#fff4b0", 0.8) + at(0, -75, landmarks.shard(16, AQUA, 0.26))
              + poles("M-15-72H15M-15-78H15M-14-72v-6M-7-72v-6M7-72v-6M14-72v-6", 0.6)
              + path("M-14-91Q-3-97 0-107Q3-97 14-91Z", RUBY.round(), RUBY.rim, 1), size / 100)


def tree_house(rng, size):
    rungs = "".join(f"M-4 {y}h7" for y in range(-36, 0, 5))
    home = (line("M-4-40V0M3-40V0" + rungs, STRAW[2], 0.9) + poles("M0-26L-20-40M0-26L22-40M-26-41H28", 2.2)
            + at(0, -43, landmarks.cottage(33, EMBER)) + planted(landmarks.lantern, (-25, -40, 9), (27, -40, 9)))
    return (plants.tree(rng, size, LEAVES, BARK, 12) + at(0, 0, home, size / 100)
            + planted(lambda length: plants.vine(rng, length, LEAVES, 10),
                      *((side * size, -size * 0.55, size * 0.3) for side in (-0.44, 0.38, 0.48))))


def totem(size):
    """Three carved Lumi, one on top of the other."""
    heads = ""
    for tier, colour in enumerate((AQUA.body, RUBY.body, GOLD.body)):
        eyes = "".join(circle(x, -17, 4.6, "#fff4d8", colour, 1.8) + circle(x, -17, 2, WOOD.rim) for x in (-6.5, 6.5))
        heads += at(0, -tier * 27, rect(-15, -28, 30, 28, 8, TIMBER, WOOD.rim, 1.4) + eyes
                    + path(f"M-7-9h14q-7 {lerp(5, 12, tier % 2)}-14 0Z", WOOD.rim))
    plumes = "".join(path(dab(0, -76, 34, turn, 0.3), ramp((RUBY.body, GOLD.body, AQUA.body), abs(turn + 90) / 64),
                          WOOD.rim, 1) for turn in (-154, -26, -122, -58, -90))
    return at(0, 0, contact_shadow(6, 0, 28, 7) + plumes + heads, size / 100)
