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
import threading
import time
import unittest

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin/lumora"
PATIENCE = 20
# The end of a frame, its length and the screen in view.
FRAME_LINE = re.compile(r"\d+ \d+\.\d+ \S+$")
# Where a frame's time went, in the order that the loop spends it: the frame's end, then each phase's name and
# milliseconds.
PHASES = ("events", "loaded", "timers", "tick", "idle", "paint", "upload", "draw", "present")
PHASE_LINE = re.compile(r"(\d+)" + "".join(rf" {name} (\d+\.\d+)" for name in PHASES) + "$")
# Time enough, even for a slow build on a loaded machine, for the curtain to lift over frames that take in the first
# screen's pictures.
SPLIT_SECONDS = 60
# Each number of the log is rounded to a hundredth.
ROUNDING_MS = 0.01 * (len(PHASES) + 1)
NO_SOUND_DEVICE = re.compile(r"There is no sound device \(.+\); the game runs silently\.$")
# What a software graphics driver may say of itself under a virtual X server, which is none of the game's.
GRAPHICS_DRIVER = re.compile(r"(libEGL|libGL|MESA)\b")
# Time enough, even for a sanitized build on a loaded machine, for the sound device to have been looked for; and
# how long the game is heard after its sentence, for anything said about the device after it.
SAYING_SECONDS = 60
AFTER_SAYING_SECONDS = 2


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


@contextlib.contextmanager
def game_started(*settings, audio="dummy", audio_device=None, stderr=subprocess.STDOUT):
    """The game on a display of its own, with a fresh folder for its data and these settings (`log.frames=true`
    and the like); it is killed at the end if it still runs."""
    with screen() as display, tempfile.TemporaryDirectory() as folder:
        environment = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": audio}
        if audio_device:
            environment["AUDIODEV"] = audio_device
        command = [GAME, "--data-dir", folder, "--size", "768x1024"]
        for setting in settings:
            command += ["--set", setting]
        game = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=stderr, text=True)
        try:
            yield game
        finally:
            if game.poll() is None:
                game.kill()
            game.communicate(timeout=PATIENCE)


class Start(unittest.TestCase):
    def test_the_first_frame_comes_before_the_game_is_built(self):
        with game_started("log.frames=true", "log.verbose=true") as game:
            lines = [game.stdout.readline().strip()]
            # The stand-in device introduces itself while the game is built.
            while not lines[-1].startswith("Device:") and len(lines) < 100:
                lines.append(game.stdout.readline().strip())
        self.assertRegex(lines[0], FRAME_LINE)
        self.assertTrue(lines[0].endswith(" curtain"), lines[0])
        self.assertTrue(lines[-1].startswith("Device:"), lines)

    def test_the_frame_log_splits_each_frame_into_its_phases(self):
        with game_started("log.frames=true", "log.phases=true", stderr=subprocess.PIPE) as game:
            frames, split = [], []

            def read(stream, into):
                for line in stream:
                    into.append(line.rstrip("\n"))

            readers = [threading.Thread(target=read, args=(game.stdout, frames), daemon=True),
                       threading.Thread(target=read, args=(game.stderr, split), daemon=True)]
            for reader in readers:
                reader.start()
            # Until a few frames after the first that hands pixels to the driver, however long the start takes.
            deadline = time.monotonic() + SPLIT_SECONDS
            while time.monotonic() < deadline and game.poll() is None:
                phases = [PHASE_LINE.match(line) for line in list(split)]
                handed = [at for at, match in enumerate(phases)
                          if match and float(match[2 + PHASES.index("upload")]) > 0]
                if handed and sum(map(bool, phases[handed[0]:])) > 2:
                    break
                time.sleep(0.1)
            game.kill()
            game.wait(timeout=PATIENCE)
            for reader in readers:
                reader.join(timeout=PATIENCE)
        # The curtain's first frame comes before the loop, and is not split.
        timed = [line.split() for line in frames[1:]]
        lines = [line for line in split if re.match(r"\d+ events ", line)]
        self.assertGreater(len(lines), 1, split)
        # The game may be stopped between a frame's line and its split.
        self.assertIn(len(timed) - len(lines), (0, 1))
        uploaded = 0
        for line, (end, length, *_) in zip(lines, timed):
            match = PHASE_LINE.match(line)
            # No phase is missing, out of its place or below nothing.
            self.assertTrue(match, line)
            # Each split belongs to its frame, and adds up to no more than it.
            self.assertEqual(match[1], end, line)
            self.assertLessEqual(sum(map(float, match.groups()[1:])), float(length) + ROUNDING_MS, line)
            uploaded += float(match[2 + PHASES.index("upload")])
        # The first screen's pictures go to the driver on the way.
        self.assertGreater(uploaded, 0)

    def test_without_a_sound_device_the_game_alone_speaks(self):
        # A card that no machine has stands for none at all, as the sound library looks for it just the same.
        with game_started(audio="alsa", audio_device="hw:99") as game:
            said = []

            def read():
                for line in game.stdout:
                    said.append(line.rstrip("\n"))

            reader = threading.Thread(target=read, daemon=True)
            reader.start()
            # The sound library complains, if at all, as the device is looked for, before the game's sentence:
            # what has come by a little after the sentence is all that the game says as it starts, however
            # long a slow build takes to come to it.
            deadline = time.monotonic() + SAYING_SECONDS
            while time.monotonic() < deadline and game.poll() is None and \
                    not any(NO_SOUND_DEVICE.search(line) for line in list(said)):
                time.sleep(0.1)
            time.sleep(AFTER_SAYING_SECONDS)
            game.kill()
            game.wait(timeout=PATIENCE)
            reader.join(timeout=PATIENCE)
        lines = [line for line in said if not GRAPHICS_DRIVER.match(line)]
        self.assertEqual(len(lines), 1, lines)
        self.assertRegex(lines[0], NO_SOUND_DEVICE)


if __name__ == "__main__":
    unittest.main()
