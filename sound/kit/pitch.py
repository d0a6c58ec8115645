"""Note names: a letter, an optional # or b, and an octave. C4 is middle C."""

import re

OCTAVE = 12
_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_PENTATONIC = "CDEGA"


def pitch_class(name: str) -> int:
    """Semitones above C, for a name without an octave."""
    return _LETTERS[name[0]] + name[1:].count("#") - name[1:].count("b")


def key_number(note: str) -> int:
    """The MIDI key of a note."""
    match = re.fullmatch(r"([A-G][#b]?)(\d)", note)
    if not match:
        raise ValueError(f"'{note}' is not a note")
    return pitch_class(match[1]) + OCTAVE * (int(match[2]) + 1)


def hertz(note: str) -> float:
    return 440 * 2 ** ((key_number(note) - key_number("A4")) / OCTAVE)


def pentatonic(first: str, count: int) -> list[str]:
    """Rising notes of the scale that agrees with every chord of the music that plays in levels."""
    start = int(first[1]) * len(_PENTATONIC) + _PENTATONIC.index(first[0])
    places = (divmod(step, len(_PENTATONIC)) for step in range(start, start + count))
    return [f"{_PENTATONIC[degree]}{octave}" for octave, degree in places]
