"""What the tide leaves on the sand."""

from ...kit.material import EMBER, ROSE, oval, plump
from ...kit.svg import alpha, at, circle, contact_shadow, line, path, polar, ring, rounded


def starfish(size):
    dots = "".join(circle(*polar(reach, turn), 2.6, EMBER.highlight) for turn in range(-90, 270, 72)
                   for reach in (12, 23, 33))
    return at(0, 0, contact_shadow(4, 8, 56, 50, 0.3) + plump(rounded(ring(10, 54, inner=20), 12), EMBER, 1.5, 4, dots),
              (size / 50, size / 70))


def scallop(size):
    lobes = "".join(oval(*(round(value) for value in polar(36, turn)), 11) for turn in range(-156, -20, 22))
    ribs = "".join("M0 6L{:.0f} {:.0f}".format(*polar(42, turn)) for turn in range(-145, -30, 22))
    fan = lobes + "M0 10L-40-10L0-40L40-10Z"
    return at(0, 0, contact_shadow(4, 0, 52, 20, 0.35) + line(fan, "#b86890", 3) + path(fan, ROSE.highlight)
              + line(ribs, alpha(ROSE.body, 0.55), 2.5), size / 45)


def beach_finds(size):
    return starfish(size * 0.5) + at(size * 1.1, size * 0.4, scallop(size * 0.33), 1, 20)
