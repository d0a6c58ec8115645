"""The title screen and the maps: a waltz in F major.

Its first four notes are the Lumora motif (the fifth below, the key note, the second, the fifth above), with
which every other piece begins its tune as well.
"""

from collections.abc import Iterator

from sound.kit import orchestra
from sound.kit.recording import music
from sound.kit.score import Piece, Player, Section
from sound.kit.sound import Sound

flute = Player(orchestra.FLUTE, -1, -0.1)
oboe = Player(orchestra.OBOE, -2, 0.15)
violins = Player(orchestra.VIOLINS, 0, -0.25)
celesta = Player(orchestra.CELESTA, -4, 0.3, floor="C5")
horns = Player(orchestra.HORNS, -6, 0.3)
cello = Player(orchestra.CELLO, -7, 0.35)
harp = Player(orchestra.HARP, -4, -0.4, floor="F2")
pizzicato = Player(orchestra.PIZZICATO, -10, 0.4, floor="A3")
strings = Player(orchestra.SOFT_STRINGS, -9, floor="G3")
bass = Player(orchestra.PLUCKED_BASS, -6, floor="A1")
percussion = Player(orchestra.PERCUSSION, -25, 0.5)

CHORDS = "F | Am | Bb | F/A | Gm7 | Dm | Bb | C | F | Am | Bb | Dm | Gm7 | C7 | F | F"
TUNE = """
    C5:1 F5 G5 | C6:2 A5:1 | G5:1.5 F5:.5 D5:1 | C5:3 | Bb4:1 D5 F5 | A5:2 F5:1 | G5:1.5 F5:.5 D5:1 | E5:2 r:1 |
    C5:1 F5 G5 | C6:2 A5:1 | D6:1.5 C6:.5 Bb5:1 | A5:2 F5:1 | G5:1 Bb5 D5 | E5:1.5 F5:.5 G5:1 | F5:3 | ~:1 r:2
"""
COUNTER_TUNE = """
    A3:3 | C4:2 E4:1 | D4:2 Bb3:1 | A3:1 C4 F4 | D4:3 | F4:2 D4:1 | Bb3:2 D4:1 | C4:1 Bb3 G3 |
    A3:3 | E4:2 C4:1 | F4:3 | D4:2 A3:1 | Bb3:3 | G3:2 Bb3:1 | A3:1 C4 G3 | A3:2 r:1
"""
RIPPLE = "1:.5 5 8 10 12 10"

DAWN = Section(
    "F | Bbmaj7 | F | Csus4",
    celesta.plays("mp C5:1 F5 G5 | C6:3 | p C6:1 F6 G6 | C7:3"),
    harp.plays("mp " + RIPPLE),
    strings.plays("p X:3"),
    bass.plays("p 0:3"),
)
THEME = Section(
    CHORDS,
    flute.plays(TUNE),
    harp.plays("mp " + RIPPLE),
    strings.plays("p X:3"),
    bass.plays("mp 0:3"),
    celesta.plays("r:3 | r | r | p r:1 5:.5 8 10:1"),
)
THE_ROAD = Section(
    "Dm | Am | Bb | F | Gm7 | Am | Bb | C | Dm | Am | Bb | F/A | Eb | Bb/D | Csus4 | C7",
    oboe.plays("""
        A4:1.5 D5:.5 E5 F5 | E5:2 C5:1 | D5:1.5 F5:.5 G5 F5 | C5:2 A4:1 |
        Bb4:1 D5 G5 | E5:1.5 D5:.5 C5:1 | D5:1 F5 Bb5 | G5:2.5 r:.5 |
        A5:1.5 G5:.5 F5 D5 | E5:2 A5:1 | F5:1.5 G5:.5 F5 D5 | C5:2.5 r:.5 |
        Bb4:1 Eb5 F5 | f Bb5:2 F5:1 | G5:3 | ~:1 mf E5 r
    """),
    cello.plays("""
        r:3 | r | r | r | r | r | r | mp r:1 C4 E4 |
        mf F4:3 | C4:3 | D4:2 Bb3:1 | A3:1 C4 F4 | G4:3 | F4:2 D4:1 | C4:3 | Bb3:2 G3:1
    """),
    pizzicato.plays("mp r:1 X p X"),
    harp.plays("mp 1:1/3 5 10 r:2"),
    bass.plays("mf 0:2 r:1"),
    percussion.plays("mp triangle:3 | r | r | r"),
)
FULL_THEME = Section(
    CHORDS,
    violins.plays(TUNE),
    celesta.plays("p " + TUNE, octave=1),
    horns.plays(COUNTER_TUNE),
    harp.plays("mf " + RIPPLE),
    pizzicato.plays("p r:1 X X"),
    strings.plays("mp X:3"),
    bass.plays("mf 0:3 | 0:2 mp 0:1"),
    percussion.plays("mp triangle:1 shaker shaker | r shaker shaker | r shaker shaker | r shaker shaker:.5 shaker"),
)
LULLABY = Section(
    "Dm | Bbmaj7 | F/A | C | Dm | Bbmaj7 | Gm7 | Csus4",
    celesta.plays("mf A4:1 D5 E5 | A5:3 | r:1 F5 A5 | G5:3 | A5:1 D6 E6 | F6:2 D6:1 | Bb5:1 A5 F5 | G5:3"),
    cello.plays("mp F3:3 | ~:2 D3:1 | C3:2 F3:1 | E3:3 | F3:2 A3:1 | D4:3 | Bb3:3 | C4:2 r:1"),
    harp.plays("p 1:1 8 12"),
    strings.plays("pp X:3"),
    bass.plays("p 0:3"),
)

PIECE = Piece(tempo=112, metre=3, hall=2.2, sections=(DAWN, THEME, THE_ROAD, FULL_THEME, LULLABY))


def sounds() -> Iterator[Sound]:
    yield music("mfx_menu", PIECE)
