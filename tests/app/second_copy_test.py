"""A second copy of the game on a data folder in use says so once, and a signal ends it even while its box is up.

Usage: second_copy_test.py LUMORA
"""

import fcntl
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin/lumora"
PATIENCE = 10


def descendants(root):
    """The processes below root, found by their parents."""
    parents = {}
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        parents[int(entry.name)] = int(fields[1])
    found, frontier = set(), {root}
    while frontier:
        frontier = {pid for pid, parent in parents.items() if parent in frontier} - found
        found |= frontier
    return found


def alive(pid):
    try:
        state = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
    except OSError:
        return False
    return state != "Z"


def wait_for(condition):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


class SecondCopy(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        # Holds the lock as a running copy would.
        self.lock = open(Path(self.folder.name) / "lock", "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        self.environment = {key: value for key, value in os.environ.items()
                            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
        self.environment["SDL_AUDIODRIVER"] = "dummy"

    def tearDown(self):
        self.lock.close()
        self.folder.cleanup()

    def start(self, **environment):
        return subprocess.Popen([GAME, "--data-dir", self.folder.name], env={**self.environment, **environment},
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)

    def test_says_once_why_it_stops_where_there_is_no_display(self):
        game = self.start()
        output, _ = game.communicate(timeout=PATIENCE)
        self.assertEqual(game.returncode, 1)
        self.assertEqual(output.splitlines(), [f"lumora: the game is already running on the data folder "
                                               f"{self.folder.name}"])

    def test_ends_on_a_signal_with_its_box_up(self):
        screen = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            display = screen.stdout.readline().strip()
            game = self.start(DISPLAY=f":{display}")
            box = set()
            try:
                self.assertTrue(wait_for(lambda: descendants(game.pid)), "no box came up")
                time.sleep(0.5)
                box = descendants(game.pid)
                game.send_signal(signal.SIGTERM)
                self.assertTrue(wait_for(lambda: game.poll() is not None), "the game did not end")
                self.assertTrue(wait_for(lambda: not any(alive(pid) for pid in box)), "its box stayed")
            finally:
                for pid in [game.pid, *box]:
                    if alive(pid):
                        os.kill(pid, signal.SIGKILL)
                game.communicate()
        finally:
            screen.terminate()
            screen.communicate()


if __name__ == "__main__":
    unittest.main()
