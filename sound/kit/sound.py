"""What a sound module hands to the build.

Every module under sound/ that defines `sounds()` is a source: the function yields `Sound`s.
"""

from collections.abc import Callable
from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Sound:
    """One named MP3 file. `render` writes a WAV file to the path that it is given, in a scratch folder.

    All the slow work belongs in `render`, which runs in parallel with the others, and only when the module or
    something that it imports has changed. `quality` is LAME's variable bit rate: 0 is the best, 9 the smallest.
    """

    name: str
    render: Callable[[Path], None]
    quality: int = 4
