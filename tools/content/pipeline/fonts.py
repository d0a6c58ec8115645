"""Draws bitmap fonts: a PNG with the glyphs above their outlines, and a description in BMFont's XML."""

from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from . import packing
from .atlases import SIDE_LIMIT
from .cache import Cache, digest, recipe
from .errors import ContentError
from .sources import Source

SUPERSAMPLING = 2
# Clear pixels around a glyph, against bleeding in the mip-maps.
MARGIN = 2
NO_CHARACTER = "\uffff"
NO_LIGATURES = ["-liga", "-clig", "-calt"]
# Between the groups of a number's digits, narrower than the space between words.
NARROW_SPACE = "\u202f"
NARROW_SPACE_SHARE = 0.6
RECIPE = digest(recipe(__file__), recipe(packing.__file__))


class Typeface:
    """One face of a font, opened at the size at which it is drawn."""

    def __init__(self, face, size: int):
        if not Path(face.file).is_file():
            raise ContentError(f"the typeface {face.file} is not installed (see packages.txt)")
        self.font = ImageFont.truetype(face.file, round(size * face.scale * SUPERSAMPLING))
        self.narrowing = face.narrowing
        self._missing = bytes(self.font.getmask(NO_CHARACTER))

    def has(self, character: str) -> bool:
        return character.isspace() or bytes(self.font.getmask(character)) != self._missing

    def length(self, text: str) -> float:
        return self.font.getlength(text, features=NO_LIGATURES) * self.narrowing / SUPERSAMPLING

    def mask(self, character: str, side: int, pen: tuple[int, int], stroke: float = 0) -> Image.Image:
        """The character on a square of `side` pixels, with its baseline starting at `pen`."""
        across = SUPERSAMPLING / self.narrowing
        large = Image.new("L", (round(side * across), side * SUPERSAMPLING))
        position = (round(pen[0] * across), pen[1] * SUPERSAMPLING)
        stroke_width = round(stroke * SUPERSAMPLING)
        ImageDraw.Draw(large).text(position, character, 255, self.font, "ls", stroke_width=stroke_width)
        return large.resize((side, side), Image.BOX)


@dataclass(frozen=True)
class Glyph:
    face: Typeface
    fill: Image.Image
    outline: Image.Image
    offset: tuple[int, int]
    advance: float


def font_files(source: Source, cache: Cache) -> dict[str, Path]:
    def write(folder: Path) -> None:
        folder.mkdir()
        with source.blamed():
            for font in source.call("fonts"):
                _write(font, folder)

    return {file.name: file for file in cache.get(digest(RECIPE, source.key), ".fonts", write).iterdir()}


def _write(font, folder: Path) -> None:
    faces = [Typeface(face, font.size) for face in font.faces]
    glyphs = {character: _glyph(font, faces, character) for character in font.characters}
    layout = packing.pack({character: glyph.fill.size for character, glyph in glyphs.items()}, SIDE_LIMIT // 2)
    if layout is None:
        raise ContentError(f"the font {font.name} has too many characters for one page")

    coverage = Image.new("L", (layout.width, 2 * layout.height))
    for character, glyph in glyphs.items():
        left, top = layout.corners[character]
        coverage.paste(glyph.fill, (left, top))
        coverage.paste(glyph.outline, (left, top + layout.height))
    page = Image.new("RGB", coverage.size, "white")
    page.paste(font.outline_colour, (0, layout.height, *page.size))
    page.putalpha(coverage)
    page.save(folder / f"{font.name}.png")
    (folder / f"{font.name}.fnt").write_text(_description(font, glyphs, layout))


def _glyph(font, faces: list[Typeface], character: str) -> Glyph:
    face = next((face for face in faces if face.has(character)), None)
    if face is None:
        raise ContentError(f"no face of the font {font.name} has the character '{character}'")
    side = 2 * font.size
    pen = (side // 4, side * 2 // 3)
    fill = face.mask(character, side, pen)
    outline = face.mask(character, side, (pen[0], pen[1] + font.outline_drop), font.outline_width)
    advance = font.space_width if character.isspace() else face.length(character)
    if character == NARROW_SPACE:
        advance = round(font.space_width * NARROW_SPACE_SHARE)
    ems = dict(font.lengthened).get(character)
    if ems is not None:
        extension = round(ems * font.size - advance)
        if extension < 0:
            raise ContentError(f"the font {font.name} would shorten the character '{character}'")
        if extension:
            middle = _middle_column(fill)
            fill, outline = (_lengthen(image, middle, extension) for image in (fill, outline))
            advance += extension
    # Hollow, so that it does not darken a text that is fading.
    outline = ImageChops.subtract(outline, fill.filter(ImageFilter.MinFilter(5)))
    left, top, right, bottom = outline.getbbox() or (*pen, *pen)
    box = (left - MARGIN, top - MARGIN, right + MARGIN, bottom + MARGIN)
    offset = (box[0] - pen[0], box[1] - pen[1] + font.baseline)
    return Glyph(face, fill.crop(box), outline.crop(box), offset, advance)


def _middle_column(fill: Image.Image) -> int:
    left, _, right, _ = fill.getbbox() or (0, 0, fill.width, 0)
    return (left + right) // 2


def _lengthen(image: Image.Image, column: int, extension: int) -> Image.Image:
    """Widens the picture by repeating one column, so that a stroke through it grows and its ends stay."""
    longer = Image.new(image.mode, (image.width + extension, image.height))
    longer.paste(image.crop((0, 0, column, image.height)), (0, 0))
    strip = image.crop((column, 0, column + 1, image.height)).resize((extension, image.height))
    longer.paste(strip, (column, 0))
    longer.paste(image.crop((column, 0, image.width, image.height)), (column + extension, 0))
    return longer


def _kernings(glyphs: dict[str, Glyph]):
    # Measured on the faces' own advances, as a lengthened glyph is longer only inside.
    own = {character: glyph.face.length(character) for character, glyph in glyphs.items()}
    for first, left in glyphs.items():
        for second, right in glyphs.items():
            if left.face is right.face and not (first.isspace() or second.isspace()):
                amount = left.face.length(first + second) - own[first] - own[second]
                if abs(amount) >= 1:
                    yield f'    <kerning first="{ord(first)}" second="{ord(second)}" amount="{round(amount)}"/>'


def _description(font, glyphs: dict[str, Glyph], layout: packing.Layout) -> str:
    characters = [
        '    <char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}" xadvance="{}"/>'.format(
            ord(character), *layout.corners[character], *glyph.fill.size, *glyph.offset, round(glyph.advance)
        )
        for character, glyph in glyphs.items()
    ]
    lines = [
        "<font>",
        f'  <info face="{font.name}" size="{font.size}"/>',
        f'  <common lineHeight="{font.line_height}" base="{font.baseline}" scaleW="{layout.width}" '
        f'scaleH="{2 * layout.height}" pages="1" outlineOffsetY="{layout.height}"/>',
        f'  <pages><page id="0" file="{font.name}.png"/></pages>',
        "  <chars>",
        *characters,
        "  </chars>",
        "  <kernings>",
        *_kernings(glyphs),
        "  </kernings>",
        "</font>",
    ]
    return "\n".join(lines) + "\n"
