"""Steers lumora-drive through its pipes, for the checks that have to react to what the game does."""

import json
import sqlite3
import subprocess
from contextlib import closing
from pathlib import Path

PLAYER_STORE = "Lumora1.6"
LIVES_RETURN_MS = 3 * 60 * 60 * 1000
# How the dialogs that have no close button are left.
WAYS_OUT = {"ConnectionDialog": "continue", "DayTaskWin": "continue"}


class GameStopped(Exception):
    """lumora-drive has ended; it has said why on the standard error stream."""


class Driver:
    """One running game. Each keyword beyond the folder is a setting, with `_` for its dot."""

    def __init__(self, program, folder, seed, **settings):
        self.folder = Path(folder)
        options = [f"--set={key.replace('_', '.', 1)}={value}" for key, value in settings.items()]
        self.process = subprocess.Popen(
            [program, f"--data-dir={folder}", f"--set=drive.seed={seed}", "--set=language=en", *options, "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if failure:
            self.process.kill()
        self.process.communicate()
        if not failure and self.process.returncode != 0:
            raise GameStopped(f"exit status {self.process.returncode}")

    def do(self, *lines):
        """Carries out the lines, and answers what `dump` then says."""
        try:
            self.process.stdin.write("\n".join([*lines, "dump", ""]))
            self.process.stdin.flush()
            return json.loads(self.process.stdout.readline())
        except (BrokenPipeError, json.JSONDecodeError) as error:
            raise GameStopped(" / ".join(lines)) from error

    def memory_mb(self):
        """Resident memory, and what the allocator has handed out and not had back: the second tells what is
        kept from what the allocator holds in reserve."""
        self.process.stdin.write("memory\n")
        self.process.stdin.flush()
        memory = json.loads(self.process.stdout.readline())
        return memory["rss"] / 1024, memory["heap"] / 1024

    def press(self, *buttons):
        """Taps each as soon as it takes input."""
        return self.do(*(line for button in buttons for line in (f"until {button}", f"tap {button}")))

    def dismiss(self, keeping=()):
        """Waits for the game to settle, closing every dialog but those named."""
        while True:
            state = self.do("wait 6000")
            top = state["dialogs"][-1] if state["dialogs"] else None
            if top is None or top in keeping:
                return state
            self.press(f"{top}/{WAYS_OUT.get(top, 'close')}")

    def record(self):
        return stored_record(self.folder)


def stored_record(folder):
    """The player's record as it lies on the disk."""
    with closing(sqlite3.connect(Path(folder) / "stores.db")) as stores:
        (text,) = stores.execute("SELECT json FROM stores WHERE name = ?", [PLAYER_STORE]).fetchone()
    return json.loads(text)


def check(condition, complaint):
    if not condition:
        raise SystemExit(f"FAILED: {complaint}")
