"""Collects the pictures that the modules under art/ describe, and renders them."""

import json
import re
from concurrent.futures import Executor
from dataclasses import dataclass
from functools import partial
from pathlib import Path

from PIL import Image

from .cache import Cache, digest
from .errors import ContentError, run_tool
from .sources import Source

JPEG_QUALITY = 92


@dataclass(frozen=True)
class Drawing:
    """A picture whose SVG lies in the cache under `key`."""

    name: str
    atlas: str | None
    transparent: bool
    source: str
    key: str

    def png(self, cache: Cache) -> Path:
        def render(output: Path) -> None:
            svg = cache.path(self.key, ".svg").read_bytes()
            run_tool(f"{self.source}: {self.name}", ["rsvg-convert", "--output", output], svg)

        return cache.get(self.key, ".png", render)


def collect(sources: list[Source], cache: Cache, pool: Executor) -> list[Drawing]:
    return [drawing for listed in pool.map(partial(_list, cache), sources) for drawing in listed]


def render(drawings: list[Drawing], cache: Cache, pool: Executor) -> None:
    lacking = [drawing for drawing in drawings if not cache.path(drawing.key, ".png").exists()]
    # Scenery takes longest, so it goes first.
    lacking.sort(key=lambda drawing: drawing.atlas is not None)
    list(pool.map(partial(Drawing.png, cache=cache), lacking))


def own_file(drawing: Drawing, cache: Cache) -> dict[str, Path]:
    """The file of a picture that belongs to no atlas."""
    if drawing.transparent:
        return {f"{drawing.name}.png": drawing.png(cache)}

    def compress(output: Path) -> None:
        Image.open(drawing.png(cache)).convert("RGB").save(output, quality=JPEG_QUALITY, subsampling=0)

    return {f"{drawing.name}.jpg": cache.get(digest(drawing.key, JPEG_QUALITY), ".jpg", compress)}


def _list(cache: Cache, source: Source) -> list[Drawing]:
    def write(output: Path) -> None:
        with source.blamed():
            output.write_text(json.dumps([vars(_store(cache, source, each)) for each in source.call("pictures")]))

    return [Drawing(**fields) for fields in json.loads(cache.get(source.key, ".pictures", write).read_text())]


def _store(cache: Cache, source: Source, picture) -> Drawing:
    if not re.fullmatch(r"\w+", picture.name):
        raise ContentError(f"{source.path}: '{picture.name}' may hold only letters, digits and underscores")
    if any(side < 1 or side != int(side) for side in (picture.width, picture.height)):
        raise ContentError(f"{source.path}: {picture.name} must measure whole units, and at least 1 by 1")
    svg = picture.svg()
    key = digest(svg)
    cache.get(key, ".svg", lambda output: output.write_text(svg, "utf-8"))
    return Drawing(picture.name, picture.atlas, picture.transparent, str(source.path), key)
