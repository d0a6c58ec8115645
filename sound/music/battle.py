"""A guardian's level: D minor over drums, brave and not grim, with a middle that turns to the major."""

from collections.abc import Iterator

from sound.kit import orchestra
from sound.kit.recording import MUSIC_LEVEL, music
from sound.kit.score import Piece, Player, Section
from sound.kit.sound import Sound

horns = Player(orchestra.HORNS, 0, 0.2)
violins = Player(orchestra.VIOLINS, 0, -0.25)
flute = Player(orchestra.FLUTE, -4, -0.1)
bassoon = Player(orchestra.BASSOON, -3, 0.15)
trombones = Player(orchestra.TROMBONES, -8, 0.35, floor="D3")
strings = Player(orchestra.STRINGS, -5, -0.35, floor="A2")
marimba = Player(orchestra.MARIMBA, -7, 0.45, floor="F3")
harp = Player(orchestra.HARP, -6, -0.45, floor="F2")
choir = Player(orchestra.CHOIR, -9, floor="A3")
bass = Player(orchestra.PLUCKED_BASS, -4, floor="A1")
timpani = Player(orchestra.TIMPANI, -8, -0.1, floor="F2")
taiko = Player(orchestra.TAIKO, -7, 0.1)
percussion = Player(orchestra.PERCUSSION, -16, 0.25)

CHORDS = "Dm | Dm | Bb | C | Dm | F | Gm | Asus4 Am"
TUNE = """
    A3:.5 D4 E4:1 A4:2 | G4:.5 F4 E4 F4 D4:2 | F4:.5 Bb4 A4 G4 F4:1 D4 | E4:1.5 C4:.5 G4:1.5 r:.5 |
    A3:.5 D4 E4:1 A4:2 | C5:1.5 A4:.5 F4:1 A4 | Bb4:1 A4:.5 G4 D4:1 G4 | A4:3 r:1
"""
HOPE_CHORDS = "Bb | F | C | Dm | Bb | F/A | Gm7 | Asus4 Am"
HOPE = """
    F5:1.5 D5:.5 F5:1 Bb5 | A5:3 F5:1 | G5:1.5 E5:.5 C5:1 E5 | F5:1 E5 D5:1.5 r:.5 |
    F5:.5 Bb5 C6:1 D6:2 | C6:1.5 A5:.5 F5:2 | G5:1 Bb5 A5 G5 | E5:2 A5:1 r
"""

# Quavers in groups of three, three and two drive the whole piece.
DRIVE = "mf >1+8:.35 r:.15 1:.35 r:.15 5:.35 r:.15 >1+8:.35 r:.15 1:.35 r:.15 5:.35 r:.15 >8:.35 r:.15 5:.35 r:.15"
PATTER = "mp >8:.5 1 5 >8 1 5 >10 8"
STRIDE = "0:1.5 0 0:1"
STABS = "X:.5 r:1 X:.5 r:2"
WAR_DRUM = "f C3:1.5 mf C3 G3:1 | f C3:1.5 mf C3 G3:.5 mp G3"
MARCH = "mp tambourine:.5 shaker shaker tambourine shaker shaker snare p snare:.25 snare"

SECTIONS = (
    Section(
        "Dm | Dm | Bb | C",
        strings.plays(DRIVE),
        bass.plays(STRIDE),
        taiko.plays(WAR_DRUM),
        timpani.plays("f 1:4 | r | mf 1 | r:3 p 1:.25 1 mp 1 mf 1"),
    ),
    Section(CHORDS, horns.plays(TUNE), strings.plays(DRIVE), bass.plays(STRIDE), taiko.plays(WAR_DRUM)),
    Section(
        CHORDS,
        violins.plays(TUNE, octave=1),
        trombones.plays(STABS),
        marimba.plays(PATTER),
        bass.plays(STRIDE),
        taiko.plays(WAR_DRUM),
        percussion.plays(MARCH),
    ),
    Section(
        HOPE_CHORDS,
        flute.plays(HOPE),
        horns.plays("mp " + HOPE, octave=-1),
        harp.plays("1:.5 5 8 10 12 10 8 5"),
        choir.plays("mp X:4"),
        bass.plays("0:3 0:1"),
        timpani.plays("mp 1:4"),
    ),
    Section(
        "Dm | Bb | Dm | C | Dm | Bb | Gm | Asus4",
        bassoon.plays("""
            A2:.5 D3 E3 r A3:1 r | F3:.5 r D3 r Bb2:1 r | A2:.5 D3 E3 r A3:1 F3 | G3:.5 r E3 r C3:1 r |
            r:4 | r | G3:1 Bb3 D4 Bb3 | A3:3 r:1
        """),
        flute.plays("r:4 | r | r | r | mp A4:.5 D5 E5 r A5:1 r | F5:.5 r D5 r Bb5:1 r | G5:2 D5 | mf E5:3 r:1"),
        marimba.plays(PATTER),
        bass.plays("mp " + STRIDE),
        percussion.plays("mp tumba:.5 shaker conga tumba shaker conga bongo conga"),
    ),
    Section(
        CHORDS,
        horns.plays("f " + TUNE),
        flute.plays(TUNE, octave=1),
        strings.plays(DRIVE),
        choir.plays("mp X:4"),
        bass.plays(STRIDE),
        taiko.plays(WAR_DRUM),
        percussion.plays(MARCH),
    ),
    Section(
        HOPE_CHORDS,
        violins.plays(HOPE),
        horns.plays("D4:4 | C4:2 F4 | E4:2 G4 | A4:2 F4 | F4:4 | A4:2 C5 | Bb4:2 D4 | D4:2 C4:1 r"),
        trombones.plays("mp " + STABS),
        strings.plays(DRIVE),
        bass.plays(STRIDE),
        timpani.plays("mf 1:3 mp 1:1"),
        percussion.plays(MARCH),
    ),
)

PIECE = Piece(tempo=128, metre=4, hall=1.8, sections=SECTIONS)


def sounds() -> Iterator[Sound]:
    yield music("mfx_level_battle", PIECE, MUSIC_LEVEL - 0.5)
