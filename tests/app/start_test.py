"""The window shows the curtain before the game builds anything: nothing that the game says comes first.

Usage: start_test.py LUMORA
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin/lumora"
PATIENCE = 20
# The end of a frame, its length and the screen in view.
FRAME_LINE = re.compile(r"\d+ \d+\.\d+ \S+$")


class Start(unittest.TestCase):
    def test_the_first_frame_comes_before_the_game_is_built(self):
        screen = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x1100x24"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            display = screen.stdout.readline().strip()
            with tempfile.TemporaryDirectory() as folder:
                environment = {**os.environ, "DISPLAY": f":{display}", "SDL_AUDIODRIVER": "dummy"}
                game = subprocess.Popen([GAME, "--data-dir", folder, "--size", "768x1024", "--set",
                                         "log.frames=true", "--set", "log.verbose=true"],
                                        env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True)
                try:
                    lines = [game.stdout.readline().strip()]
                    # The stand-in device introduces itself while the game is built.
                    while not lines[-1].startswith("Device:") and len(lines) < 100:
                        lines.append(game.stdout.readline().strip())
                finally:
                    game.kill()
                    game.communicate(timeout=PATIENCE)
            self.assertRegex(lines[0], FRAME_LINE)
            self.assertTrue(lines[0].endswith(" curtain"), lines[0])
            self.assertTrue(lines[-1].startswith("Device:"), lines)
        finally:
            screen.terminate()
            screen.communicate()


if __name__ == "__main__":
    unittest.main()
