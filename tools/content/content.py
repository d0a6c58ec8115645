#!/usr/bin/python3
"""Turns the sources in art/ and sound/ into the game's files, and draws contact sheets of them."""

import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from pipeline import build, sheet
from pipeline.cache import Cache
from pipeline.errors import ContentError
from pipeline.sources import SourceTree

ROOT = Path(__file__).resolve().parents[2]
# In a container, os.cpu_count() counts the whole host's.
USABLE_CORES = len(os.sched_getaffinity(0))


def parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=Path, default=ROOT, help="the folder that holds art/ and sound/")
    parser.add_argument("--jobs", type=int, default=os.environ.get("LUMORA_CONTENT_JOBS", USABLE_CORES))
    commands = parser.add_subparsers(dest="command", required=True)

    building = commands.add_parser("build", help="bring a folder of assets up to date")
    building.add_argument("assets", type=Path)
    building.add_argument("--icons", type=Path, help="also draw the desktop's icons of the game into this folder")

    drawing = commands.add_parser("sheet", help="draw pictures side by side, with their names")
    drawing.add_argument("output", type=Path, help="the PNG file to write")
    drawing.add_argument("names", nargs="*", default=["*"], help="name patterns, such as 'gem_*'")
    drawing.add_argument("--atlas", help="only the pictures of this atlas")
    drawing.add_argument("--module", action="append", type=Path, help="only this source file or folder")
    drawing.add_argument("--cell", type=int, default=240, help="larger pictures shrink to this many pixels")
    drawing.add_argument("--width", type=int, default=1800, help="of the sheet, in pixels")
    drawing.add_argument("--back", default="#39408f", help="the colour behind the pictures")
    drawing.add_argument("--grey", action="store_true", help="take the colour out, to judge silhouettes")
    return parser.parse_args()


def main() -> int:
    arguments = parse_arguments()
    root = arguments.root.resolve()
    sys.path.insert(0, str(root))
    cache = Cache(Path(os.environ.get("LUMORA_CONTENT_CACHE", root / "build" / "content-cache")))
    tree = SourceTree(root)
    try:
        with ProcessPoolExecutor(arguments.jobs) as pool:
            if arguments.command == "build":
                build.build(tree, cache, pool, arguments.assets, arguments.icons)
            else:
                chosen = sheet.choose(tree, cache, pool, arguments.names, arguments.atlas, arguments.module)
                look = sheet.Look(arguments.cell, arguments.width, arguments.back, arguments.grey)
                sheet.draw(chosen, look).save(arguments.output)
    except ContentError as error:
        print(f"content: error: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
