#!/usr/bin/python3
"""With pictures, sounds or clips deleted, cut short or with a damaged header, the game names the files and can still be played."""

import argparse
import os
import re
import shutil
import subprocess
import tempfile
import zlib
from pathlib import Path

from driver import check

# Through the title screen, help, a story, a lesson, both maps, a guardian and the cave.
TOUR = """until FreeBonusDialog
back
until Menu
tap Menu/options
until Menu/help
tap Menu/help
until HelpDialog
wait 2000
back
until Menu
level 1
autoplay 1
until WinDialog
back
until MainMap
screenshot {folder}/map.png
level 20
wait 12000
screenshot {folder}/level.png
level -1
autoplay 1
until EndBonusLevel
back
until WelcomeCaveDialog
"""


def cut_short(file):
    os.truncate(file, file.stat().st_size // 2)


def spoil_header(file):
    """A header that the decoder refuses: 12-bit samples in a JPEG's frame, 3 bits a sample in a PNG (its
    checksum made to match, so that it is the field that is read), a sample rate that MP3 does not have."""
    data = bytearray(file.read_bytes())
    frame = re.search(rb"\xff[\xc0-\xc2]", data)
    if data.startswith(b"\xff\xd8") and frame:
        data[frame.start() + 4] = 12
    elif data.startswith(b"\x89PNG"):
        data[24] = 3
        data[29:33] = zlib.crc32(data[12:29]).to_bytes(4, "big")
    elif file.suffix == ".mp3":
        data[2] |= 0x0C
    file.write_bytes(data)


# The stand-in for a button lies on this sheet; with that gone too, there is nothing left to tap.
SPARED = "interface_template_browser"

# What is done, and to which files.
TROUBLES = [
    (Path.unlink, "assets/*/*"),
    (cut_short, "assets/*/*"),
    (spoil_header, "assets/*/*"),
    (cut_short, "assets/android/gems_*.xml"),
    (cut_short, "data/clips/**/*.xml"),
]


def install(drive, folder):
    """The game finds its content from where it lies, so a damaged installation needs a copy of it all."""
    for content in ("assets", "data"):
        shutil.copytree(drive.parent.parent / content, folder / content)
    (folder / "bin").mkdir()
    return shutil.copy(drive, folder / "bin")


def try_trouble(drive, damage, pattern):
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        program = install(drive, folder)
        files = [file for file in folder.glob(pattern) if file.stem != SPARED]
        for file in files:
            damage(file)
        run = subprocess.run(
            [program, f"--data-dir={folder}/saves", "--set=drive.seed=1", "--set=drive.allow_missing=true", "-"],
            input=TOUR.format(folder=folder), text=True, capture_output=True, check=False)
    check(run.returncode == 0, f"status {run.returncode}: {run.stderr[-500:]}")
    check(any(file.name in run.stderr for file in files), "no damaged file was named")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", type=Path, help="the lumora-drive program")
    drive = parser.parse_args().drive.resolve()
    for damage, pattern in TROUBLES:
        print(damage.__name__, pattern, flush=True)
        try_trouble(drive, damage, pattern)


if __name__ == "__main__":
    main()
