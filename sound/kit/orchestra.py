"""The instruments of the General MIDI sound font that the scores use."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Instrument:
    """`program` counts from 0, and `echo` is how much of the sound goes into the hall.

    One that `rings` lets a figure's notes sound until the chord changes; one that `sings` swells on long notes.
    """

    program: int
    echo: float = 1
    rings: bool = False
    sings: bool = False
    drums: bool = False


CELESTA = Instrument(8, rings=True)
GLOCKENSPIEL = Instrument(9, rings=True)
MUSIC_BOX = Instrument(10, rings=True)
VIBRAPHONE = Instrument(11, rings=True)
MARIMBA = Instrument(12, echo=0.7)
GUITAR = Instrument(24, echo=0.6, rings=True)
HARP = Instrument(46, rings=True)
KALIMBA = Instrument(108)

PLUCKED_BASS = Instrument(32, echo=0.2)
BOWED_BASS = Instrument(43, echo=0.4)
CELLO = Instrument(42, sings=True)
PIZZICATO = Instrument(45, echo=0.8)
STRINGS = Instrument(48, echo=0.8)
VIOLINS = Instrument(48, sings=True)
SOFT_STRINGS = Instrument(49)
CHOIR = Instrument(52)
WARM_PAD = Instrument(89)

TROMBONES = Instrument(57, echo=0.8)
HORNS = Instrument(60, sings=True)
OBOE = Instrument(68, sings=True)
BASSOON = Instrument(70, echo=0.7, sings=True)
CLARINET = Instrument(71, sings=True)
FLUTE = Instrument(73, sings=True)
PAN_FLUTE = Instrument(75, sings=True)

TIMPANI = Instrument(47, echo=0.7)
TAIKO = Instrument(116, echo=0.5)
PERCUSSION = Instrument(48, echo=0.5, drums=True)

DRUMS = {"snare": 38, "tambourine": 54, "cymbal": 57, "bongo": 61, "conga": 63, "tumba": 64, "triangle": 81, "shaker": 82}
