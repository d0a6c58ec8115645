"""How a level ends. Each answers the Lumora motif in its own way: it arrives, it hangs in the air, or it sinks."""

from collections.abc import Iterator

from sound.kit import orchestra
from sound.kit.recording import JINGLE_LEVEL, jingle
from sound.kit.score import Piece, Player, Section
from sound.kit.sound import Sound

flute = Player(orchestra.FLUTE, -2, -0.15)
clarinet = Player(orchestra.CLARINET, 0, 0.1)
horns = Player(orchestra.HORNS, 0, 0.2)
bells = Player(orchestra.GLOCKENSPIEL, -8, 0.35)
celesta = Player(orchestra.CELESTA, -2, 0.2)
harp = Player(orchestra.HARP, -4, -0.4)
strings = Player(orchestra.STRINGS, -5, -0.1, floor="G3")
pizzicato = Player(orchestra.PIZZICATO, -6, floor="E2")
timpani = Player(orchestra.TIMPANI, -7)
percussion = Player(orchestra.PERCUSSION, -17, 0.2)

FANFARE = "f G4:.5 C5 D5 G5 A5:1/3 G5 F5 G5 A5 B5 | C6:3 r:1"
WIN = Section(
    "C C F G | C",
    flute.plays(FANFARE),
    horns.plays(FANFARE, octave=-1),
    bells.plays(FANFARE, octave=1),
    strings.plays("mf X:2 X:1 X | f X+C5+E5:3 r:1"),
    harp.plays("mf 1:.5 5 8 10 1 8 1 8 | f 1:1/6 5 8 10 12 15 17 19 22:2/3 r:2"),
    pizzicato.plays("f 0:2 0:1 0 | 0:4"),
    timpani.plays("mf C3:3 p G2:.25 G2 mp G2 mf G2 | f C3:4"),
    percussion.plays("r:4 | mf cymbal+triangle:4"),
)

NEARLY_LOST = Section(
    "Am Fmaj7 Gsus4 Gsus4",
    celesta.plays("E5:.5 A5 C6 A5 G5+D6:2"),
    clarinet.plays("mp C5:1 A4 D5:1.5 r:.5"),
    strings.plays("p X:3.5 r:.5"),
    pizzicato.plays("A2:1 F2 G2:.5 G2 r:1"),
)

LOSS = Section(
    "Am Am Dm Em | Am",
    clarinet.plays("E5:.75 B4:.25 A4:.5 E4 F4:1 G4:.5 E4 | mp A4:2 r"),
    celesta.plays("mp E6:1 C6 A5 G5 | p E5:.5 A5 B5:2 r:1"),
    harp.plays("mp 1:.5 5 8 10 1 10 1 10 | 1:.25 5 8 10 r:3", octave=-1),
    strings.plays("p X:4 | pp X:2 r"),
)


def sounds() -> Iterator[Sound]:
    yield jingle("mfx_level_win", Piece(tempo=126, metre=4, hall=1.8, sections=(WIN,)), JINGLE_LEVEL + 1)
    yield jingle("mfx_level_preloss", Piece(tempo=108, metre=4, hall=1.6, sections=(NEARLY_LOST,)), JINGLE_LEVEL - 2)
    yield jingle("mfx_level_loss", Piece(tempo=104, metre=4, hall=1.8, sections=(LOSS,)), JINGLE_LEVEL - 2)
