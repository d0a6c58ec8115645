"""The crystal cave: A minor in a slow six-eight, counted in quavers, with drips and a long echo."""

from collections.abc import Iterator

from sound.kit import orchestra
from sound.kit.recording import MUSIC_LEVEL, music
from sound.kit.score import Piece, Player, Section
from sound.kit.sound import Sound

celesta = Player(orchestra.CELESTA, -1, 0.2)
pan_flute = Player(orchestra.PAN_FLUTE, -1, -0.15)
clarinet = Player(orchestra.CLARINET, -2, 0.1)
cello = Player(orchestra.CELLO, -7, 0.3)
drips = Player(orchestra.VIBRAPHONE, -11, 0.55, floor="A4")
kalimba = Player(orchestra.KALIMBA, -7, -0.45, floor="E3")
harp = Player(orchestra.HARP, -4, -0.35, floor="E2")
pad = Player(orchestra.WARM_PAD, -8, floor="G3")
choir = Player(orchestra.CHOIR, -10, 0.15, floor="A3")
bass = Player(orchestra.PLUCKED_BASS, -6, floor="A1")
percussion = Player(orchestra.PERCUSSION, -19, 0.3)

CHORDS = "Am | Fmaj7 | Am | D | Fmaj7 | C | Dm7 | Esus4 Em"
TUNE = """
    E5:1 A5 B5 E6:3 | C6:2 A5:1 E5:3 | E5:1 A5 B5 C6:2 B5:1 | A5:2 F#5:1 D5:2 r:1 |
    C5:1 F5 G5 C6:2 A5:1 | G5:2 E5:1 C5:3 | D5:1 F5 A5 C6:2 A5:1 | B5:5 r:1
"""
DEPTHS_CHORDS = "Fmaj7 | G | Em7 | Am | Bbmaj7 | Fmaj7 | Dm7 | Esus4 Em"
DEPTHS = """
    A4:3 C5:2 E5:1 | D5:4 B4:2 | G4:3 B4:2 D5:1 | C5:2 B4:1 A4:2 r:1 |
    F4:1 Bb4 C5 F5:3 | E5:3 C5:2 A4:1 | D5:2 C5:1 A4:2 F4:1 | A4:3 B4:2 r:1
"""

TRICKLE = "mp 1:1 5 8 10 8 5"
DRIPS = "r:6 | mp r:4 8:1 p 5 | r:6 | mp r:3 10:1.5 pp 10"
FOOTSTEPS = "mp tumba:2 p shaker:1 conga:2 shaker:1 | mp tumba:2 p shaker:1 conga bongo shaker"

SECTIONS = (
    Section("Am | Fmaj7", kalimba.plays(TRICKLE), pad.plays("mp X:6"), bass.plays("mp 0:6")),
    Section(
        CHORDS,
        celesta.plays(TUNE),
        kalimba.plays(TRICKLE),
        drips.plays(DRIPS),
        pad.plays("mp X:6"),
        bass.plays("mp 0:6"),
    ),
    Section(
        CHORDS,
        pan_flute.plays(TUNE, octave=-1),
        harp.plays(TRICKLE),
        drips.plays(DRIPS),
        pad.plays("mp X:6"),
        bass.plays("0:5 mp 0:1"),
        percussion.plays(FOOTSTEPS),
    ),
    Section(
        DEPTHS_CHORDS,
        clarinet.plays(DEPTHS),
        harp.plays("mp 1:.5 5 8 10 12:1 15 12 10"),
        choir.plays("mp X:6"),
        bass.plays("0:6"),
    ),
    Section(
        CHORDS,
        celesta.plays(TUNE),
        cello.plays("A3:3 C4 | A3:6 | C4:3 E4 | D4:3 A3 | A3:3 C4 | E4:3 G3 | F3:3 A3 | E3:5 r:1"),
        kalimba.plays(TRICKLE),
        choir.plays("p X:6"),
        bass.plays("0:3 mp 0:2 0:1"),
        percussion.plays(FOOTSTEPS),
    ),
    Section(
        DEPTHS_CHORDS,
        pan_flute.plays("mp " + DEPTHS),
        harp.plays("mp 1:2 5:1 10:3"),
        drips.plays(DRIPS),
        pad.plays("mp X:6"),
        bass.plays("mp 0:6"),
    ),
)

PIECE = Piece(tempo=144, metre=6, hall=3.4, sections=SECTIONS)


def sounds() -> Iterator[Sound]:
    yield music("mfx_level_cave", PIECE, MUSIC_LEVEL - 1.5)
