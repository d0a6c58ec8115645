#!/usr/bin/python3
"""A full disk, a read-only folder and a damaged store each give a clear message, and destroy nothing."""

import argparse
import os
import resource
import shutil
import signal
import subprocess
import tempfile
from pathlib import Path

from driver import Driver, check, stored_record

PLAY = "until FreeBonusDialog\nback\nlevel 2\nautoplay 1\nuntil WinDialog\n"
# The player is told once, on the map or the title screen, however many writes fail or stores are set aside.
TOLD_ONCE = "tap ErrorDialog/continue\nlevel 3\nautoplay 1\nuntil WinDialog\ntap WinDialog/close\nuntil MainMap\n"
ROOM_BYTES = 40_000


def fill_the_disk():
    """No file may grow beyond a few pages: to the game, that is a disk that fills up as it plays."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (ROOM_BYTES, ROOM_BYTES))


def play(drive, folder, script=PLAY, prefix=(), **options):
    run = subprocess.run([*prefix, drive, f"--data-dir={folder}", "--set=drive.seed=2", "-"], input=script,
                         text=True, capture_output=True, check=False, **options)
    check(run.returncode in (0, 1), f"the game crashed with status {run.returncode}: {run.stderr}")
    check(run.stderr, "the game said nothing of the trouble")
    print(f"  {run.stderr.splitlines()[0]}")
    return run


def full_disk(drive, folder):
    script = PLAY + "tap WinDialog/close\nuntil ErrorDialog\n" + TOLD_ONCE
    check(play(drive, folder, script, preexec_fn=fill_the_disk).returncode == 0, "the game did not play on")
    check(stored_record(folder)["scores"].get("1"), "progress was lost")


def read_only_folder(drive, folder):
    paths = [folder, *folder.iterdir()]
    for path in paths:
        path.chmod(0o500)
    # Root ignores permissions unless it gives that right up.
    play(drive, folder, prefix=["setpriv", "--bounding-set=-dac_override"] if os.geteuid() == 0 else [])
    for path in paths:
        path.chmod(0o700)
    check(stored_record(folder)["scores"].get("1"), "progress was lost")


def damaged_store(drive, folder):
    store = folder / "stores.db"
    damaged = b"rubbish " * 600 + store.read_bytes()
    store.write_bytes(damaged)
    script = "until ErrorDialog\ntap ErrorDialog/continue\n" + PLAY + "tap WinDialog/close\nuntil MainMap\n"
    check(play(drive, folder, script).returncode == 0, "the game did not start afresh, and say so once")
    check(any(path.is_file() and path.read_bytes() == damaged for path in folder.iterdir()), "the store was not kept")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", help="the lumora-drive program")
    drive = parser.parse_args().drive

    with tempfile.TemporaryDirectory() as scratch:
        sound = Path(scratch) / "sound"
        with Driver(drive, sound, 1) as game:
            game.do("until FreeBonusDialog", "level 1", "autoplay 1")
        for trouble in (full_disk, read_only_folder, damaged_store):
            print(trouble.__name__)
            trouble(drive, Path(shutil.copytree(sound, Path(scratch) / trouble.__name__)))


if __name__ == "__main__":
    main()
