"""The notation that the music is written in.

A piece is a row of sections. A section has chords, which share their bar equally, and a line for each player:

    chords   C | Am7 | F G | C
    a tune   mf G4:.5 C5 D5:1 G5:2 | ~:1 r E5 C5
    a figure p 0:1 5 8 10

    G4 Bb3   a note (C4 is middle C)       :1.5     its length in beats, kept until the next is given
    r        a rest                        ~        holds the note before it for longer
    |        a bar line, which is checked  >        before a note: an accent
    pp to ff a dynamic                     +        joins notes that sound together
    0        the chord's bass note         1 3 5 8  its root, third, fifth, octave, and so on to 10, 12, 15
    X        the whole chord               shaker   a drum, for the percussion

A line that is shorter than its section repeats. Notes taken from the chord change when the chord does.
"""

from collections.abc import Iterator
from dataclasses import dataclass, replace
from fractions import Fraction

from sound.kit.harmony import Chord
from sound.kit.orchestra import DRUMS, Instrument
from sound.kit.pitch import OCTAVE, key_number

DYNAMICS = {"pp": 48, "p": 60, "mp": 72, "mf": 84, "f": 96, "ff": 108}
ACCENT = 14


@dataclass(frozen=True)
class Player:
    """An instrument's seat in one piece.

    `level` is its loudest passage in decibels against the other players; `floor` is the lowest root or bass
    note that it takes from a chord.
    """

    instrument: Instrument
    level: float
    pan: float = 0
    floor: str = "C3"

    def plays(self, text: str, octave: int = 0) -> "Line":
        return Line(self, text, octave)


@dataclass(frozen=True)
class Line:
    player: Player
    text: str
    octave: int


@dataclass(frozen=True)
class Note:
    """Times are in beats."""

    player: Player
    key: int
    start: Fraction
    length: Fraction
    velocity: int


@dataclass(frozen=True)
class _Mark:
    symbol: str
    start: Fraction
    end: Fraction
    velocity: int


@dataclass(frozen=True)
class _Span:
    chord: Chord
    start: Fraction
    end: Fraction


class Section:
    def __init__(self, chords: str, *lines: Line):
        self.bars = [bar.split() for bar in chords.split("|")]
        self.lines = lines

    def notes(self, metre: int) -> Iterator[Note]:
        spans = list(self._spans(metre))
        for line in self.lines:
            for mark in _repeated(line.text, metre, len(self.bars)):
                yield from _voice(line, mark, spans)

    def _spans(self, metre: int) -> Iterator[_Span]:
        for number, bar in enumerate(self.bars):
            share = Fraction(metre, len(bar))
            for index, symbol in enumerate(bar):
                start = number * metre + index * share
                yield _Span(Chord.parse(symbol), start, start + share)


@dataclass(frozen=True)
class Piece:
    """`tempo` is in beats a minute, `metre` in beats a bar, and `hall` in seconds of reverberation."""

    tempo: float
    metre: int
    hall: float
    sections: tuple[Section, ...]

    def seconds(self, beats: Fraction | int) -> float:
        return float(beats) * 60 / self.tempo

    def duration(self) -> float:
        return self.seconds(self.metre * sum(len(section.bars) for section in self.sections))

    def notes(self) -> Iterator[Note]:
        offset = 0
        for section in self.sections:
            for note in section.notes(self.metre):
                yield replace(note, start=note.start + offset)
            offset += self.metre * len(section.bars)


def _parse(text: str, metre: int) -> list[_Mark]:
    marks: list[_Mark] = []
    now, length, velocity = Fraction(0), Fraction(1), DYNAMICS["mf"]
    for number, bar in enumerate(text.split("|"), start=1):
        for word in bar.split():
            if word in DYNAMICS:
                velocity = DYNAMICS[word]
                continue
            symbol, _, beats = word.partition(":")
            length = Fraction(beats) if beats else length
            if symbol == "~":
                marks[-1] = replace(marks[-1], end=now + length)
            else:
                marks.append(_Mark(symbol.lstrip(">"), now, now + length, velocity + ACCENT * symbol.count(">")))
            now += length
        if now != number * metre:
            raise ValueError(f"the bar '{bar.strip()}' does not have {metre} beats")
    return [mark for mark in marks if mark.symbol != "r"]


def _repeated(text: str, metre: int, bars: int) -> Iterator[_Mark]:
    own_bars = text.count("|") + 1
    if bars % own_bars:
        raise ValueError(f"the {own_bars} bars of '{text}' do not fill a section of {bars}")
    marks = _parse(text, metre)
    for offset in range(0, bars * metre, own_bars * metre):
        for mark in marks:
            yield replace(mark, start=mark.start + offset, end=mark.end + offset)


def _voice(line: Line, mark: _Mark, spans: list[_Span]) -> Iterator[Note]:
    player = line.player
    under = [span for span in spans if span.start < mark.end and mark.start < span.end]
    for symbol in mark.symbol.split("+"):
        if symbol == "X" or symbol.isdigit():
            for span in under:
                start = max(mark.start, span.start)
                end = span.end if player.instrument.rings else min(mark.end, span.end)
                for key in _chord_keys(symbol, span.chord, key_number(player.floor)):
                    yield Note(player, key + OCTAVE * line.octave, start, end - start, mark.velocity)
        else:
            key = DRUMS.get(symbol) or key_number(symbol) + OCTAVE * line.octave
            yield Note(player, key, mark.start, mark.end - mark.start, mark.velocity)


def _chord_keys(symbol: str, chord: Chord, floor: int) -> list[int]:
    if symbol == "X":
        return chord.close_keys(floor)
    return [chord.bass_key(floor) if symbol == "0" else chord.degree_key(int(symbol), floor)]
