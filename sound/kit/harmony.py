"""Chord symbols as a lead sheet has them: C, Am7, Gsus4, F/A."""

import re
from dataclasses import dataclass

from sound.kit.pitch import OCTAVE, pitch_class

# Semitones above the root. The first three are what a figure calls 1, 3 and 5.
_QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus4": (0, 5, 7),
}
_SCALE_STEPS = 7


@dataclass(frozen=True)
class Chord:
    root: int
    intervals: tuple[int, ...]
    bass: int

    @staticmethod
    def parse(symbol: str) -> "Chord":
        match = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", symbol)
        if not match or match[2] not in _QUALITIES:
            raise ValueError(f"'{symbol}' is not a chord")
        return Chord(pitch_class(match[1]), _QUALITIES[match[2]], pitch_class(match[3] or match[1]))

    def bass_key(self, floor: int) -> int:
        return _at_or_above(floor, self.bass)

    def degree_key(self, degree: int, floor: int) -> int:
        """1, 3 or 5, or one of them octaves higher (8, 10, 12, 15...), over the first root from `floor` up."""
        octaves, step = divmod(degree - 1, _SCALE_STEPS)
        if step not in (0, 2, 4):
            raise ValueError(f"a chord has no degree {degree}")
        return _at_or_above(floor, self.root) + self.intervals[step // 2] + octaves * OCTAVE

    def close_keys(self, floor: int) -> list[int]:
        """Three notes within the octave from `floor` up, so that voices move little from chord to chord.

        A seventh chord leaves its root to the bass.
        """
        return sorted(_at_or_above(floor, self.root + interval) for interval in self.intervals[-3:])


def _at_or_above(floor: int, pitch: int) -> int:
    return floor + (pitch - floor) % OCTAVE
