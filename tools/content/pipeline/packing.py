"""Places rectangles on the smallest sheet that it can find."""

import math
from dataclasses import dataclass

Size = tuple[int, int]
Box = tuple[int, int, int, int]

WIDTH_STEP = 32
WIDTHS_TRIED = 12


@dataclass(frozen=True)
class Layout:
    width: int
    height: int
    corners: dict[str, tuple[int, int]]


def pack(sizes: dict[str, Size], limit: int) -> Layout | None:
    """None when the rectangles do not fit into `limit` by `limit`."""
    side = math.isqrt(sum(width * height for width, height in sizes.values()))
    widest = max(width for width, _ in sizes.values())
    tried = {max(widest, side * 3 // 4 + side * step // WIDTHS_TRIED) for step in range(WIDTHS_TRIED)}
    widths = {min(limit, math.ceil(width / WIDTH_STEP) * WIDTH_STEP) for width in tried} | {limit}
    layouts = [layout for width in sorted(widths) if (layout := _fill(sizes, width, limit))]
    return min(layouts, key=lambda layout: layout.width * layout.height, default=None)


def _fill(sizes: dict[str, Size], sheet_width: int, sheet_height: int) -> Layout | None:
    """Keeps every largest free box, and puts each rectangle, tallest first, as near the top as it can go."""
    free = [(0, 0, sheet_width, sheet_height)]
    corners = {}
    used_width = used_height = 0
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        places = [(top, left) for left, top, right, bottom in free if right - left >= width and bottom - top >= height]
        if not places:
            return None
        top, left = min(places)
        corners[name] = (left, top)
        free = _without(free, (left, top, left + width, top + height))
        used_width, used_height = max(used_width, left + width), max(used_height, top + height)
    return Layout(used_width, used_height, corners)


def _without(free: list[Box], taken: Box) -> list[Box]:
    untouched, pieces = [], set()
    for left, top, right, bottom in free:
        if taken[0] >= right or taken[2] <= left or taken[1] >= bottom or taken[3] <= top:
            untouched.append((left, top, right, bottom))
            continue
        around = (
            (left, top, taken[0], bottom),
            (taken[2], top, right, bottom),
            (left, top, right, taken[1]),
            (left, taken[3], right, bottom),
        )
        pieces.update(box for box in around if box[0] < box[2] and box[1] < box[3])
    everything = untouched + list(pieces)
    return untouched + [box for box in pieces if not any(_holds(other, box) for other in everything)]


def _holds(outer: Box, inner: Box) -> bool:
    left, top, right, bottom = outer
    return outer != inner and left <= inner[0] and top <= inner[1] and right >= inner[2] and bottom >= inner[3]
