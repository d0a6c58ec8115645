"""What stands in the player's way, each told from the others by its material."""

from collections.abc import Iterator
from functools import partial

from sound.kit.effect import DRY, NORMAL, SOFT, Layers, bubbles, debris, effect, run, sparkle
from sound.kit.pitch import hertz
from sound.kit.sound import Sound
from sound.kit.studio import place
from sound.kit.voices import GLASS, ICE, METAL, STONE, STRING, WOOD, bubble, burst, call, grind, strike, thump, whoosh

BREAK = NORMAL - 2


def ice() -> Layers:
    yield place(burst(1500, 7000, 0.16), gain=0.8)
    yield place(strike(ICE, "E6", 0.22), gain=0.6)
    yield place(thump(420, 240, 0.06), gain=0.4)
    yield from debris(ICE, 1900, 14, 0.3, gain=0.5)


def box() -> Layers:
    yield place(thump(240, 120, 0.16), gain=0.7)
    yield place(strike(WOOD, "C4", 0.18))
    yield place(burst(500, 3500, 0.14), gain=0.8)
    yield from debris(WOOD, 380, 8, 0.28, at=0.04, gain=0.6)


def branches() -> Layers:
    for at, pitch, pan in ((0, 900, -0.3), (0.045, 1300, 0.3), (0.1, 700, 0)):
        yield place(burst(pitch, 4 * pitch, 0.07), at, 0.8, pan)
        yield place(strike(WOOD, 0.7 * pitch, 0.07), at, 0.6, pan)
    yield place(grind(1800, 5500, 0.3, grain=90), 0.04, 0.4)


def glue() -> Layers:
    yield place(whoosh((1500, 350), 0.15, crest=0.15), gain=0.6)
    yield place(bubble(520, 0.11, rise=0.4), gain=0.8)
    yield place(bubble(240, 0.12, rise=3.5), 0.09)
    yield from bubbles(500, 3, 0.14, at=0.15, gain=0.3)


def net() -> Layers:
    yield place(grind(900, 4500, 0.16, grain=160), gain=0.7)
    yield from run(STRING, ("A3", "E4", "D4"), 0.04, 0.28, at=0.03, gain=0.7)


def cage() -> Layers:
    yield place(strike(METAL, "A4", 0.35))
    yield place(strike(METAL, "E5", 0.28), 0.04, 0.5, 0.3)
    yield place(burst(900, 5000, 0.07), gain=0.5)
    yield from debris(METAL, 1100, 5, 0.22, at=0.07, gain=0.3)


def lumi_freed() -> Layers:
    yield from (0.55 * layer for layer in cage())
    yield place(call(tuple(map(hertz, ("E5", "A5", "G5"))), 0.13, mouth=1300), 0.1, 0.6)
    yield place(call(tuple(map(hertz, ("G5", "D6", "E6", "E6"))), 0.27, mouth=1600), 0.23, 0.6)
    yield from sparkle(5, 0.25, at=0.22)


def totem_hit() -> Layers:
    yield place(strike(WOOD, "G3", 0.26))
    yield place(strike(WOOD, "D4", 0.16), 0.06, 0.45, 0.2)
    yield place(thump(200, 98, 0.16), gain=0.5)
    yield place(burst(700, 2800, 0.06), gain=0.5)


def totem_felled() -> Layers:
    yield from totem_hit()
    yield place(burst(250, 2200, 0.35), 0.03, 0.8)
    yield from debris(WOOD, 260, 10, 0.38, at=0.07, gain=0.6)
    yield from run(GLASS, ("G5", "D6"), 0.07, 0.4, at=0.12, gain=0.35)


def lava_spreads() -> Layers:
    yield place(whoosh((130, 420, 200), 0.6), gain=0.8)
    yield place(grind(2200, 5500, 0.55, grain=70), 0.05, 0.15)
    yield from bubbles(130, 7, 0.5, at=0.03, gain=0.8)


def lava_quenched() -> Layers:
    yield place(strike(STONE, "E3", 0.18), gain=0.8)
    yield place(burst(250, 1800, 0.16), gain=0.7)
    yield place(whoosh((4500, 2400), 0.48, crest=0.12), 0.02, 0.45)
    yield from debris(STONE, 380, 6, 0.25)


def water(note: str) -> Layers:
    yield place(bubble(hertz(note), 0.13))
    yield place(whoosh((700, 2.5 * hertz(note) + 900, 800), 0.4, crest=0.2), gain=0.22)
    yield from bubbles(1.2 * hertz(note), 8, 0.36, at=0.06)


def sounds() -> Iterator[Sound]:
    yield effect("sfx_ice_destruct", ice, BREAK - 1, DRY)
    yield effect("sfx_box_destruct", box, BREAK, DRY)
    yield effect("sfx_branches_break", branches, BREAK - 2, DRY)
    yield effect("sfx_glue_destruct", glue, BREAK, DRY)
    yield effect("sfx_net_destruct", net, BREAK, DRY)
    yield effect("sfx_cage_destruct", cage, BREAK, DRY)
    yield effect("sfx_cage_lumi", lumi_freed, SOFT)
    yield effect("sfx_guard_punch", totem_hit, BREAK, DRY)
    yield effect("sfx_guard_destruct", totem_felled)
    yield effect("sfx_lava_born", lava_spreads, SOFT)
    yield effect("sfx_lava_destruct", lava_quenched, BREAK)
    yield effect("sfx_bulbulator", partial(water, "D4"), SOFT)
    yield effect("sfx_bulbulator_1", partial(water, "G4"), SOFT)
