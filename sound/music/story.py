"""The story pictures, in G major: the happy island, the giant's shadow in the minor, and the Lumi setting out."""

from collections.abc import Iterator

from sound.kit import orchestra
from sound.kit.recording import music
from sound.kit.score import Piece, Player, Section
from sound.kit.sound import Sound

music_box = Player(orchestra.MUSIC_BOX, -3, 0.2)
flute = Player(orchestra.FLUTE, -4, -0.1)
violins = Player(orchestra.VIOLINS, 0, -0.25)
horns = Player(orchestra.HORNS, -1, 0.2)
cello = Player(orchestra.CELLO, -6, 0.35)
harp = Player(orchestra.HARP, -4, -0.4, floor="E2")
strings = Player(orchestra.SOFT_STRINGS, -8, floor="F#3")
choir = Player(orchestra.CHOIR, -10, 0.1, floor="B3")
bass = Player(orchestra.BOWED_BASS, -9, 0.1, floor="A1")
timpani = Player(orchestra.TIMPANI, -10, floor="E2")

OPENING_CHORDS = "G | D/F# | Em | Bm | C | G/B |"
OPENING = "D5:1 G5 A5 D6 | A5:3 F#5:1 | G5:1 B5 A5 G5 | F#5:2 D5 | E5:1 G5 C6:1.5 B5:.5 | B5:1 G5 D5:2 |"
HOMECOMING = OPENING + " C5:1 E5 A5 F#5 | G5:3 r:1"

ISLAND = Section(
    OPENING_CHORDS + " Am7 | Dsus4 D",
    music_box.plays(OPENING + " C5:1 E5 A5:1.5 G5:.5 | G5:2 F#5"),
    flute.plays("r:4 | r | r | r:2 mp B4 | C5:2 E5 | D5:2 B4 | A4:2 C5 | D5:3 r:1"),
    harp.plays("mp 1:.5 5 8 10 12 10 8 5"),
    strings.plays("p X:4"),
    bass.plays("p 0:4"),
)
GIANT = Section(
    "Em | C | Am | B7 | Em | Cmaj7 | Am7 | Dsus4 D",
    horns.plays("""
        B3:1 E4 F#4 B4 | G4:3 E4:1 | A3:1 C4 E4 A4 | F#4:2 D#4:1.5 r:.5 |
        B3:1 E4 F#4 G4 | f B4:2 G4:1 E4 | C5:1.5 B4:.5 A4:1 E4 | mf G4:2 F#4:1 A4
    """),
    choir.plays("mp X:4"),
    harp.plays("mp 1:1 5 8 5"),
    bass.plays("mf 0:4"),
    timpani.plays("mp 1:3.5 p 1:.5 | mp 1:4"),
)
SETTING_OUT = Section(
    OPENING_CHORDS + " Am7 D7 | G",
    violins.plays(HOMECOMING),
    flute.plays("mp " + HOMECOMING),
    cello.plays("B3:4 | A3:1 D4 F#4 D4 | E4:2 B3 | D4:1 B3 F#3 B3 | G3:2 E4 | D4:2 G3:1 B3 | A3:2 C4 | B3:3 r:1"),
    harp.plays("mf 1:1/3 5 8 10 12 15 12 10 8 10 8 5"),
    strings.plays("mp X:4"),
    bass.plays("mp 0:4"),
)
AFTERGLOW = Section(
    "Cmaj7 | Dsus4 D",
    music_box.plays("p G5:1 C6 D6 G6 | ~:2 r"),
    harp.plays("p 1:.5 5 8 10 12:1 8"),
    strings.plays("p X:4"),
    bass.plays("pp 0:4"),
)

PIECE = Piece(tempo=76, metre=4, hall=2.6, sections=(ISLAND, GIANT, SETTING_OUT, AFTERGLOW))


def sounds() -> Iterator[Sound]:
    yield music("mfx_story", PIECE)
