"""The window shows the curtain before the game builds anything: nothing that the game says comes first. Without a
sound device the game says so in one sentence of its own, and nothing else is printed.

Usage: start_test.py LUMORA
"""

import contextlib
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
NO_SOUND_DEVICE = re.compile(r"There is no sound device \(.+\); the game runs silently\.$")
# What a software graphics driver may say of itself under a virtual X server, which is none of the game's.
GRAPHICS_DRIVER = re.compile(r"(libEGL|libGL|MESA)\b")
# Long enough for the sound device to have been looked for, and anything said about it.
SAYING_SECONDS = 8


@contextlib.contextmanager
def screen():
    """The display of an X server of the test's own."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "800x1100x24"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        yield f":{server.stdout.readline().strip()}"
    finally:
        server.terminate()
        server.communicate()


class Start(unittest.TestCase):
    def test_the_first_frame_comes_before_the_game_is_built(self):
        with screen() as display, tempfile.TemporaryDirectory() as folder:
            environment = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
            game = subprocess.Popen([GAME, "--data-dir", folder, "--size", "768x1024", "--set", "log.frames=true",
                                     "--set", "log.verbose=true"],
                                    env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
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

    def test_without_a_sound_device_the_game_alone_speaks(self):
        # A card that no machine has stands for none at all, as the sound library looks for it just the same.
        with screen() as display, tempfile.TemporaryDirectory() as folder:
            environment = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "alsa", "AUDIODEV": "hw:99"}
            game = subprocess.Popen([GAME, "--data-dir", folder, "--size", "768x1024"], env=environment,
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            try:
                # The game runs on; what it has said by then is all that it says as it starts.
                said = game.communicate(timeout=SAYING_SECONDS)[0]
            except subprocess.TimeoutExpired:
                game.kill()
                said = game.communicate(timeout=PATIENCE)[0]
        lines = [line for line in said.splitlines() if not GRAPHICS_DRIVER.match(line)]
        self.assertEqual(len(lines), 1, lines)
        self.assertRegex(lines[0], NO_SOUND_DEVICE)


if __name__ == "__main__":
    unittest.main()
