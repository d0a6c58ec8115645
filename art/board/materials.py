"""What the board's objects are made of: planks, rivets, leaves, cracks and broken plates."""

import random

from ..kit.material import LEAF, Material, box, solid, tube
from ..kit.svg import SHADOW, alpha, at, circle, drop_shadow, ellipse, line, linear, path, polar, smooth, straight

PINE = Material("#ffd080", "#e49c44", "#b0622a", "#4a1c14")
DARK_WOOD = Material("#c47a3a", "#9c5226", "#6c3018", "#341018")
STEEL = Material("#ccd8ee", "#929ec4", "#565e90", "#1e1c44")
STONE = Material("#b4b4c4", "#8a88a0", "#5c5878", "#262040")
SANDSTONE = Material("#ecd4a0", "#ceac7c", "#a07858", "#4a2c30")
OBSIDIAN = Material("#62528e", "#3c2c64", "#221640", "#0e0620")
ICE = Material("#dcf8ff", "#a4e0fa", "#68b4ec", "#2458a8")
HONEY = Material("#ffd850", "#ffae18", "#e07c08", "#7c3004")
ROPE = Material("#f4dca4", "#dcb878", "#a87c48", "#4a2a1c")
WHITE = Material("#ffffff", "#e4e4e4", "#a8a8a8", "#3c3c3c")


def square(half, radius):
    return box(-half, -half, 2 * half, 2 * half, radius)


def raised(data, material, detail="", rim=3.5, bevel=5, paint=None):
    """A `solid` that casts a shadow on what lies under it."""
    return drop_shadow(data, 2, 7, 3, 0.6) + solid(data, material, rim, bevel, paint, detail)


def grain(length, width, material, seed):
    """The lines and the knot of a plank that lies along x."""
    rng = random.Random(seed)
    marks = ""
    for row in range(max(2, int(width / 11))):
        y, start = -width / 2 + 8 + row * 11, rng.uniform(-0.6, -0.1) * length
        wave = [(start + step * length / 5, y + rng.uniform(-2.5, 2.5)) for step in range(5)]
        marks += line(smooth(wave, closed=False), alpha(material.rim, 0.24), rng.uniform(1.4, 2.6))
    knot = ellipse(
        rng.uniform(-0.3, 0.3) * length, rng.uniform(-4, 4), 8, 4, material.dark, alpha(material.rim, 0.4), 2)
    return marks + knot


def plank(x, y, length, width, turn=0, material=PINE, seed=0):
    data = box(-length / 2, -width / 2, length, width, 6)
    return at(x, y, raised(data, material, grain(length, width, material, seed), bevel=3.5, rim=3), turn=turn)


def rivet(x, y, radius=6, material=STEEL):
    return (circle(x + 0.8, y + 1.8, radius + 1.6, alpha(material.rim, 0.5))
            + circle(x, y, radius, material.round(), material.rim, 2))


def rod(data, width, material):
    """A `tube` that casts a shadow."""
    return at(2, 5, line(data, alpha(SHADOW, 0.3), width + 6)) + tube(data, material, width, 2.5)


def leaf(x, y, turn, size=1.0, material=LEAF):
    """A leaf whose stalk is at `x`, `y`, 50 units long at size 1."""
    blade = path("M0 0C8-21 32-20 50 0C34 19 10 19 0 0Z", linear(material.light, material.body, material.dark),
                 material.rim, 3.5)
    veins = line("M4 0H40M14 0l9-8M14 0l9 8M26 0l7-6M26 0l7 6", alpha(material.highlight, 0.65), 1.6)
    return at(x, y, blade + veins, size, turn)


def crack(x, y, heading, length, material, seed, width=4):
    """A forked crack that starts at `x`, `y` and thins out along `heading`."""
    rng = random.Random(seed)
    points, strokes = [(x, y)], []
    for step in range(4):
        dx, dy = polar(length / 4, heading + (-1) ** step * rng.uniform(14, 38))
        points.append((points[-1][0] + dx, points[-1][1] + dy))
        strokes.append((straight(points[-2:], closed=False), width * (1 - step * 0.2)))
    fork = polar(length / 3, heading + rng.choice((-60, 60)))
    strokes.append((f"M{points[2][0]:.1f} {points[2][1]:.1f}l{fork[0]:.1f} {fork[1]:.1f}", width * 0.45))
    lip = "".join(line(data, alpha(material.highlight, 0.8), thickness) for data, thickness in strokes)
    return at(1.2, 1.8, lip) + "".join(line(data, material.rim, thickness) for data, thickness in strokes)


def voronoi(sites, half):
    """The polygon of the points nearest to each of `sites`, within a square round the origin."""
    cells = []
    for site in sites:
        cell = [(-half, -half), (half, -half), (half, half), (-half, half)]
        for other in sites:
            if other != site:
                cell = _nearer_part(cell, site, other)
        cells.append(cell)
    return cells


def _nearer_part(corners, site, other):
    def lead(point):
        return sum((point[k] - other[k]) ** 2 - (point[k] - site[k]) ** 2 for k in (0, 1))

    kept = []
    for i, end in enumerate(corners):
        start = corners[i - 1]
        if (lead(start) < 0) != (lead(end) < 0):
            share = lead(start) / (lead(start) - lead(end))
            kept.append(tuple(start[k] + (end[k] - start[k]) * share for k in (0, 1)))
        if lead(end) >= 0:
            kept.append(end)
    return kept


def scattered(seed, count, half, jitter=0.32):
    """`count` by `count` points, evenly but not regularly spread over a square round the origin."""
    rng, step = random.Random(seed), 2 * half / count
    return [tuple(-half + (index + 0.5 + rng.uniform(-jitter, jitter)) * step for index in (column, row))
            for row in range(count) for column in range(count)]


def inset(corners, share):
    """A polygon shrunk about its own middle."""
    x, y = (sum(corner[k] for corner in corners) / len(corners) for k in (0, 1))
    return [(x + (px - x) * share, y + (py - y) * share) for px, py in corners]
