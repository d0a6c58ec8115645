"""The guardians: huge, hollow and more grumpy than frightening."""

from collections.abc import Iterator
from functools import partial

from sound.kit.effect import HALL, LOUD, NORMAL, Layers, debris, effect, run, sparkle
from sound.kit.pitch import hertz, pentatonic
from sound.kit.sound import Sound
from sound.kit.studio import place
from sound.kit.voices import GLASS, STONE, burst, call, grind, strike, thump


def footfall(at: float, gain: float = 1) -> Layers:
    yield place(thump(170, 62, 0.35), at, 0.7 * gain)
    yield place(strike(STONE, "D3", 0.22), at, 0.6 * gain)
    yield place(burst(200, 2000, 0.2), at, 0.6 * gain)


def hurt(note: str) -> Layers:
    pitch = hertz(note)
    yield from footfall(0)
    yield place(call((1.1 * pitch, 1.35 * pitch, pitch, 0.75 * pitch), 0.36, mouth=6 * pitch, rasp=0.6), 0.05, 0.9)
    yield from debris(STONE, 4 * pitch, 5, 0.28, gain=0.25)


def falls() -> Layers:
    yield from footfall(0)
    yield place(call((120, 165, 140, 105, 75, 55), 1.5, mouth=620, rasp=0.9), 0.05)
    yield place(grind(70, 650, 1.9, grain=22), 0.5, 0.8)
    for at, gain in ((0.85, 0.5), (1.15, 0.7), (1.5, 1.1)):
        yield from footfall(at, gain)
    yield from debris(STONE, 240, 24, 1.5, at=0.8, gain=0.35)
    yield from run(GLASS, pentatonic("C5", 11), 0.06, 0.8, at=1.85, gain=0.22)
    yield from sparkle(7, 0.6, at=2.45, gain=0.12)


def gloats() -> Layers:
    yield from footfall(0)
    for index, pitch in enumerate((131, 123, 110, 98)):
        yield place(call((pitch, 1.15 * pitch, 0.85 * pitch), 0.22, mouth=640, rasp=0.5), 0.15 + 0.24 * index)
    yield place(call((87, 104, 82, 65), 0.65, mouth=540, rasp=0.8), 1.11)
    yield place(grind(60, 320, 1.5, grain=16), 0.1, 0.35)


def sounds() -> Iterator[Sound]:
    for number, note in enumerate(("G2", "A2", "C3"), start=1):
        yield effect(f"sfx_boss_punch_{number}", partial(hurt, note), NORMAL)
    yield effect("sfx_boss_destruct", falls, LOUD, HALL)
    yield effect("sfx_boss_win", gloats, LOUD - 1, HALL)
