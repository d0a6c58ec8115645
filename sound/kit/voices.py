"""The materials that effects are made of. Each voice is mono, peaks near 1, and starts and ends in silence."""

import numpy as np

from sound.kit.pitch import hertz
from sound.kit.studio import RATE, amplitude, band, chance, faded, frames, timeline

HIGHEST_PARTIAL = 11000

# The partials of struck things: frequency as a multiple of the lowest, strength, and share of the ringing time.
GLASS = ((1, 1, 1), (1.003, 0.3, 0.9), (2, 0.2, 0.55), (3, 0.08, 0.35), (5.4, 0.06, 0.12))
BELL = ((0.5, 0.2, 1), (1, 1, 0.9), (1.004, 0.4, 0.8), (2, 0.45, 0.6), (3, 0.2, 0.4), (4.2, 0.12, 0.2))
MARIMBA = ((1, 1, 1), (4, 0.22, 0.3), (9.9, 0.05, 0.1))
WOOD = ((1, 1, 1), (1.58, 0.5, 0.7), (2.57, 0.4, 0.5), (4.1, 0.2, 0.3))
STONE = ((1, 1, 1), (1.37, 0.8, 0.8), (1.93, 0.7, 0.6), (2.81, 0.5, 0.5), (4.4, 0.35, 0.3), (6.7, 0.2, 0.2))
METAL = ((1, 1, 1), (1.51, 0.5, 0.8), (2.76, 0.55, 0.7), (4.07, 0.3, 0.5), (5.4, 0.2, 0.35), (8.9, 0.08, 0.2))
ICE = ((1, 1, 1), (1.47, 0.5, 0.7), (2.32, 0.35, 0.5))
STRING = tuple((n, n**-1.4, n**-0.6) for n in range(1, 9))

Material = tuple[tuple[float, float, float], ...]


def _unit(voice: np.ndarray) -> np.ndarray:
    return voice / np.max(np.abs(voice))


def _dying(seconds: float, depth: float = -50) -> np.ndarray:
    return amplitude(depth * timeline(seconds) / seconds)


def _phase(frequencies: np.ndarray) -> np.ndarray:
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def _contour(points: tuple[float, ...], seconds: float) -> np.ndarray:
    """Frequencies that glide through evenly spaced points."""
    return np.exp(np.interp(timeline(seconds), np.linspace(0, seconds, len(points)), np.log(points)))


def _noise(seconds: float, low: float, high: float) -> np.ndarray:
    return band(chance(seconds, low, high).standard_normal(frames(seconds)), low, high)


def strike(material: Material, pitch: str | float, seconds: float, attack: float = 0.002) -> np.ndarray:
    """Something struck, at a note or a frequency, that rings for `seconds`."""
    lowest = hertz(pitch) if isinstance(pitch, str) else pitch
    time = timeline(seconds)
    voice = sum(
        strength * np.sin(2 * np.pi * lowest * ratio * time) * amplitude(-50 * time / (seconds * share))
        for ratio, strength, share in material
        if lowest * ratio < HIGHEST_PARTIAL
    )
    return _unit(faded(voice, attack, seconds / 8))


def thump(start: float, end: float, seconds: float) -> np.ndarray:
    """A drum skin whose pitch sags. It is driven a little, so that small speakers have overtones to play."""
    voice = np.sin(_phase(end + (start - end) * _dying(seconds, -70))) * _dying(seconds)
    return _unit(faded(np.tanh(2 * voice), 0.003, seconds / 8))


def bubble(start: float, seconds: float, rise: float = 2.2) -> np.ndarray:
    voice = np.sin(_phase(_contour((start, start * rise), seconds))) * _dying(seconds, -30)
    return _unit(faded(voice, 0.004, seconds / 3))


def burst(low: float, high: float, seconds: float) -> np.ndarray:
    """Noise that starts at once and dies away: a crack, a splash or a blast."""
    return _unit(faded(_noise(seconds, low, high) * _dying(seconds), 0.002, seconds / 8))


def whoosh(points: tuple[float, ...], seconds: float, crest: float = 0.4) -> np.ndarray:
    """Moving air whose centre glides through the frequencies, loudest at the share `crest` of its length."""
    centre = np.log2(_contour(points, seconds))
    voice = np.zeros(len(centre))
    for octave in np.arange(centre.min() - 1, centre.max() + 1, 0.5):
        strip = _noise(seconds, 2 ** (octave - 0.25), 2 ** (octave + 0.25))
        voice += strip / np.std(strip) * np.exp(-2 * (centre - octave) ** 2)
    return _unit(faded(band(voice, 40, 7000), seconds * crest, seconds * (1 - crest)))


def grind(low: float, high: float, seconds: float, grain: float = 30) -> np.ndarray:
    """Rough things rubbing, about `grain` catches a second."""
    roughness = np.abs(_noise(seconds, grain / 3, grain))
    return _unit(faded(_noise(seconds, low, high) * roughness, seconds / 6, seconds / 2))


def zap(points: tuple[float, ...], seconds: float) -> np.ndarray:
    """A gliding, fluttering tone: light on its way somewhere."""
    phase = _phase(_contour(points, seconds))
    flutter = 1 + 0.3 * np.sin(2 * np.pi * 38 * timeline(seconds))
    voice = np.sin(phase + 1.2 * np.sin(2 * phase) * _dying(seconds, -20)) * flutter * _dying(seconds, -22)
    return _unit(faded(voice, 0.008, seconds / 3))


def call(points: tuple[float, ...], seconds: float, mouth: float, rasp: float = 0) -> np.ndarray:
    """A creature's voice. `mouth` is the resonance that makes its vowel; `rasp` turns it into a growl."""
    wobble = _unit(_noise(seconds, 10, 60))
    pitch = _contour(points, seconds) * (1 + (0.01 + 0.1 * rasp) * wobble)
    phase = _phase(pitch)
    vowel = _contour((0.7 * mouth, mouth, 0.6 * mouth), seconds)
    voice = np.zeros(len(phase))
    for harmonic in range(1, int(4 * mouth / max(points)) + 1):
        octaves_off = np.log2(harmonic * pitch / vowel)
        resonance = 0.15 + np.exp(-6 * octaves_off**2) + 0.5 * np.exp(-12 * (octaves_off - 1.2) ** 2)
        voice += np.sin(harmonic * phase) * resonance / harmonic**0.8
    return _unit(faded(voice * (1 + 0.6 * rasp * np.sin(phase / 3)), seconds / 8, seconds / 2))
