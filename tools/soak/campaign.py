#!/usr/bin/python3
"""One player goes from a fresh installation along the whole road and through the cave, by touch, retrying losses."""

import argparse
import re
import tempfile
from pathlib import Path

from driver import LIVES_RETURN_MS, Driver, check

LEVELS_A_MAP = 300
CHEST_LEVELS = (10, 20, 40, 60, 80, 100, 120, 160, 220, 280)
# From this chest on, the cave has to be scrolled to its top.
FIRST_HIGH_CHEST = 6
MOST_TRIES = 200


class Player:
    def __init__(self, game):
        self.game = game
        self.plays = 0

    def play(self):
        """Plays the level that is starting, and answers the name of its result dialog."""
        self.plays += 1
        self.game.do("autoplay")
        while (top := self.game.do("wait 100")["dialogs"][-1]) not in ("WinDialog", "LossDialog", "EndBonusLevel"):
            self.game.press(f"{top}/{'continue' if top == 'DayTaskWin' else 'close'}")
            self.game.do("wait 3000")
        return top

    def win(self, level):
        for _ in range(MOST_TRIES):
            if self.play() == "WinDialog":
                return
            self.game.do(f"skip {LIVES_RETURN_MS}")
            self.game.press("LossDialog/restart", "StartDialog/play")
        check(False, f"level {level} was not won in {MOST_TRIES} tries")

    def start_from_map(self, level):
        if not self.game.dismiss(keeping=["StartDialog"])["dialogs"]:
            self.game.press(f"MainMap/level{level}")
        self.game.press("StartDialog/play")

    def visit_cave(self, chest):
        self.game.dismiss()
        self.game.press("MainMap/cave")
        self.game.dismiss()
        if chest >= FIRST_HIGH_CHEST:
            self.game.do(*["drag 768 300 768 1900", "wait 1000"] * 2)
        self.game.press(f"BonusMap/chest{chest}", "StartDialog/play")
        self.play()
        self.game.dismiss()
        self.game.press("BonusMap/island")

    def go_on(self, won):
        """From the result of one level to the start of the next."""
        self.game.press("WinDialog/next")
        if won in CHEST_LEVELS:
            self.visit_cave(CHEST_LEVELS.index(won) + 1)
        if won == LEVELS_A_MAP:
            self.game.dismiss()
            self.game.press("MainMap/portalNext")
        self.start_from_map(won + 1)

    def memory_mb(self):
        status = Path(f"/proc/{self.game.process.pid}/status").read_text()
        return int(re.search(r"VmRSS:\s*(\d+)", status)[1]) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", help="the lumora-drive program")
    parser.add_argument("--levels", type=int, default=340)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder, Driver(options.drive, folder, options.seed) as game:
        player = Player(game)
        game.press("FreeBonusDialog/get", "CompleteBuyDialog/continue", "Menu/play")
        for level in range(1, options.levels + 1):
            player.win(level)
            check(game.do()["won"] == level, f"the win of level {level} was not kept")
            if level % 20 == 0 or level == options.levels:
                print(f"level {level}: {player.plays} plays, {player.memory_mb():.1f} MB", flush=True)
            if level < options.levels:
                player.go_on(level)


if __name__ == "__main__":
    main()
