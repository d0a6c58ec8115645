"""The tall world of the main map, and the windows that its pictures are.

A stretch is a function that yields lists of `Piece`s, from far to near, in the coordinates of one picture.
Pieces may reach into the neighbouring pictures. Each has a seed of its own, so both pictures draw it alike.

The terrain also draws its lie: the same shapes, each flat in the colour of the ground that it is, which the
game reads to lay the road with what suits the land under it.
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
    lie: Callable[[], str] | None = None


# The grounds that a lie tells apart, by the red of their colour in steps of `GROUND_STEP`. The game knows them
# by the same numbers.
GROUNDS = {"trail": 1, "sand": 2, "snow": 3, "cliff": 4, "water": 5, "sky": 6}
GROUND_STEP = 40
# A lie is this many times smaller than its picture.
LIE_SHRINK = 8


def ground_colour(ground):
    return f"rgb({GROUNDS[ground] * GROUND_STEP},0,0)"


def window(stretches, index):
    """The markup of picture `index` of `stretches`, which are listed from the bottom up."""
    body = ""
    for neighbour in range(min(index + 1, len(stretches) - 1), max(index - 2, -1), -1):
        stretch, shift = stretches[neighbour], (index - neighbour) * SIDE
        pieces = (piece for pieces in stretch() for piece in pieces)
        body += at(0, shift, "".join(piece.draw(random.Random(f"{stretch.__name__} {piece.top} {piece.bottom}"))
                                     for piece in pieces if piece.bottom + shift > 0 and piece.top + shift < SIDE))
    return body


def lie_of_land(stretches, index):
    """The lie of picture `index`, its edges left hard so that every pixel names one ground."""
    body = ""
    for neighbour in range(min(index + 1, len(stretches) - 1), max(index - 2, -1), -1):
        stretch, shift = stretches[neighbour], (index - neighbour) * SIDE
        pieces = (piece for pieces in stretch() for piece in pieces)
        body += at(0, shift, "".join(piece.lie() for piece in pieces
                                     if piece.lie and piece.bottom + shift > 0 and piece.top + shift < SIDE))
    return f'<g shape-rendering="crispEdges">{at(0, 0, body, 1 / LIE_SHRINK)}</g>'


def put(draw, *places, reach=(1.5, 0.5)):
    """A piece of `draw(rng, size)` at each of `places`: x, y, size and, if it leans, the degrees.

    `reach` is how many sizes the thing, with its glow and shadow, takes up above and below its origin.
    """
    def piece(x, y, size, turn=0):
        return Piece(y - size * reach[0], y + size * reach[1], lambda rng: at(x, y, draw(rng, size), 1, turn))

    return [piece(*place) for place in places]


def still(draw, *arguments):
    """`draw(size, *arguments)`, which leaves nothing to chance, in the form that `put` takes."""
    return lambda rng, size: draw(size, *arguments)


def varied(draw, *arguments):
    """`draw(rng, size, *arguments)` in the form that `put` takes."""
    return lambda rng, size: draw(rng, size, *arguments)
