"""The places where the story plays. Each fills a panel of the given size and leaves its front free for the cast."""

from typing import NamedTuple

from ...kit.svg import at
from ..levels.ruins import bluff
from ..paint import land, plants, sky, water
from ..paint.brush import hazed, height_at, planted, roughened
from ..paint.tones import BARK, DAY_CLOUD, DUSK_CLOUD, FALLS, GRASS, LAGOON, LEAVES, PETALS, SAND, SNOW


class Weather(NamedTuple):
    """The colours of the sky from the zenith down, and the ramps of what lies under it."""

    sky: tuple
    cloud: tuple
    peaks: tuple
    grass: tuple

    @property
    def air(self):
        return self.sky[-1]


FAIR = Weather(("#2c84ec", "#78ccfc", "#d8f0f8"), DAY_CLOUD, ("#6078d0", "#88a0e0", "#d8d4ec"), GRASS)
STORM = Weather(("#180c40", "#50207c", "#c04880"), ("#201050", "#402478", "#8044a0", "#e078a8"),
                ("#241458", "#44287c", "#9050a0"), ("#100c34", "#202858", "#345470", "#6c8488"))
DAWN = Weather(("#5440b4", "#f088b0", "#ffd4a8"), DUSK_CLOUD, ("#6450b0", "#9c68b8", "#fcb0a8"),
               ("#18284c", "#246058", "#58a050", "#e4dc78"))


def heavens(rng, size, weather):
    width, height = size
    clouds = planted(lambda span: sky.cumulus(rng, span, weather.cloud),
                     *((x, height * rng.uniform(0.42, 0.6), rng.uniform(380, 560)) for x in range(90, width, 420)))
    return sky.wash(width, 0, height, *weather.sky, weather.air) + roughened(clouds, 9)


def uplands(rng, size, weather):
    """Peaks behind wooded hills."""
    width, height = size
    snow = None if weather is STORM else hazed(SNOW, weather.air, 0.25)
    peaks = planted(lambda rise: land.mountain(rng, rise, weather.peaks, weather.air, snow, 1.4),
                    *((x, height * 0.72, height * rng.uniform(0.3, 0.46)) for x in range(60, width + 100, 290)))
    ridge = [(x, height * (0.64 + i % 2 * 0.06)) for i, x in enumerate(range(0, width + 300, 300))]
    green = hazed(weather.grass, weather.peaks[1], 0.45)
    return (peaks + land.hill(rng, ridge, height, green)
            + plants.woods(rng, ridge, 70, 44, lambda rise: plants.pine(rng, rise, green[:4])))


def lawn(rng, size, weather):
    """The grass on which the cast stands."""
    width, height = size
    crest = [(0, height * 0.76), (width // 2, height * 0.81), (width, height * 0.77)]
    blossoms = "" if weather is STORM else plants.flowers(rng, (0, height * 0.84, width, height), 26, PETALS, 10)
    return land.meadow(rng, crest, height + 30, weather.grass, 20) + blossoms


def country(rng, size, weather):
    return heavens(rng, size, weather) + uplands(rng, size, weather) + lawn(rng, size, weather)


def falls(rng, left, right, top, bottom):
    """A cliff with a waterfall down its middle."""
    return (bluff(rng, [(left, top), (right, top), (right + 30, bottom), (left - 30, bottom)], 0.22)
            + water.waterfall(rng, (left + right) / 2, top + 8, bottom - 20, 70, FALLS))


def beach(rng, size):
    width, height = size
    tideline = [(0, height * 0.72), (width // 2, height * 0.77), (width, height * 0.71)]
    foam = [(x, height_at(tideline, x)) for x in range(-20, width + 40, 30)]
    return (heavens(rng, size, FAIR) + water.lake(rng, width, height // 2, height, LAGOON[::-1][:3] + ("#58b8ec",))
            + land.hill(rng, tideline, height + 200, SAND) + water.surf(rng, foam, 10)
            + at(70, height * 0.9, plants.palm(rng, 470, LEAVES, BARK, 0.1))
            + at(width - 60, height * 0.86, plants.palm(rng, 430, LEAVES, BARK, -0.1)))


def fringe(rng, size, tones, left=True):
    """Leaves in both lower corners, or only the right one, which frame the action."""
    width, height = size
    ferns = [(width - 130, height + 50, 150)]
    leaves = [(width - 20, height + 20, 190, -24)]
    if left:
        ferns.insert(0, (130, height + 50, 150))
        leaves.insert(0, (20, height + 20, 190, 24))
    return (planted(lambda reach: plants.fern(rng, reach, tones[:4]), *ferns)
            + planted(lambda reach: plants.leafy_plant(rng, reach, tones), *leaves))
