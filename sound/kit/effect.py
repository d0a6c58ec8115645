"""Turns a recipe, a function that yields stereo layers, into a finished effect; and gestures that recipes share."""

from collections.abc import Callable, Iterator, Sequence
from pathlib import Path

import numpy as np

from sound.kit import studio
from sound.kit.pitch import pentatonic
from sound.kit.sound import Sound
from sound.kit.studio import chance, place
from sound.kit.voices import GLASS, Material, bubble, strike

Layers = Iterator[np.ndarray]
Recipe = Callable[[], Layers]

# Decibels in the loudest fifth of a second. The more often an effect is heard, the softer it is.
FAINT, SOFT, NORMAL, LOUD = -26, -22, -19, -16
WINDOW = 0.2

# Seconds of reverberation, and its strength.
DRY, ROOM, HALL = (0.25, 0.1), (0.6, 0.2), (1.4, 0.3)

QUALITY = 3


def effect(name: str, recipe: Recipe, level: float = NORMAL, space: tuple[float, float] = ROOM) -> Sound:
    def render(path: Path) -> None:
        sound = studio.trimmed(_produce(recipe, space))
        studio.write_wave(path, studio.levelled(sound, level, WINDOW))

    return Sound(name, render, QUALITY)


def looping_effect(name: str, recipe: Recipe, seconds: float, level: float) -> Sound:
    def render(path: Path) -> None:
        sound = studio.sealed(studio.fold(_produce(recipe, ROOM), studio.frames(seconds)))
        studio.write_wave(path, studio.levelled(sound, level, WINDOW))

    return Sound(name, render, QUALITY)


def _produce(recipe: Recipe, space: tuple[float, float]) -> np.ndarray:
    dry = studio.mix(recipe())
    seconds, wet = space
    return studio.softened(studio.mix([dry, wet * studio.echo(dry, seconds)]))


def run(material: Material, notes: Sequence[str], step: float, ring: float, at: float = 0, gain: float = 1) -> Layers:
    """Notes one after another, crossing from left to right."""
    for index, (note, pan) in enumerate(zip(notes, np.linspace(-0.35, 0.35, len(notes)))):
        yield place(strike(material, note, ring), at + index * step, gain, pan)


def sparkle(count: int, seconds: float, at: float = 0, gain: float = 0.25) -> Layers:
    """A thinning shower of high notes."""
    notes = pentatonic("G6", 7)
    for start, strength, pan, pick in _scatter(count, seconds, "sparkle"):
        yield place(strike(GLASS, notes[int(pick * len(notes))], 0.3), at + start, gain * strength, pan)


def debris(material: Material, pitch: float, count: int, seconds: float, at: float = 0.02, gain: float = 0.4) -> Layers:
    """Pieces that fall, each within an octave and a half above `pitch`."""
    for start, strength, pan, pick in _scatter(count, seconds, pitch):
        yield place(strike(material, pitch * 2.8**pick, 0.11 - 0.06 * pick), at + start, gain * strength, pan)


def bubbles(pitch: float, count: int, seconds: float, at: float = 0, gain: float = 0.6) -> Layers:
    for start, strength, pan, pick in _scatter(count, seconds, pitch):
        yield place(bubble(pitch * 2.5**pick, 0.12 - 0.06 * pick), at + start, gain * strength, pan)


def _scatter(count: int, seconds: float, seed: object) -> Iterator[tuple[float, float, float, float]]:
    """Start, strength, pan and a number below 1, for events that grow rarer and weaker."""
    random = chance(count, seconds, seed)
    for index in range(count):
        progress = (index + 0.7 * random.random()) / count
        yield seconds * progress**1.4, 1 - 0.75 * progress, random.uniform(-0.6, 0.6), random.random()
