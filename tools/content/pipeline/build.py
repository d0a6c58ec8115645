"""Makes every file that the game loads, and brings a folder of assets in line with them."""

import os
import shutil
from collections import defaultdict
from concurrent.futures import Executor
from pathlib import Path

from . import atlases, fonts, icons, pictures, sounds
from .cache import Cache
from .errors import ContentError
from .sources import SourceTree

GRAPHICS_FOLDER = "android"
SOUNDS_FOLDER = "sounds"


def build(tree: SourceTree, cache: Cache, pool: Executor, assets: Path, icon_theme: Path | None = None) -> None:
    """Brings `assets` up to date and, if it is given, `icon_theme`, a folder laid out as the desktop's icons."""
    drawings = pictures.collect(tree.sources("art", "pictures"), cache, pool)
    recordings = sounds.collect(tree.sources("sound", "sounds"), cache, pool)
    _refuse_repeated_names(drawings)
    _refuse_repeated_names(recordings)

    audio = [pool.submit(sounds.sound_file, recording, cache) for recording in recordings]
    graphics = [pool.submit(fonts.font_files, source, cache) for source in tree.sources("art", "fonts")]
    pictures.render(drawings, cache, pool)
    by_atlas = defaultdict(list)
    for drawing in drawings:
        by_atlas[drawing.atlas].append(drawing)
    graphics += [pool.submit(pictures.own_file, drawing, cache) for drawing in by_atlas.pop(None, [])]
    graphics += [pool.submit(atlases.atlas_files, name, members, cache) for name, members in by_atlas.items()]

    for folder, jobs in ((GRAPHICS_FOLDER, graphics), (SOUNDS_FOLDER, audio)):
        _install({name: file for job in jobs for name, file in job.result().items()}, assets / folder)
    if icon_theme is not None:
        _install(icons.icon_files(drawings, cache), icon_theme)


def _refuse_repeated_names(items: list) -> None:
    sources = {}
    for item in items:
        if item.name in sources:
            raise ContentError(f"{item.name} is made twice: by {sources[item.name]} and by {item.source}")
        sources[item.name] = item.source


def _install(files: dict[str, Path], folder: Path) -> None:
    """Makes `folder` hold exactly `files`, which are named by their paths inside it."""
    folder.mkdir(parents=True, exist_ok=True)
    for present in folder.rglob("*"):
        if present.is_file() and present.relative_to(folder).as_posix() not in files:
            present.unlink()
    for name, cached in files.items():
        target = folder / name
        if not target.exists() or _stamp(target) != _stamp(cached):
            # A running game keeps the old file that it is streaming.
            target.parent.mkdir(parents=True, exist_ok=True)
            draft = target.with_name(f".{target.name}")
            shutil.copy2(cached, draft)
            os.replace(draft, target)


def _stamp(file: Path) -> tuple[int, int]:
    status = file.stat()
    return status.st_size, status.st_mtime_ns
