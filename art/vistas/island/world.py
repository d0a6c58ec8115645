"""The tall world of the main map, and the windows that its pictures are.

A stretch is a function that lists the `Piece`s of one picture from far to near, in that picture's coordinates.
Pieces may reach into the neighbouring pictures. Each has a seed of its own, so both pictures draw it alike.
"""

import random
from collections.abc import Callable
from dataclasses import dataclass

from ...kit.svg import at
from ..paint.brush import SIDE


@dataclass(frozen=True)
class Piece:
    """Something that `draw(rng)` paints between the heights `top` and `bottom`."""

    top: float
    bottom: float
    draw: Callable[[random.Random], str]


def window(stretches, index):
    """The markup of picture `index` of `stretches`, which are listed from the bottom up."""
    body = ""
    for neighbour in range(min(index + 1, len(stretches) - 1), max(index - 2, -1), -1):
        stretch, shift = stretches[neighbour], (index - neighbour) * SIDE
        body += at(0, shift, "".join(piece.draw(random.Random(f"{stretch.__name__} {piece.top} {piece.bottom}"))
                                     for piece in stretch() if piece.bottom + shift > 0 and piece.top + shift < SIDE))
    return body
