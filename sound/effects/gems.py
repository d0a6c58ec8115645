"""Gems that move, land and match. These are heard more than anything else, so they are the gentlest."""

from collections.abc import Iterator
from functools import partial

from sound.kit.effect import DRY, FAINT, HALL, NORMAL, SOFT, Layers, debris, effect, run, sparkle
from sound.kit.pitch import hertz, pentatonic
from sound.kit.sound import Sound
from sound.kit.studio import place
from sound.kit.voices import BELL, GLASS, ICE, MARIMBA, STONE, WOOD, bubble, burst, grind, strike, thump, whoosh

CASCADE_STEPS = 7


def swap() -> Layers:
    yield place(whoosh((600, 2200), 0.17), gain=0.8, pan=-0.15)
    yield place(bubble(hertz("G4"), 0.1, rise=1.5), 0.02, 0.4, 0.15)


def swap_refused() -> Layers:
    yield from swap()
    yield place(whoosh((1800, 500), 0.19), 0.2, 0.7, 0.15)
    yield from run(MARIMBA, ("E4", "C4"), 0.11, 0.25, at=0.19, gain=0.7)


def stone_slide() -> Layers:
    yield place(grind(160, 1300, 0.22, grain=60))
    yield place(strike(STONE, "A3", 0.13), 0.16, 0.6)


def stone_refused() -> Layers:
    yield from stone_slide()
    yield place(grind(130, 950, 0.24, grain=50), 0.22, 0.9)
    yield place(strike(STONE, "E3", 0.16), 0.4, 0.7)


def platform() -> Layers:
    yield place(grind(90, 650, 0.5))
    for tooth in range(5):
        yield place(strike(WOOD, 480 + 35 * tooth, 0.05), 0.02 + 0.075 * tooth, 0.3, 0.12 * tooth - 0.24)
    yield place(thump(190, 98, 0.2), 0.42, 0.6)


def drop(note: str) -> Layers:
    yield place(strike(MARIMBA, note, 0.13))
    yield place(strike(GLASS, 2 * hertz(note), 0.11), 0.004, 0.3, 0.2)
    yield place(thump(260, 150, 0.05), gain=0.3)


def match(step: int) -> Layers:
    """A pop and a glass figure, one note of the scale higher and a little richer with each step of a cascade."""
    notes = pentatonic("C5", CASCADE_STEPS + 5)[step:]
    yield place(bubble(hertz(notes[0]) / 2, 0.07, rise=2), gain=0.7)
    yield place(burst(1800, 6000, 0.06), gain=0.15)
    yield place(strike(MARIMBA, notes[0], 0.35), gain=0.8)
    yield from run(GLASS, (notes[0], notes[3], notes[5]), 0.04, 0.42 + 0.07 * step, gain=0.55)
    yield from debris(ICE, 2600, 4, 0.16, gain=0.1)
    if step >= 2:
        yield place(strike(BELL, hertz(notes[0]) / 2, 0.8), gain=0.06 * step)
        yield from sparkle(step + 1, 0.07 * step, at=0.12, gain=0.16)


def special_made() -> Layers:
    yield place(whoosh((700, 4500), 0.24, crest=0.7), gain=0.35)
    yield from run(GLASS, ("G5", "C6", "D6", "G6"), 0.045, 0.5, gain=0.6)
    yield place(strike(BELL, "C6", 0.8), 0.18, 0.6)
    yield from sparkle(5, 0.3, at=0.2)


def shuffle() -> Layers:
    notes = pentatonic("G4", 9)
    yield place(whoosh((400, 2000, 800), 0.55), gain=0.7, pan=-0.5)
    yield place(whoosh((700, 2800, 500), 0.6), 0.3, 0.7, 0.5)
    yield from run(MARIMBA, notes + notes[-2:2:-1], 0.052, 0.25, gain=0.45)
    yield from debris(ICE, 1500, 16, 0.8, gain=0.2)


def goal_reached() -> Layers:
    yield from run(BELL, ("G5", "C6", "E6"), 0.08, 0.7)
    yield place(strike(MARIMBA, "C5", 0.4), 0.16, 0.7)
    yield from sparkle(4, 0.25, at=0.2)


def sounds() -> Iterator[Sound]:
    yield effect("sfx_swap_short", swap, FAINT + 1, DRY)
    yield effect("sfx_swap_long", swap_refused, SOFT - 1, DRY)
    yield effect("sfx_stone_short", stone_slide, SOFT - 2, DRY)
    yield effect("sfx_stone_long", stone_refused, SOFT - 2, DRY)
    yield effect("sfx_platform", platform, SOFT - 1)
    for step, note in enumerate(pentatonic("G4", CASCADE_STEPS)):
        yield effect(f"sfx_drop_{step + 1}", partial(drop, note), FAINT + 2, DRY)
        yield effect(f"sfx_combo_destruct_{step + 1}", partial(match, step), NORMAL)
    yield effect("sfx_create_booster", special_made, NORMAL, HALL)
    yield effect("sfx_shuffle", shuffle, NORMAL - 1.5)
    yield effect("sfx_task_complete", goal_reached)
