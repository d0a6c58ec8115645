"""Contact sheets: a family of pictures side by side, to be judged together."""

from concurrent.futures import Executor
from dataclasses import dataclass
from fnmatch import fnmatchcase
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from . import pictures
from .cache import Cache
from .errors import ContentError
from .sources import SourceTree

CAPTION_FONT = "/usr/share/fonts/truetype/paratype/PTN57F.ttf"
CAPTION_SIZE = 15
CAPTION_HEIGHT = 20
GAP = 10


@dataclass(frozen=True)
class Look:
    cell: int
    width: int
    back: str
    grey: bool


def choose(
    tree: SourceTree, cache: Cache, pool: Executor, patterns: list[str], atlas: str | None, modules: list[Path] | None
) -> dict[str, Path]:
    """The rendered pictures that pass all three filters, by name."""
    sources = [
        source
        for source in tree.sources("art", "pictures")
        if not modules or any((tree.root / source.path).is_relative_to(module.resolve()) for module in modules)
    ]
    drawings = [
        drawing
        for drawing in pictures.collect(sources, cache, pool)
        if atlas in (None, drawing.atlas) and any(fnmatchcase(drawing.name, pattern) for pattern in patterns)
    ]
    if not drawings:
        raise ContentError("no picture matches")
    pictures.render(drawings, cache, pool)
    return {drawing.name: drawing.png(cache) for drawing in drawings}


def draw(files: dict[str, Path], look: Look) -> Image.Image:
    font = ImageFont.truetype(CAPTION_FONT, CAPTION_SIZE)
    tiles = [_tile(name, Image.open(file).convert("RGBA"), font, look.cell) for name, file in files.items()]

    corners = []
    x = y = bottom = right = GAP
    for tile in tiles:
        if x > GAP and x + tile.width + GAP > look.width:
            x, y = GAP, bottom
        corners.append((x, y))
        x += tile.width + GAP
        right, bottom = max(right, x), max(bottom, y + tile.height + GAP)

    sheet = Image.new("RGBA", (right, bottom), look.back)
    for tile, corner in zip(tiles, corners):
        sheet.alpha_composite(tile, corner)
    return sheet.convert("L" if look.grey else "RGB")


def _tile(name: str, image: Image.Image, font: ImageFont.FreeTypeFont, cell: int) -> Image.Image:
    caption = f"{name} {image.width}×{image.height}"
    image.thumbnail((cell, cell), Image.LANCZOS)
    tile = Image.new("RGBA", (max(image.width, int(font.getlength(caption)) + 2), image.height + CAPTION_HEIGHT))
    tile.paste(image, ((tile.width - image.width) // 2, 0))
    ImageDraw.Draw(tile).text((1, image.height + 1), caption, "white", font, stroke_width=1, stroke_fill="black")
    return tile
