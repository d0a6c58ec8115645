"""Buttons, windows, the clock and rewards."""

from collections.abc import Iterator
from functools import partial

from sound.kit.effect import DRY, FAINT, HALL, NORMAL, SOFT, Layers, debris, effect, looping_effect, run, sparkle
from sound.kit.pitch import hertz
from sound.kit.sound import Sound
from sound.kit.studio import place
from sound.kit.voices import BELL, GLASS, MARIMBA, METAL, STRING, WOOD, bubble, burst, strike, thump, whoosh

STAR_CHORDS = (("E5", "G5", "C6"), ("G5", "C6", "E6"), ("C6", "E6", "G6"))
CLOCK_BEATS = ("G5", "D5", "G5", "C5")
CLOCK_BEAT = 0.5


def click() -> Layers:
    yield place(bubble(hertz("C5"), 0.05, rise=1.6), gain=0.8)
    yield place(strike(MARIMBA, "G5", 0.1), 0.004, 0.7)
    yield place(burst(1500, 4500, 0.02), gain=0.2)


def clock() -> Layers:
    for index, note in enumerate(CLOCK_BEATS):
        at, pan = 0.03 + index * CLOCK_BEAT, 0.15 * (-1) ** index
        yield place(strike(WOOD, note, 0.08), at, pan=pan)
        yield place(burst(1500, 4000, 0.02), at, 0.2, pan)


def window(air: tuple[float, float], notes: tuple[str, ...]) -> Layers:
    yield place(whoosh(air, 0.3), gain=0.7)
    yield from run(GLASS, notes, 0.06, 0.4, at=0.07, gain=0.35)


def panel(air: tuple[float, float], notes: tuple[str, ...]) -> Layers:
    yield place(whoosh(air, 0.24), gain=0.5)
    yield from run(MARIMBA, notes, 0.055, 0.16, at=0.02, gain=0.6)


def star(number: int) -> Layers:
    chord = STAR_CHORDS[number]
    yield place(thump(240, 131, 0.18), gain=0.5)
    yield place(burst(2500, 7000, 0.35), gain=0.12)
    yield from run(GLASS, chord, 0.022, 0.7, gain=0.4)
    yield place(strike(BELL, chord[-1], 1.1 + 0.2 * number), 0.04)
    yield from sparkle(4 + 3 * number, 0.3 + 0.15 * number, at=0.1)


def task_added() -> Layers:
    yield place(whoosh((2400, 800), 0.2, crest=0.6), gain=0.4)
    yield place(thump(250, 131, 0.14), 0.14, 0.5)
    yield from run(MARIMBA, ("E5", "A5"), 0.08, 0.35, at=0.14)
    yield place(strike(GLASS, "A6", 0.4), 0.22, 0.2)


def task_done() -> Layers:
    yield from run(BELL, ("G5", "C6", "D6"), 0.12, 0.6, gain=0.7)
    yield from run(STRING, ("C4", "G4", "C5", "E5"), 0.025, 1.3, at=0.34, gain=0.45)
    yield place(strike(BELL, "G6", 1.3), 0.36, 0.8)
    yield from sparkle(10, 0.7, at=0.42)


def coins() -> Layers:
    yield from debris(METAL, 1500, 22, 0.7, at=0, gain=0.6)
    yield from run(BELL, ("G6", "C7"), 0.085, 0.7, at=0.02, gain=0.45)
    yield place(strike(MARIMBA, "C5", 0.3), 0.1, 0.4)
    yield from sparkle(6, 0.5, at=0.3)


def sounds() -> Iterator[Sound]:
    yield effect("sfx_click", click, FAINT + 2, DRY)
    yield looping_effect("sfx_clock", clock, len(CLOCK_BEATS) * CLOCK_BEAT, FAINT - 7)
    yield effect("sfx_window_open", partial(window, (450, 2400), ("C5", "G5", "C6")), SOFT + 0.5)
    yield effect("sfx_window_close", partial(window, (2000, 400), ("G5", "C5")), SOFT - 1.5)
    yield effect("sfx_setuppanel_open", partial(panel, (400, 1500), ("G4", "C5", "D5", "G5")), SOFT + 0.5)
    yield effect("sfx_setuppanel_close", partial(panel, (1400, 380), ("E5", "D5", "C5", "G4")), SOFT - 0.5)
    for number in range(len(STAR_CHORDS)):
        yield effect(f"sfx_dialog_star{number}", partial(star, number), NORMAL - 1 + number / 2, HALL)
    yield effect("sfx_dailytask_add", task_added, SOFT)
    yield effect("sfx_dailytask_complete", task_done, NORMAL - 0.5, HALL)
    yield effect("sfx_coins_add", coins, NORMAL - 2.5)
