"""Ordinary levels: an easy walk in C major. It stays below the gems' register and leaves room to think."""

from collections.abc import Iterator

from sound.kit import orchestra
from sound.kit.recording import MUSIC_LEVEL, music
from sound.kit.score import Piece, Player, Section
from sound.kit.sound import Sound

vibraphone = Player(orchestra.VIBRAPHONE, -1, 0.15)
flute = Player(orchestra.FLUTE, -2, -0.15)
clarinet = Player(orchestra.CLARINET, -2, 0.1)
bassoon = Player(orchestra.BASSOON, -8, 0.3)
celesta = Player(orchestra.CELESTA, -6, 0.35, floor="C5")
marimba = Player(orchestra.MARIMBA, -8, 0.4, floor="G3")
guitar = Player(orchestra.GUITAR, -5, -0.4, floor="E2")
harp = Player(orchestra.HARP, -4, -0.35, floor="F2")
pizzicato = Player(orchestra.PIZZICATO, -10, -0.3, floor="G3")
strings = Player(orchestra.SOFT_STRINGS, -10, floor="G3")
bass = Player(orchestra.PLUCKED_BASS, -5, floor="A1")
percussion = Player(orchestra.PERCUSSION, -19, 0.3)

OPENING = "G4:.5 C5 D5:1 G5:1.5 E5:.5 | D5:.5 E5 D5 B4 G4:2 | A4:.5 C5 E5:1 A5:1.5 G5:.5 |"
QUESTION_CHORDS = "C | Em7 | Fmaj7 | C/E | Dm7 | Am7 | F | Gsus4 G"
QUESTION = f"""
    {OPENING} E5:3 r:1 |
    F5:.5 E5 D5:1 A4:1.5 C5:.5 | E5:.5 D5 C5:1 G4 A4 | C5:1.5 A4:.5 C5 D5 F5 E5 | D5:3 r:1
"""
ANSWER_CHORDS = "C | Em7 | Fmaj7 | Am7 | Dm7 | Em7 Am7 | F G | C"
ANSWER = f"""
    {OPENING} C6:1.5 A5:.5 E5:1.5 r:.5 |
    F5:.5 E5 D5:1 A5:1.5 F5:.5 | G5:1 E5:.5 D5 C5:1 E5 | A4:.5 C5 F5 E5 D5:1 B4 | C5:3 r:1
"""
MEADOW_CHORDS = "Fmaj7 | G | Em7 | Am7 | Dm7 | Em7 | Fmaj7 | Gsus4 G"
MEADOW = """
    r:.5 A4 C5 E5 ~:1 C5 | D5:1.5 B4:.5 G4:2 | r:.5 G4 B4 D5 ~:1 G5 | E5:1.5 C5:.5 A4:2 |
    r:.5 F4 A4 C5 F5:1 E5:.5 D5 | E5:1 G5 B4 D5 | C5:1.5 D5:.5 E5:1 A5 | G5:2 D5:1 r
"""

PICKING = "mp 1:.5 5 8 10 r 8 10 5"
STROLL = "0:1.5 mp 0:.5 mf 0:1.5 r:.5"
SHAKER = "p shaker:.5 >shaker shaker >shaker shaker >shaker shaker >shaker"
HAND_DRUMS = """
    p tumba:.5 shaker conga shaker r tumba+shaker conga shaker |
    tumba shaker conga shaker r tumba+shaker bongo:.25 bongo conga:.5
"""

SECTIONS = (
    Section(QUESTION_CHORDS, vibraphone.plays(QUESTION), guitar.plays(PICKING), bass.plays("mp 0:4")),
    Section(
        ANSWER_CHORDS,
        flute.plays(ANSWER),
        guitar.plays(PICKING),
        strings.plays("p X:4"),
        bass.plays(STROLL),
        percussion.plays(SHAKER),
    ),
    Section(
        MEADOW_CHORDS,
        clarinet.plays(MEADOW),
        marimba.plays("mp r:.5 X r:1 X:.5 r X r"),
        harp.plays("mp 1:1/3 5 10 r:3"),
        celesta.plays("r:4 | p r:2.5 3:.5 5 8"),
        bass.plays(STROLL),
        percussion.plays(HAND_DRUMS),
    ),
    Section(
        "Am7 | Fmaj7 | C | G | Am7 | Fmaj7 | Dm7 | Gsus4 G",
        celesta.plays("mp E5:1 A5 B5 E6 | ~:2 r | G5:1 C6 D6 G6 | ~:2 r | r:4 | r:2 A5:1 C6 | A5:2 F5 | G5:4"),
        bassoon.plays("r:4 | r | r | r | mp E3:1 A3 B3 E4 | C4:3 A3:1 | F3:2 A3 | C4:2 B3:1 r"),
        harp.plays("mp 1:.5 5 8 10 12:1 10"),
        strings.plays("mp X:4"),
        bass.plays("p 0:4"),
    ),
    Section(
        QUESTION_CHORDS,
        clarinet.plays(QUESTION, octave=-1),
        celesta.plays("r:4 | r | r | mp r:1 G5:.5 C6 D6 G6 E6:1 | r:4 | r | r | r:1 G5:.5 C6 D6:1 B5"),
        pizzicato.plays("mp r:1 X r X:.5 p X"),
        bass.plays("0:1 r 0 r:.5 mp 0"),
        percussion.plays(SHAKER),
    ),
    Section(
        MEADOW_CHORDS,
        vibraphone.plays(MEADOW),
        bassoon.plays("A3:4 | B3:2 D4:1 B3 | G3:4 | A3:2 C4:1 E4 | D4:3 A3:1 | B3:2 G3 | A3:2 C4 | D4:2 B3:1 r"),
        guitar.plays(PICKING),
        strings.plays("p X:4"),
        bass.plays(STROLL),
        percussion.plays(HAND_DRUMS),
    ),
    Section(
        ANSWER_CHORDS,
        flute.plays(ANSWER),
        vibraphone.plays("p " + ANSWER, octave=-1),
        harp.plays("mp 1:.5 5 8 10 12 10 8 5"),
        strings.plays("mp X:4"),
        bass.plays(STROLL),
        percussion.plays(HAND_DRUMS),
    ),
    Section("Fmaj7 | Gsus4 G", guitar.plays(PICKING), strings.plays("pp X:4"), bass.plays("mp 0:4")),
)

PIECE = Piece(tempo=96, metre=4, hall=1.8, sections=SECTIONS)


def sounds() -> Iterator[Sound]:
    yield music("mfx_level_basic", PIECE, MUSIC_LEVEL - 1.5)
