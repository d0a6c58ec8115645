"""Records a piece: FluidSynth plays each player alone, and the takes are balanced and put in one hall."""

import subprocess
from collections import defaultdict
from pathlib import Path

import numpy as np

from sound.kit import studio
from sound.kit.performance import RELEASE, midi_file
from sound.kit.score import Note, Piece, Player
from sound.kit.sound import Sound

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
FLUIDSYNTH = f"fluidsynth -niq -R 0 -C 0 -r {studio.RATE} -T raw -O float -o synth.dynamic-sample-loading=1".split()

# Decibels in the loudest WINDOW seconds. Music stays under the effects.
MUSIC_LEVEL, JINGLE_LEVEL = -22, -19
WINDOW = 1.5
WET = 0.45


def music(name: str, piece: Piece, level: float = MUSIC_LEVEL) -> Sound:
    def render(path: Path) -> None:
        loop = studio.sealed(studio.fold(_record(piece, path.parent), studio.frames(piece.duration())))
        studio.write_wave(path, studio.levelled(loop, level, WINDOW))

    return Sound(name, render)


def jingle(name: str, piece: Piece, level: float = JINGLE_LEVEL) -> Sound:
    def render(path: Path) -> None:
        studio.write_wave(path, studio.levelled(studio.trimmed(_record(piece, path.parent)), level, WINDOW))

    return Sound(name, render)


def _record(piece: Piece, scratch: Path) -> np.ndarray:
    parts: dict[Player, list[Note]] = defaultdict(list)
    for note in piece.notes():
        parts[note.player].append(note)

    direct, sent = np.zeros((2, studio.frames(piece.duration() + RELEASE), 2))
    for player, notes in parts.items():
        take = _synthesise(midi_file(piece, player.instrument, notes), scratch)[: len(direct)]
        gain = studio.amplitude(player.level) / studio.loudness(take[:, np.newaxis], WINDOW)
        seated = studio.place(take, gain=gain, pan=player.pan)
        direct[: len(seated)] += seated
        sent[: len(seated)] += seated * player.instrument.echo
    return studio.softened(studio.mix([direct, WET * studio.echo(sent, piece.hall)]))


def _synthesise(midi: bytes, scratch: Path) -> np.ndarray:
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is missing: install fluidr3mono-gm-soundfont")
    score, take = scratch / "take.mid", scratch / "take.raw"
    score.write_bytes(midi)
    subprocess.run([*FLUIDSYNTH, "-F", take, SOUND_FONT, score], check=True, capture_output=True)
    samples = np.fromfile(take, np.float32)
    return studio.faded(samples[0::2] + samples[1::2], 0, 0.1)
