"""Filtering, mixing and mastering. Mono sound is an array of samples; stereo has two columns."""

import wave
import zlib
from collections.abc import Iterable
from pathlib import Path

import numpy as np

RATE = 44100
FULL_SCALE = 32767
SEAM = 0.001


def frames(seconds: float) -> int:
    return round(seconds * RATE)


def timeline(seconds: float) -> np.ndarray:
    return np.arange(frames(seconds)) / RATE


def amplitude(decibels: float) -> float:
    return 10 ** (decibels / 20)


def chance(*seed: object) -> np.random.Generator:
    """Random numbers that depend on the seed alone, so that every build sounds the same."""
    return np.random.default_rng(zlib.crc32(repr(seed).encode()))


def ramp(count: int) -> np.ndarray:
    """Rises from 0 to 1 without a corner."""
    return np.sin(np.linspace(0, np.pi / 2, count)) ** 2


def faded(sound: np.ndarray, rise: float, fall: float) -> np.ndarray:
    shape = np.ones(len(sound))
    shape[: frames(rise)] *= ramp(frames(rise))
    shape[len(sound) - frames(fall) :] *= ramp(frames(fall))[::-1]
    return (sound.T * shape).T


def band(sound: np.ndarray, low: float, high: float) -> np.ndarray:
    """Keeps what lies between two frequencies. The sound is taken for a loop, so a loop stays seamless."""
    hertz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-6)
    response = ((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4)) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound.T) * response, len(sound)).T


def softened(sound: np.ndarray) -> np.ndarray:
    """Takes out rumble and the sharpest treble. The added silence keeps the start from leaking into the end."""
    size = 1 << (len(sound) + frames(0.1)).bit_length()
    return band(np.pad(sound, ((0, size - len(sound)), (0, 0))), 35, 10000)[: len(sound)]


def place(voice: np.ndarray, at: float = 0, gain: float = 1, pan: float = 0) -> np.ndarray:
    """A mono voice as a stereo layer that starts `at` seconds in; `pan` runs from -1 (left) to 1."""
    angle = (pan + 1) * np.pi / 4
    return np.outer(np.pad(voice, (frames(at), 0)) * gain, (np.cos(angle), np.sin(angle)))


def mix(layers: Iterable[np.ndarray]) -> np.ndarray:
    layers = list(layers)
    total = np.zeros((max(map(len, layers)), 2))
    for layer in layers:
        total[: len(layer)] += layer
    return total


def echo(sound: np.ndarray, seconds: float) -> np.ndarray:
    """The answer of a room in which the middle range takes `seconds` to die away, and the treble less."""
    time = timeline(seconds)
    noise = chance("room").standard_normal((len(time), 2))
    ranges = ((180, 1500, 1.0), (1500, 4500, 0.75), (4500, 9000, 0.4))
    room = sum(band(noise, low, high).T * amplitude(-60 * time / (seconds * share)) for low, high, share in ranges)
    room = faded(room.T, 0.03, 0.05)
    room /= np.sqrt(np.sum(room**2, axis=0))

    length = len(sound) + len(room)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound.T, size) * np.fft.rfft(room.T, size)).T[:length]


def fold(sound: np.ndarray, length: int) -> np.ndarray:
    """Makes a loop of `length` frames: whatever rings on past its end is heard over its start."""
    return mix(sound[start : start + length] for start in range(0, len(sound), length))


def loudness(sound: np.ndarray, window: float) -> float:
    """The RMS amplitude of the loudest `window` seconds."""
    energy = np.cumsum(np.pad(np.mean(sound**2, axis=1), (frames(window), 1)))
    return float(np.sqrt(np.max(energy[frames(window) :] - energy[: -frames(window)]) / frames(window)))


def levelled(sound: np.ndarray, decibels: float, window: float) -> np.ndarray:
    """Sets the loudness, but keeps the peaks low enough for the game to add several sounds together.

    The ceiling lies half a decibel under -6 dB, since the encoder's ripple lifts the decoded peaks by a few tenths.
    """
    ceiling = amplitude(-6.5)
    return sound * min(amplitude(decibels) / loudness(sound, window), ceiling / np.max(np.abs(sound)))


def sealed(loop: np.ndarray) -> np.ndarray:
    """Brings a loop's ends to silence over a millisecond, which leaves a dip of two at its seam.

    The encoder takes a file to have silence on both sides, and would put a tick into a seam that is not quiet.
    """
    return faded(loop, SEAM, SEAM)


def trimmed(sound: np.ndarray) -> np.ndarray:
    """Ends the sound once it can no longer be heard: many effects do not restart while they still play."""
    level = np.max(np.abs(sound), axis=1)
    end = np.flatnonzero(level > np.max(level) * amplitude(-44))[-1]
    return faded(sound[:end], 0.001, 0.2 * end / RATE)


def write_wave(path: Path, sound: np.ndarray) -> None:
    with wave.open(str(path), "wb") as file:
        file.setparams((2, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(sound * FULL_SCALE).astype("<i2").tobytes())
