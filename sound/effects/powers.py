"""Special gems that fire, and the boosters of the bar."""

from collections.abc import Iterator
from functools import partial

from sound.kit.effect import HALL, LOUD, NORMAL, SOFT, Layers, debris, effect, looping_effect, run, sparkle
from sound.kit.pitch import hertz, pentatonic
from sound.kit.sound import Sound
from sound.kit.studio import place
from sound.kit.voices import BELL, GLASS, METAL, STONE, STRING, WOOD, burst, grind, strike, thump, whoosh, zap

BEAM_STORM_NOTES = "C6 G6 E6 A6 D6 G6 C7 E6 A5 E6 D6 A6 G5 D6 G6 E6".split()
BEAM_STORM_STEP = 0.06
# When, in their animations, the mallet meets the gong and the board turns back.
GONG_STRIKE = 0.25
REWIND_TURN = 0.83


def line() -> Layers:
    yield place(thump(300, 110, 0.18), gain=0.6)
    yield place(zap((hertz("G6"), hertz("G5"), hertz("C5")), 0.36), gain=0.5)
    yield place(whoosh((4200, 900), 0.5, crest=0.1), gain=0.7, pan=-0.6)
    yield place(whoosh((3600, 1200), 0.46, crest=0.15), 0.02, 0.7, 0.6)
    yield from sparkle(6, 0.35, at=0.06)


def fire() -> Layers:
    yield place(thump(170, 65, 0.4), gain=0.6)
    yield place(whoosh((250, 1300, 600, 260), 0.8, crest=0.15), pan=-0.4)
    yield place(whoosh((350, 1900, 500), 0.7, crest=0.2), 0.03, 0.8, 0.4)
    yield place(grind(120, 700, 0.75, grain=25), gain=0.7)
    yield from debris(WOOD, 1500, 12, 0.65, at=0.08, gain=0.18)


def blast(size: float) -> Layers:
    yield place(thump(210 / size**0.5, 65 / size**0.5, 0.55 * size), gain=0.8)
    yield place(burst(400, 3800, 0.2 * size), gain=0.6)
    yield place(burst(90, 800, 0.8 * size), 0.005, pan=-0.4)
    yield place(burst(110, 1000, 0.75 * size), 0.012, pan=0.4)
    yield from debris(STONE, 420, round(9 * size), 0.5 * size, at=0.1, gain=0.2)
    yield from sparkle(round(3 * size), 0.35 * size, at=0.12, gain=0.1)


def great_blast() -> Layers:
    yield from blast(1.8)
    yield place(thump(150, 55, 0.6), 0.13, 0.6)
    yield place(grind(60, 380, 1.3, grain=18), 0.1, 0.6)


def beam(note: str) -> Layers:
    yield place(zap((hertz(note) / 2, hertz(note), hertz(note)), 0.13), gain=0.6, pan=-0.2)
    yield place(whoosh((2000, 5000), 0.12), gain=0.25)
    yield place(strike(GLASS, note, 0.3), 0.06, 0.8, 0.2)


def beam_storm() -> Layers:
    for index, note in enumerate(BEAM_STORM_NOTES):
        # The first note falls on the seam, so that its onset covers the loop's restart.
        at, pan = index * BEAM_STORM_STEP, 0.4 * (-1) ** index
        yield place(strike(GLASS, note, 0.3, attack=0.004), at, 0.6, pan)
        yield place(zap((hertz(note) / 4, hertz(note) / 2, hertz(note) / 2), 0.12), at, 0.3, -pan)


def gong() -> Layers:
    yield place(whoosh((300, 1300), GONG_STRIKE, crest=0.75), gain=0.3)
    yield place(thump(180, 65, 0.4), GONG_STRIKE, 0.7)
    yield place(strike(METAL, "C3", 2.4), GONG_STRIKE, 0.8, -0.2)
    yield place(strike(BELL, "C4", 2.2), GONG_STRIKE, 0.6, 0.2)
    yield place(strike(METAL, "G4", 1.9, attack=0.2), GONG_STRIKE, 0.3)
    yield place(whoosh((1200, 2800, 1500), 1.3, crest=0.15), GONG_STRIKE, 0.12)


def rewind() -> Layers:
    for index, note in enumerate(reversed(pentatonic("C5", 7))):
        yield place(strike(BELL, note, 0.35)[::-1], 0.08 * index, 0.5, 0.45 - 0.15 * index)
    for tick in range(9):
        yield place(strike(WOOD, "A5" if tick % 2 else "E5", 0.05), REWIND_TURN * (tick / 9) ** 0.75, 0.3)
    yield place(whoosh((3000, 500), REWIND_TURN + 0.1, crest=0.75), gain=0.4)
    yield from run(GLASS, ("C5", "G5", "C6"), 0.02, 0.7, at=REWIND_TURN, gain=0.5)


def moves_added() -> Layers:
    yield from run(STRING, pentatonic("C4", 10), 0.032, 0.5, gain=0.45)
    yield from run(BELL, ("G5", "C6"), 0.1, 0.9, at=0.26, gain=0.7)
    yield from sparkle(6, 0.4, at=0.35)


def sounds() -> Iterator[Sound]:
    yield effect("sfx_flash_booster", line, NORMAL)
    yield effect("sfx_fire_booster", fire, NORMAL)
    yield effect("sfx_dynamite_booster", partial(blast, 1), LOUD - 1)
    yield effect("sfx_dynamite_booster2", great_blast, LOUD, HALL)
    for number, note in enumerate(("C6", "E6", "G6"), start=1):
        yield effect(f"sfx_flash_short_{number}", partial(beam, note), SOFT + 1.5)
    yield looping_effect("sfx_flash_shortloop", beam_storm, len(BEAM_STORM_NOTES) * BEAM_STORM_STEP, SOFT)
    yield effect("sfx_booster_drum", gong, LOUD, HALL)
    yield effect("sfx_booster_backward", rewind, NORMAL, HALL)
    yield effect("sfx_continue_add", moves_added, NORMAL, HALL)
