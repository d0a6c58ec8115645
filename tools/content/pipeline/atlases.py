"""Packs rendered pictures into sheets, each with an XML list of its regions."""

import math
from fractions import Fraction
from pathlib import Path

import numpy
from PIL import Image

from . import packing
from .cache import Cache, digest, recipe
from .errors import ContentError
from .pictures import Drawing

# Which file suffixes an atlas comes in, and by how much each is reduced.
TWO_SIZES = {"_hd": 1, "_md": 2}
ONE_SIZE = {"": 1}
# The guardians are only ever drawn on the board, which is shown at about seven tenths of its design size, so at
# medium definition a third of their full size is as fine as the screen shows them, in less than half the memory
# of a half.
BOARD_ONLY = {"_hd": 1, "_md": 3}
# The cave's parts are windows onto its backdrop, which has two thirds of a pixel to a design unit at either
# definition: at medium definition they are made at three quarters of their full size, a pixel to a screen pixel
# where a window of 768 by 1024 shows them, in little more than half the memory. A half would show them softer
# than the backdrop around them.
BACKDROP_PARTS = {"_hd": 1, "_md": Fraction(4, 3)}
ATLASES = {
    "interface_template_browser": ONE_SIZE,
    "interface_template_a": TWO_SIZES,
    "interface_template_b": TWO_SIZES,
    "menu_template": TWO_SIZES,
    "map_bonus_parts": BACKDROP_PARTS,
    "gems": TWO_SIZES,
    "boss": BOARD_ONLY,
    "cutscene1": TWO_SIZES,
    "cutscene2": TWO_SIZES,
    "cutscene3": TWO_SIZES,
    "blockers_a": TWO_SIZES,
    "blockers_b": TWO_SIZES,
}

SIDE_LIMIT = 4096
# Every picture's edge is repeated outwards, on a grid of the same step, at least twice this far on a sheet of full
# size and this far on its most reduced one, so that neither filtering nor the first mip-map mixes it with a
# neighbour.
PADDING = 2
PNG_EFFORT = 3
RECIPE = digest(recipe(__file__), recipe(packing.__file__))


def atlas_files(name: str, drawings: list[Drawing], cache: Cache) -> dict[str, Path]:
    if name not in ATLASES:
        raise ContentError(
            f"{drawings[0].source}: {drawings[0].name} names the atlas '{name}', but the game loads only "
            + ", ".join(ATLASES)
        )
    key = digest(RECIPE, name, sorted((drawing.name, drawing.key) for drawing in drawings))
    folder = cache.get(key, ".atlas", lambda output: _write(name, drawings, cache, output))
    return {file.name: file for file in folder.iterdir()}


def compose(name: str, images: dict[str, Image.Image]) -> tuple[Image.Image, dict[str, packing.Box]]:
    """The sheet, and the (x, y, width, height) of every image on it."""
    padding = PADDING * max(2, *(_reach(reduction) for reduction in ATLASES[name].values()))
    cells = {each: (_cell(image.width, padding), _cell(image.height, padding)) for each, image in images.items()}
    layout = packing.pack(cells, SIDE_LIMIT)
    if layout is None:
        largest = sorted(images, key=lambda each: -math.prod(cells[each]))[:5]
        raise ContentError(
            f"the atlas {name} does not fit into {SIDE_LIMIT} by {SIDE_LIMIT} pixels; its largest pictures are "
            + ", ".join(f"{each} ({images[each].width} by {images[each].height})" for each in largest)
        )
    sheet = Image.new("RGBA", (layout.width, layout.height))
    regions = {}
    for each, image in sorted(images.items()):
        left, top = layout.corners[each]
        sheet.paste(_extruded(image, cells[each], padding), (left, top))
        regions[each] = (left + padding, top + padding, *image.size)
    return sheet, regions


def _write(name: str, drawings: list[Drawing], cache: Cache, folder: Path) -> None:
    sheet, regions = compose(name, {each.name: Image.open(each.png(cache)).convert("RGBA") for each in drawings})
    folder.mkdir()
    for suffix, reduction in ATLASES[name].items():
        stem = name + suffix
        _reduced(sheet, reduction).save(folder / f"{stem}.png", compress_level=PNG_EFFORT)
        (folder / f"{stem}.xml").write_text(_description(stem, regions, reduction))


def _reach(reduction: int | Fraction) -> int:
    """How far, in steps of the padding, a reduction reads around a pixel: the Lanczos filter of a reduction by a
    fraction reads three of its steps either way."""
    return reduction if reduction == int(reduction) else math.ceil(3 * reduction)


def _reduced(sheet: Image.Image, reduction: int | Fraction) -> Image.Image:
    if reduction == int(reduction):
        return sheet.reduce(int(reduction))
    # Widened with clear pixels to whole steps of the reduction, so that every pixel shrinks by exactly as much.
    step = reduction.numerator
    whole = Image.new("RGBA", (math.ceil(sheet.width / step) * step, math.ceil(sheet.height / step) * step))
    whole.paste(sheet)
    size = (int(whole.width / reduction), int(whole.height / reduction))
    return whole.resize(size, Image.Resampling.LANCZOS)


def _cell(side: int, padding: int) -> int:
    return (math.ceil(side / padding) + 2) * padding


def _extruded(image: Image.Image, cell: packing.Size, padding: int) -> Image.Image:
    rows = (padding, cell[1] - image.height - padding)
    columns = (padding, cell[0] - image.width - padding)
    return Image.fromarray(numpy.pad(numpy.asarray(image), (rows, columns, (0, 0)), mode="edge"))


def _description(stem: str, regions: dict[str, packing.Box], reduction: int) -> str:
    # Parts of a pixel are kept, so that a picture measures the same number of units in both definitions.
    lines = [
        '  <region name="{}" x="{}" y="{}" width="{}" height="{}"/>'.format(
            name, *(_pixels(float(value / reduction)) for value in box)
        )
        for name, box in regions.items()
    ]
    return "\n".join([f'<atlas image="{stem}.png">', *lines, "</atlas>", ""])


def _pixels(value: float) -> str:
    return f"{value:.4f}".rstrip("0").rstrip(".")
