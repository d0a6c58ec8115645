"""Plays one player's notes as a person would, and writes them down as a MIDI file."""

import struct
from collections.abc import Iterator

import numpy as np

from sound.kit.orchestra import Instrument
from sound.kit.score import Note, Piece
from sound.kit.studio import chance

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
EXPRESSION = 11
DRUM_CHANNEL = 9
END_OF_TRACK = b"\xff\x2f\x00"
# At MIDI's default tempo this makes a tick one millisecond.
TICKS_PER_BEAT = 500

TIMING_SPREAD = 0.005
VELOCITY_SPREAD = 3
PHRASE_BARS = 4
PHRASE_SWELL = 8
DOWNBEAT, OFFBEAT = 4, -4
# The expression of a sung note from its start to its end, and the shortest note that gets all of it.
BREATH = (108, 116, 122, 122, 116, 106, 94)
LONG_NOTE = 0.7
RELEASE = 3

Event = tuple[float, bytes]


def midi_file(piece: Piece, instrument: Instrument, notes: list[Note]) -> bytes:
    channel = DRUM_CHANNEL if instrument.drums else 0
    events = [(0.0, bytes([PROGRAM, instrument.program])), *_perform(piece, instrument, notes)]
    events.append((piece.duration() + RELEASE, bytes([CONTROL, EXPRESSION, 0])))

    track, previous = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(1000 * seconds)
        track += _variable_length(tick - previous) + bytes([message[0] | channel]) + message[1:]
        previous = tick
    track += _variable_length(0) + END_OF_TRACK
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def _perform(piece: Piece, instrument: Instrument, notes: list[Note]) -> Iterator[Event]:
    random = chance(piece.tempo, instrument.program)
    next_strike: dict[int, float] = {}
    # Backwards, since a note must end before its key is struck again.
    for note in sorted(notes, key=lambda note: note.start, reverse=True):
        start = max(0.0, piece.seconds(note.start) + random.normal(0, TIMING_SPREAD))
        end = min(piece.seconds(note.start + note.length), next_strike.get(note.key, np.inf) - 0.002)
        next_strike[note.key] = start
        if end <= start:
            continue
        velocity = note.velocity + _stress(note, piece.metre) + random.normal(0, VELOCITY_SPREAD)
        yield start, bytes([NOTE_ON, note.key, int(np.clip(velocity, 1, 127))])
        yield end, bytes([NOTE_OFF, note.key, 0])
        if instrument.sings:
            yield from _breathe(start, end)


def _stress(note: Note, metre: int) -> float:
    """Phrases rise to their middle; first beats lean, and notes between beats give way."""
    phrase = PHRASE_BARS * metre
    swell = PHRASE_SWELL * np.sin(np.pi * float(note.start % phrase) / phrase)
    if note.start % metre == 0:
        return swell + DOWNBEAT
    return swell + (OFFBEAT if note.start % 1 else 0)


def _breathe(start: float, end: float) -> Iterator[Event]:
    steps = 32 if end - start >= LONG_NOTE else 1
    for share in np.arange(steps) / steps:
        level = np.interp(share, np.linspace(0, 1, len(BREATH)), BREATH)
        yield start + share * (end - start), bytes([CONTROL, EXPRESSION, round(level)])


def _variable_length(number: int) -> bytes:
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))
