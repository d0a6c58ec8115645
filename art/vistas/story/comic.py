"""The language of the comic: frames, bursts, flying pieces and trails of light."""

from ...guardians.rig import boulder
from ...guardians.stone import COLOURINGS
from ...interface.ornaments import crystal
from ...kit.material import AQUA, GOLD, ROSE, VIOLET, box
from ...kit.picture import Picture
from ...kit.svg import at, blob, clip, glow, line, linear, path, polar, polygon, radial, sparkle
from ..paint import sky
from ..paint.brush import arc, as_light, dab, tapered


def panel(scene, page, size, *layers):
    """One picture of a scene, in a gilded frame."""
    width, height = size
    edge = box(9, 9, width - 18, height - 18, 30)
    frame = line(edge, "#240838", 17) + line(edge, linear(GOLD.light, GOLD.body, GOLD.dark), 9)
    body = clip(edge, *layers, sky.vignette(width, height, "#1c0a44", 0.35)) + frame
    return Picture(f"cutscene{scene}_{page}", width, height, body, f"cutscene{scene}")


def burst(rng, x, y, radius, colour):
    """The flash of a blow, with streaks that fly from it."""
    spikes = [polar(radius * (rng.uniform(0.6, 1.1) if i % 2 else 0.3), i * 12) for i in range(30)]
    streaks = "".join(dab(*polar(radius * rng.uniform(0.6, 1.2), turn), radius * rng.uniform(0.5, 1.2), turn, 0.02)
                      for turn in range(4, 360, 13))
    return at(x, y, as_light(glow(0, 0, radius * 2, colour, 0.9)) + path(streaks, "#fff", opacity=0.7)
              + polygon(spikes, radial("#fff", (0.45, "#fff"), colour)))


def scattered(rng, x, y, reach, turns, draw):
    """A fresh `draw()` flung from `x`, `y` in each of the directions `turns`, with a streak behind it."""
    pieces = ""
    for turn in turns:
        distance = reach * rng.uniform(0.55, 1.1)
        streak = path(dab(-distance * 0.45, 0, distance * 0.45, 0, 0.06), linear("#fff0", "#fffc", end=(1, 0)))
        pieces += at(0, 0, at(distance, 0, streak + at(0, 0, draw(), 1, rng.uniform(60, 120))), 1, turn)
    return at(x, y, pieces)


def splinter(rng, size):
    """A piece of the great crystal, round the origin."""
    stone, length = rng.choice((AQUA, AQUA, ROSE, VIOLET)), size * rng.uniform(0.6, 1.2)
    return glow(0, 0, length, stone.body, 0.7) + at(0, length / 2, crystal(length, stone, 0.25))


def kindled(x, y, length, turn):
    """The piece of light that the hero carries, with its foot at `x`, `y`."""
    return at(x, y, glow(0, -length / 2, length * 1.1, AQUA.light) + crystal(length, AQUA, 0.24)
              + sparkle(-length * 0.08, -length * 0.68, length * 0.3), 1, turn)


def rubble(rng, size):
    return at(0, 0, boulder(blob(rng, 44, 34, 6, 0.25), COLOURINGS[0].hide), size * rng.uniform(0.6, 1.3) / 40)


def ribbon(rng, start, pull, end, width, colour):
    """A glittering stream of light that swells to `width` at its `end`."""
    spine = arc(start, pull, end, 30)
    halo = "".join(path(tapered(spine, width * share * 0.2, width * share), colour, opacity=opacity)
                   for share, opacity in ((2.4, 0.14), (1.7, 0.22), (1, 0.8)))
    glints = "".join(sparkle(x + rng.gauss(0, 16), y + rng.gauss(0, 20), rng.uniform(6, 17)) for x, y in spine[::2])
    return halo + path(tapered(spine, 1, width * 0.45), "#fff") + glints


def lightning(points):
    bolt = tapered(points, 11, 1)
    return line(bolt, "#d0a0ff30", 26) + line(bolt, "#e0c0ff70", 9) + path(bolt, "#fff")
