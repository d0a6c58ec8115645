"""The coin, and the shop's six packs: from a few coins to a king's chest."""

import random

from ..kit.material import AQUA, GOLD, LEAF, NIGHT, ROSE, RUBY, VIOLET, WOOD, Material, box, plump, shine, solid, tube
from ..kit.svg import alpha, at, line, mirrored, path, rounded
from .ornaments import cabochon, crystal, sparkles, stud
from .props import coin, lying_coin, open_chest
from .sheets import icon

SACKCLOTH = Material("#f0c890", "#cf8f52", "#96542e", "#4c2414")


def stack(x, y, count):
    rng = random.Random(x * 7 + count)
    return "".join(lying_coin(x + rng.uniform(-3, 3), y - 12 * i) for i in range(count))


def heap(y, rows):
    """Coins piled on the level `y`, `rows` of them in the lowest row."""
    rng = random.Random(rows)
    mound = path(f"M{-rows * 19} {y + 10}Q0 {y - rows * 26} {rows * 19} {y + 10}Z", GOLD.dark)
    places = [((i - (count - 1) / 2) * 44, y - (rows - count) * 19) for count in range(1, rows + 1)
              for i in range(count)]
    return mound + "".join(at(x, top, lying_coin(0, 0, x * 0.25 + rng.uniform(-20, 20)), 0.8) for x, top in places)


def few_coins():
    return stack(-36, 48, 4) + at(32, 22, coin(), 0.52, 10) + lying_coin(-14, 70)


def stacks():
    return stack(-6, 30, 9) + stack(-66, 52, 5) + stack(60, 46, 6) + at(8, 46, coin(), 0.46, -8) + lying_coin(72, 78)


def sack():
    belly = "M-34-36C-84-10-100 88-40 90H40C100 88 84-10 34-36Z"
    creases = line("M-24-30Q-40-12-44 6M22-30Q40-14 44 2", alpha(SACKCLOTH.rim, 0.5), 4)
    neck = solid("M-32-30L-62-70Q-40-58-24-66Q0-54 22-66Q42-58 62-70L32-30Z", SACKCLOTH, 5, 5)
    return (heap(-70, 2) + plump(belly, SACKCLOTH, 5, 8, creases) + neck + tube("M-38-32Q0-20 38-32", RUBY, 11, 4)
            + at(0, 34, coin(), 0.38) + stack(76, 80, 3) + lying_coin(-70, 84, -8))


def pot():
    feet = mirrored(plump(box(36, 70, 24, 28, 10), NIGHT, 4, 3))
    return (feet + heap(-30, 4) + plump("M-70-10C-116 50-60 88 0 88S116 50 70-10Z", NIGHT, 5, 8)
            + shine(-54, 30, 20, 9, -70, 0.5) + solid(box(-86, -22, 172, 24, 12), NIGHT, 4, 5)
            + at(0, 42, cabochon(18, LEAF)) + stack(84, 82, 3) + lying_coin(-78, 86, -6))


def coin_chest(wood=WOOD):
    return open_chest(heap(4, 4), wood) + sparkles((-48, -36, 20), (56, -14, 14))


def crown():
    points = [(-46, 22), (-58, -26), (-26, -4), (0, -40), (26, -4), (58, -26), (46, 22)]
    return (solid(rounded(points, 4), GOLD, 4, 4) + "".join(stud(x, y, 7) for x, y in points[1::2])
            + at(0, 6, cabochon(9, RUBY)))


def royal_chest():
    jewels = at(-58, -4, crystal(66, AQUA), 1, -26) + at(60, -4, crystal(62, ROSE), 1, 26)
    return (open_chest(jewels + heap(4, 4) + at(4, -66, crown(), 0.92, 8), VIOLET, AQUA) + stack(-88, 88, 4)
            + stack(90, 88, 3) + lying_coin(-36, 96) + sparkles((-66, -62, 20), (80, -40, 15)))


def pictures():
    yield icon("booster_15", 240, 240, at(-2, -3, coin(), 1.04))
    packs = (at(0, -18, few_coins(), 1.15), stacks(), sack(), pot(), at(0, 0, coin_chest(), 1.08), royal_chest())
    for index, pack in enumerate(packs):
        yield icon(f"booster_gold_{index}", 260, 240, at(0, -4, pack, 0.98))
