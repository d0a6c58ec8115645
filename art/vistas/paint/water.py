"""Still water, surf and falls."""

from ...kit.svg import at, blur, clip, lerp, line, linear, mask, path, smooth, sparkle
from .brush import Strokes, dab
from .sky import mist, wash


def lake(rng, width, top, bottom, tones, mirrored=""):
    """Water from `top` down, palest in the distance; `mirrored` is what stands on its far shore."""
    ripples = Strokes((tones[0], tones[-1], "#fff"), 5)
    for _ in range(width * (bottom - top) // 700):
        depth = rng.random() ** 1.5
        ripples.add(rng.random(), dab(rng.uniform(-40, width), lerp(top, bottom, depth),
                                      rng.uniform(16, 60) * (0.5 + depth * 1.4), 0, 0.028))
    image = at(0, top * 1.8, mirrored, (1, -0.8))
    reflection = mask(wash(width, top, bottom, "#aaa", "#222"), blur(image, "2 3", margin=0)) if mirrored else ""
    return wash(width, top, bottom, *reversed(tones)) + reflection + ripples.paint(0.3)


def glitter(rng, x, top, bottom, spread, colour):
    """The path that a low light lays on water."""
    flecks = ""
    for _ in range(110):
        depth = rng.random()
        length = rng.uniform(8, 34) * (0.6 + depth)
        flecks += dab(rng.gauss(x, spread * (0.2 + depth * 0.4)) - length / 2, lerp(top, bottom, depth), length, 0,
                      0.05)
    glints = "".join(sparkle(rng.gauss(x, spread * 0.5), rng.uniform(top, bottom), rng.uniform(4, 8)) for _ in range(5))
    return mist(x, (top + bottom) / 2, spread * 1.4, (bottom - top) * 0.6, colour, 0.5) + path(
        flecks, colour, opacity=0.8) + glints


def surf(rng, shoreline, width):
    """A lace of foam along the points of `shoreline`."""
    lace = ""
    for row in range(4):
        wavy = [(x + rng.uniform(-9, 9), y - row * width * 1.3 + rng.uniform(-1, 1) * row * 2.5) for x, y in shoreline]
        lace += line(smooth(wavy, False), "#fff", width / (1 + row * 1.2), opacity=0.95 - row * 0.2,
                     stroke_dasharray=f"{rng.randint(60, 120)} {row * 14}")
    return lace


def waterfall(rng, x, top, bottom, width, tones):
    """A fall that widens a little and ends in spray."""
    half, drop = width / 2, bottom - top
    sheet = (f"M{x - half * 0.8} {top}Q{x} {top - 5} {x + half * 0.8} {top}Q{x + half} {top + 12} {x + half * 1.15} "
             f"{bottom}H{x - half * 1.15}Q{x - half} {top + 12} {x - half * 0.8} {top}Z")
    threads = Strokes((*tones, "#fff"), 6)
    for _ in range(int(width * drop / 70)):
        across, length = rng.uniform(-1.1, 1.1), rng.uniform(30, 110)
        threads.add(rng.random() + 0.15, dab(x + across * half, rng.uniform(top - 40, bottom), length, 90 - across,
                                             rng.uniform(1, 3) / length))
    spray = "".join(mist(x + rng.uniform(-1.4, 1.4) * half, bottom - rng.uniform(0, 0.25) * width, width * 0.42,
                         width * 0.3, "#fff", 0.85) for _ in range(14))
    return (path(sheet, linear(tones[-1], (0.15, tones[0]), tones[-1])) + clip(sheet, threads.paint(0.65))
            + mist(x, bottom - width * 0.2, width * 2.2, width, tones[-1]) + spray)
