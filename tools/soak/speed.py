#!/usr/bin/python3
"""Measures the real game beside an empty window and a floor, at 768 by 1024 under software OpenGL, by real mouse and
keys in a real window: along a standard route and along a player's longer evening. Needs Xvfb, xdotool and xwd, and
a machine that is doing nothing else."""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from driver import Driver

FRAME_MS = 1000 / 60
STARTS = 5
# In window pixels.
TITLE_PLAY, START_PLAY = (384, 520), (500, 570)
DIAMOND, CROSS = (384, 497), (462, 497)
NEXT_LEVEL = (278, 744)
CASCADE_LEVEL = 2
WIDTH, HEIGHT = 768, 1024
# A screen dump ends with the pixels, four bytes each.
PIXEL_BYTES = 4
# What the curtain itself takes at the start: the font, the main pictures and the title's pictures each load
# behind it for at least 10 + 500 ms, then it waits 500 ms and fades for 400 ms.
CURTAIN_MS = 3 * (10 + 500) + 500 + 400
# Every so many pixels of a screen dump are read, which is quick and plenty to tell a flat curtain from a picture.
SAMPLE_STRIDE = 97
# How much brighter than the curtain the screen must be once it lifts, and how little it may then change, in
# samples in a row, to count as still.
LIFTING, STILL, STILL_SAMPLES = 10, 1, 3
WATCH_SECONDS = 6
# Cores are counted over this long, once a screen has settled for the time before it.
CORES_SECONDS, SETTLE_SECONDS = 10, 3
# The title screen settles once the curtain has gone and its entrance has played.
TITLE_SETTLE_SECONDS = 8
BACK_KEY = "Escape"
# The break dialog's button that leaves the level, in window pixels.
LEAVE_LEVEL = (522, 714)
# How long a screen may take to come into view after the tap that asks for it, the curtain included.
REACH_SECONDS = 15
# The long route's player has won the first twenty levels, has seen their lessons, and stands before the next.
LONG_ROUTE_WON = 20
LONG_ROUTE_LEVELS = (20, 21)
SEEN_LESSONS = "{" + ",".join(f'"{level}":1' for level in LONG_ROUTE_LEVELS) + "}"
# On the map where it opens for that player, and in the cave, in window pixels. After a level the map opens a
# little further up the road, beside the level left.
CAVE, ISLAND, COIN_SHOP = (690, 355), (692, 92), (95, 210)
LEVEL_BUTTONS = {20: (570, 560), 21: (482, 416)}
PAUSE, OPTIONS_EXIT = (75, 945), (552, 455)
LEVEL_SECONDS = 5
# A frame longer than this is a frame missed at 30 frames a second, the least that idle motion is shown at.
LONG_FRAME_MS = 2 * FRAME_MS
# With it, the game splits each frame's time into its phases on its error stream; a long frame's share of each
# tells the game's own work from a machine too loaded to give it the cores.
PHASES_SETTING = "--set=log.phases=true"
PHASES_LINE = re.compile(r"\d+ events ")
# Phases shorter than this are left out of a long frame's breakdown.
PHASE_SHOWN_MS = 1
LONG_FRAMES_SHOWN = 12
# What the graphics driver does in a frame, as against the game's own work.
DRIVER_PHASES = ("draw", "present")


class NotReached(Exception):
    """The game is not on the screen that a measure was meant for, so the measure would mean nothing."""


def shown(screen, dialog):
    return f"{dialog} over {screen}" if dialog else screen or "nothing"


class Program:
    """A running program that prints a line for each frame: its end, its length and, for the game, the screen in
    view."""

    def __init__(self, *command, environment=None):
        start = time.monotonic()
        phased = PHASES_SETTING in command
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE if phased else None,
                                        text=True, env=environment)
        self.process.stdout.readline()
        self.first_frame_ms = (time.monotonic() - start) * 1000
        self.frames = []
        self.screens = []
        self.dialogs = []
        self.ends = []
        # By the frame's end: where its time went, as the game's frame log splits it.
        self.phases = {}
        self.window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                      str(self.process.pid)], capture_output=True, text=True,
                                     check=True).stdout.split()[0]
        threading.Thread(target=self._read, daemon=True).start()
        if phased:
            threading.Thread(target=self._read_phases, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            words = line.split()
            self.ends.append(words[0])
            self.frames.append(float(words[1]))
            self.screens.append(words[2] if len(words) > 2 else "")
            self.dialogs.append(words[3] if len(words) > 3 else "")

    def _read_phases(self):
        for line in self.process.stderr:
            if PHASES_LINE.match(line):
                words = line.split()
                self.phases[words[0]] = {name: float(ms) for name, ms in zip(words[1::2], words[2::2])}
            else:
                print(line, end="", file=sys.stderr)

    def screen(self):
        return self.screens[-1] if self.screens else ""

    def dialog(self):
        return self.dialogs[-1] if self.dialogs else ""

    def reach(self, screen, dialog="", seconds=REACH_SECONDS):
        """Waits until that screen is in view with the curtain gone, under that dialog, none ("") or any (None),
        and fails loudly if it never is."""
        deadline = time.monotonic() + seconds
        while self.screen() != screen or dialog not in (None, self.dialog()):
            if time.monotonic() > deadline:
                raise NotReached(f"{shown(screen, dialog or '')} never came into view; the game shows "
                                 f"{shown(self.screen(), self.dialog())}")
            time.sleep(0.05)

    def cores_on(self, screen, dialog="", seconds=CORES_SECONDS):
        """Cores over that long, all of it on that screen and under that dialog."""
        self.reach(screen, dialog)
        time.sleep(SETTLE_SECONDS)
        first = len(self.screens)
        cores = self.cores(seconds)
        seen = set(zip(self.screens[first:], self.dialogs[first:]))
        if seen != {(screen, dialog)}:
            raise NotReached(f"cores meant for {shown(screen, dialog)} were counted on "
                             f"{', '.join(sorted(shown(*pair) for pair in seen)) or 'no frame'}")
        return cores

    def peak_mb(self):
        return int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{self.process.pid}/status").read_text())[1]) / 1024

    def cpu_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")")[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def cores(self, seconds=CORES_SECONDS):
        before = self.cpu_seconds()
        time.sleep(seconds)
        return (self.cpu_seconds() - before) / seconds

    def stop(self):
        self.process.kill()
        self.process.wait()
        return self


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


# Points are in the window's own pixels: a window manager puts the window where it likes.
def click(game, point, then_wait):
    xdotool("mousemove", "--window", game.window, *point, "click", 1)
    time.sleep(then_wait)


def drag(game, start, end, steps):
    moves = [word for step in range(1, steps + 1) for word in
             ("mousemove", "--window", game.window, *(a + (b - a) * step // steps for a, b in zip(start, end)),
              "sleep", 0.016)]
    xdotool("mousemove", "--window", game.window, *start, "mousedown", 1, *moves, "mouseup", 1)


def key(game, name):
    xdotool("windowfocus", "--sync", game.window, "key", name)


def brightness(game):
    """The mean of the colours of a sample of the window's pixels. The fourth byte of each is left out: the window
    has no alpha, and what lies there depends on whether a pixel was drawn or cleared."""
    dump = subprocess.run(["xwd", "-id", game.window, "-silent"], capture_output=True, check=True).stdout
    pixels = dump[-WIDTH * HEIGHT * PIXEL_BYTES:]
    sample = [colour for at in range(0, len(pixels), SAMPLE_STRIDE * PIXEL_BYTES) for colour in pixels[at:at + 3]]
    return sum(sample) / len(sample)


def title_screen(command):
    """When the curtain has cleared from the title screen, in ms from the start, and the first frame's time: the
    curtain is one flat colour, and the screen is still once it has faded."""
    start = time.monotonic()
    game = Program(*command)
    samples = []
    while time.monotonic() - start < WATCH_SECONDS:
        samples.append((time.monotonic() - start, brightness(game)))
    game.stop()
    curtain = samples[0][1]
    rising = next(i for i, (_, level) in enumerate(samples) if level > curtain + LIFTING)
    still = next(i for i in range(rising, len(samples) - STILL_SAMPLES)
                 if all(abs(samples[j + 1][1] - samples[j][1]) < STILL for j in range(i, i + STILL_SAMPLES)))
    return samples[still][0] * 1000, game.first_frame_ms


def report_frames(what, game, action):
    game.frames.clear()
    action()
    frames = sorted(game.frames)
    in_time = sum(length <= FRAME_MS for length in frames) / len(frames)
    print(f"{what}: {len(frames)} frames, median {statistics.median(frames):.1f} ms, "
          f"99th percentile {frames[len(frames) * 99 // 100]:.1f} ms, longest {frames[-1]:.1f} ms, "
          f"{in_time:.1%} within {FRAME_MS:.1f} ms")


def install(build, folder):
    """A copy of the game in which one level is the heaviest cascade, and a player who stands before it; and a
    player for the long route, whose first visits of the cave and the map are behind them."""
    (folder / "bin").mkdir()
    for program in ("lumora", "lumora-drive"):
        shutil.copy(build / "bin" / program, folder / "bin")
    (folder / "assets").symlink_to(build / "assets")
    shutil.copytree(build / "data", folder / "data")
    shutil.copy(Path(__file__).with_name("cascade.level"), folder / f"data/levels/main/{CASCADE_LEVEL:03}.level")
    drive = folder / "bin/lumora-drive"
    with Driver(drive, folder / "saves", 0) as game:
        game.press("FreeBonusDialog/get", "CompleteBuyDialog/continue")
        game.do(f"level {CASCADE_LEVEL - 1}", "autoplay 1")
    with Driver(drive, folder / "evening", 0) as game:
        game.press("FreeBonusDialog/get", "CompleteBuyDialog/continue")
        game.do(f"won {LONG_ROUTE_WON}", f"store Lumora1.6 tutorialCount {SEEN_LESSONS}", "restart")
        # Once at each place, and again after a start, for the dialogs that a first visit or a new start brings.
        for _ in range(2):
            game.press("Menu/play")
            game.dismiss()
            game.press("MainMap/cave")
            game.dismiss()
            game.press("BonusMap/island")
            game.dismiss()
            game.do("restart")
    # A build from before the frame log split its frames knows no such setting.
    knows = "log.phases" in subprocess.run([folder / "bin/lumora", "--help"], capture_output=True, text=True).stdout
    return [[folder / "bin/lumora", f"--data-dir={folder / saves}", "--size=768x1024", "--set=log.frames=true",
             *([PHASES_SETTING] if knows else [])] for saves in ("saves", "evening")]


def first_frames(game_command, empty_command):
    """With the sound device of the environment, and with none at all."""
    for sound, driver in (("a sound device", "dummy"), ("no sound device", None)):
        if driver is None:
            # As on a machine with no sound card and no sound server, where the library looks for each in turn.
            del os.environ["SDL_AUDIODRIVER"]
        else:
            os.environ["SDL_AUDIODRIVER"] = driver
        starts = [statistics.median(Program(*command).stop().first_frame_ms for _ in range(STARTS))
                  for command in (game_command, empty_command)]
        print(f"first frame with {sound}: {starts[0]:.0f} ms, {starts[0] / starts[1]:.2f} times the empty "
              f"window's {starts[1]:.0f} ms")
    os.environ["SDL_AUDIODRIVER"] = "dummy"


def floor_cores(floor_command):
    """The floor's cores, and what its frames, each drawn whole, take on the machine as it is."""
    floor = Program(*floor_command)
    try:
        time.sleep(SETTLE_SECONDS)
        first = len(floor.frames)
        cores = floor.cores()
    finally:
        floor.stop()
    frames = sorted(floor.frames[first:])
    # A floor of a build from before it timed its frames gives each as 0.
    if frames and frames[-1] > 0:
        print(f"floor's frames: median {statistics.median(frames):.1f} ms, longest {frames[-1]:.1f} ms, "
              f"{sum(length > LONG_FRAME_MS for length in frames)} of {len(frames)} over {LONG_FRAME_MS:.0f} ms")
    return cores


def report_cores(what, cores, floor):
    print(f"{what}: {cores:.2f} cores, {cores / floor:.2f} times the floor's")


def rest(game_command, empty_command, floor_command, cache=None):
    """Cores at rest on the title screen, the map and a level, against the floor's; the longest frame on the way
    through them and back, past the first; and the peak memory on the way, above the empty window's. With a
    folder, the driver keeps its shader cache there."""
    floor = floor_cores(floor_command)
    print(f"floor, a board's worth of blended pictures at 60 frames a second: {floor:.2f} cores")
    environment = None if cache is None else dict(os.environ, MESA_SHADER_CACHE_DIR=str(cache))
    game = Program(*game_command, environment=environment)
    try:
        game.reach("Menu")
        time.sleep(TITLE_SETTLE_SECONDS - SETTLE_SECONDS)
        report_cores("title screen at rest", game.cores_on("Menu"), floor)
        click(game, TITLE_PLAY, 0)
        report_cores("map at rest", game.cores_on("MainMap"), floor)
        click(game, NEXT_LEVEL, 2)
        click(game, START_PLAY, 0)
        report_cores("level at rest", game.cores_on("Level"), floor)
        key(game, BACK_KEY)
        time.sleep(1)
        click(game, LEAVE_LEVEL, 0)
        game.reach("MainMap")
        time.sleep(SETTLE_SECONDS)
        frames = game.frames
        longest = max(range(len(frames)), key=frames.__getitem__)
        print(f"longest frame from the title screen to a level and back to the map: {frames[longest]:.1f} ms, "
              f"on {game.screens[longest] or 'no screen'}, "
              f"{sum(length > 2 * FRAME_MS for length in frames)} of {len(frames)} frames over {2 * FRAME_MS:.0f} ms")
        empty = Program(*empty_command, environment=environment)
        time.sleep(2)
        print(f"peak memory from the title screen to a level and back to the map: "
              f"{game.peak_mb() - empty.peak_mb():.1f} MB above the empty window's")
        empty.stop()
    finally:
        game.stop()


def close_dialogs(game, screen):
    """Once the screen is in view, closes with the back key whatever dialog a new day or the network brings."""
    game.reach(screen, None)
    time.sleep(SETTLE_SECONDS)
    while game.dialog():
        print(f"  closed {game.dialog()} over {screen}")
        key(game, BACK_KEY)
        time.sleep(SETTLE_SECONDS)
    game.reach(screen)


def long_route(game_command, empty_command, floor, cache):
    """Along a player's evening, with the driver's shader cache in that folder: each stop's cores at rest against
    the floor, the longest frames once the title screen is up, and the peak memory above the empty window's."""
    environment = dict(os.environ, MESA_SHADER_CACHE_DIR=str(cache))
    empty = Program(*empty_command, environment=environment)
    empty_peak = empty.peak_mb()
    empty.stop()
    game = Program(*game_command, environment=environment)
    stops = []

    def stop(what, screen, dialog=""):
        cores = game.cores_on(screen, dialog)
        stops.append((what, cores, game.peak_mb() - empty_peak))

    def level(number):
        click(game, LEVEL_BUTTONS[number], 0)
        game.reach("MainMap", "StartDialog")
        time.sleep(1)
        click(game, START_PLAY, 0)
        game.reach("Level")
        time.sleep(LEVEL_SECONDS)
        stops.append((f"level {number}, after {LEVEL_SECONDS} s", None, game.peak_mb() - empty_peak))
        click(game, PAUSE, 0)
        stop(f"paused in level {number}", "Level", "OptionsDialog")
        click(game, OPTIONS_EXIT, 0)
        game.reach("Level", "LevelBreakDialog")
        time.sleep(1)
        click(game, LEAVE_LEVEL, 0)
        close_dialogs(game, "MainMap")

    def compiled():
        return sum(1 for entry in cache.rglob("*") if entry.is_file())

    try:
        game.reach("Menu")
        first = len(game.frames)
        compiled_before = compiled()
        time.sleep(TITLE_SETTLE_SECONDS - SETTLE_SECONDS)
        stop("title screen", "Menu")
        click(game, TITLE_PLAY, 0)
        close_dialogs(game, "MainMap")
        stop("map", "MainMap")
        click(game, CAVE, 0)
        close_dialogs(game, "BonusMap")
        stop("cave", "BonusMap")
        click(game, ISLAND, 0)
        close_dialogs(game, "MainMap")
        click(game, COIN_SHOP, 0)
        stop("coin shop", "MainMap", "StoreCoinDialog")
        key(game, BACK_KEY)
        close_dialogs(game, "MainMap")
        for number in LONG_ROUTE_LEVELS:
            level(number)
        stop("map at the end", "MainMap")
        frames = list(zip(game.frames, game.screens, game.dialogs, game.ends))[first:]
        compiled_after = compiled()
    finally:
        game.stop()
    for what, cores, peak in stops:
        print(f"  {what}: " + (f"{cores:.2f} cores, {cores / floor:.2f} times the floor's; " if cores else "") +
              f"peak so far {peak:.1f} MB above the empty window's")
    for where, these in (("with a screen in view", [frame for frame in frames if frame[1] != "curtain"]),
                         ("behind the curtain", [frame for frame in frames if frame[1] == "curtain"])):
        longest = max(these)
        over = [frame for frame in these if frame[0] > LONG_FRAME_MS]
        print(f"  longest frame {where}, once the title screen was up: {longest[0]:.1f} ms, on "
              f"{shown(*longest[1:3])}; {len(over)} of {len(these)} frames over {LONG_FRAME_MS:.0f} ms")
        for length, screen, dialog, end in sorted(over, reverse=True)[:LONG_FRAMES_SHOWN]:
            phases = game.phases.get(end, {})
            print(f"    {length:.1f} ms on {shown(screen, dialog)}" +
                  "".join(f"{', ' if i else ': '}{name} {ms:.1f}"
                          for i, (name, ms) in enumerate((n, m) for n, m in phases.items() if m >= PHASE_SHOWN_MS)))
        if game.phases:
            own = [(sum(ms for name, ms in game.phases.get(end, {}).items() if name not in DRIVER_PHASES), screen,
                    dialog, end) for _, screen, dialog, end in these]
            most = max(own)
            split = "".join(f", {name} {ms:.1f}" for name, ms in game.phases.get(most[3], {}).items()
                            if name not in DRIVER_PHASES and ms >= PHASE_SHOWN_MS)
            print(f"    the game's own work in a frame, all but the driver's drawing and presenting: at most "
                  f"{most[0]:.1f} ms, on {shown(*most[1:3])}{split}; "
                  f"{sum(work > LONG_FRAME_MS / 2 for work, *_ in own)} of {len(own)} frames over "
                  f"{LONG_FRAME_MS / 2:.1f} ms")
            uploads = [(game.phases.get(end, {}).get("upload", 0), screen, dialog) for _, screen, dialog, end in these]
            most = max(uploads)
            print(f"    pixels handed to the driver in a frame: at most {most[0]:.1f} ms, on {shown(*most[1:])}")
    print(f"  programs that the driver had to compile once the title screen was up: "
          f"{compiled_after - compiled_before}, of {compiled_after} in its cache at the end")
    print(f"  peak memory: {stops[-1][2]:.1f} MB above the empty window's")


def rests(game_command, empty_command, floor_command):
    """The standard route with the driver's shader cache empty, as on the first start after installing, then with
    the cache that it left, so that each state of the cache stands beside the long route's in the same state."""
    with tempfile.TemporaryDirectory() as cache:
        for state in ("empty", "warm"):
            print(f"the standard route, with the shader cache {state}:", flush=True)
            rest(game_command, empty_command, floor_command, Path(cache))


def long_routes(game_command, empty_command, floor_command):
    with tempfile.TemporaryDirectory() as cache:
        for state in ("empty", "warm"):
            # Just before each route, as the machine's load changes.
            floor = floor_cores(floor_command)
            print(f"floor: {floor:.2f} cores")
            print(f"the long route, with the shader cache {state}:", flush=True)
            long_route(game_command, empty_command, floor, Path(cache))


def measure(game_command, long_command, empty_command, floor_command, only):
    if only == "long":
        long_routes(long_command, empty_command, floor_command)
        return
    rests(game_command, empty_command, floor_command)
    if only == "rest":
        return
    first_frames(game_command, empty_command)
    title, first = map(statistics.median, zip(*(title_screen(game_command) for _ in range(STARTS))))
    print(f"title screen: {title:.0f} ms, {title - first:.0f} ms after the first frame, where the curtain's own "
          f"times take {CURTAIN_MS} ms")

    game = Program(*game_command)
    try:
        game.reach("Menu")
        time.sleep(TITLE_SETTLE_SECONDS)
        click(game, TITLE_PLAY, 0)
        game.reach("MainMap")
        time.sleep(SETTLE_SECONDS)
        sweeps = [((600, 200), (600, 900))] * 8 + [((600, 900), (600, 200))] * 12
        report_frames("scrolling the map", game, lambda: [drag(game, *sweep, 20) for sweep in sweeps])
        time.sleep(2)
        click(game, NEXT_LEVEL, 2)
        click(game, START_PLAY, 0)
        game.reach("Level")
        time.sleep(SETTLE_SECONDS)
        report_frames("the heaviest cascade", game, lambda: (drag(game, DIAMOND, CROSS, 4), time.sleep(8)))

        empty = Program(*empty_command)
        xdotool("windowfocus", "--sync", empty.window)
        time.sleep(2)
        before = game.cpu_seconds()
        time.sleep(10)
        print(f"inactive: {(game.cpu_seconds() - before) / 10:.1%} of a core")
        print(f"peak memory: {game.peak_mb():.0f} MB, {game.peak_mb() - empty.peak_mb():.0f} MB above the empty window's")
        empty.stop()
    finally:
        game.stop()
    long_routes(long_command, empty_command, floor_command)


# The Debian packages of the X tools above that the game's own build does not need.
PACKAGES = ["xdotool", "x11-apps"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("builds", type=Path, nargs="+",
                        help="the optimised build's folder; several are measured one after another, for comparison")
    parser.add_argument("--display", help="an X server of your own, of at least 768 by 1024, instead of a new one")
    parser.add_argument("--rest-only", action="store_const", const="rest", dest="only",
                        help="only the standard route, with an empty shader cache and then a warm one")
    parser.add_argument("--long-only", action="store_const", const="long", dest="only",
                        help="only the long route, with an empty shader cache and then a warm one")
    arguments = parser.parse_args()
    subprocess.run([Path(__file__).resolve().parents[2] / "scripts/install-packages", *PACKAGES], check=True)

    screen = None
    if arguments.display is None:
        screen = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24"],
                                  stdout=subprocess.PIPE, text=True)
        arguments.display = f":{screen.stdout.readline().strip()}"
    os.environ.update(DISPLAY=arguments.display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
    try:
        for build in map(Path.resolve, arguments.builds):
            if len(arguments.builds) > 1:
                print(f"{build}:", flush=True)
            with tempfile.TemporaryDirectory() as folder:
                measure(*install(build, Path(folder)), [build / "bin/lumora-empty-window"],
                        [build / "bin/lumora-floor"], arguments.only)
    finally:
        if screen is not None:
            screen.terminate()


if __name__ == "__main__":
    main()
