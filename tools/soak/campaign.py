#!/usr/bin/python3
"""One player goes from a fresh installation along the whole road and through the cave, by touch, retrying losses."""

import argparse
import tempfile

from driver import LIVES_RETURN_MS, Driver, check

LEVELS_A_MAP = 300
CHEST_LEVELS = (10, 20, 40, 60, 80, 100, 120, 160, 220, 280)
# From this chest on, the cave has to be scrolled to its top.
FIRST_HIGH_CHEST = 6
MOST_TRIES = 200
# Memory is measured on the map after these levels, one past each twentieth: none of them has a guardian or
# a chest, whose pictures come and go, and the road's pictures are the same as long as the map is.
MEASURED = range(21, 340, 20)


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

    def start_from_map(self, level, on_map):
        shown = self.game.dismiss(keeping=["StartDialog"])
        on_map()
        if not shown["dialogs"]:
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

    def go_on(self, won, on_map=lambda: None):
        """From the result of one level to the start of the next, calling `on_map` once the map has settled."""
        self.game.press("WinDialog/next")
        if won in CHEST_LEVELS:
            self.visit_cave(CHEST_LEVELS.index(won) + 1)
        if won == LEVELS_A_MAP:
            self.game.dismiss()
            self.game.press("MainMap/portalNext")
        self.start_from_map(won + 1, on_map)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", help="the lumora-drive program")
    parser.add_argument("--levels", type=int, default=340)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder, Driver(options.drive, folder, options.seed) as game:
        player = Player(game)
        baseline = None

        def measure(level):
            nonlocal baseline
            resident, heap = game.memory_mb()
            baseline = baseline or (level, resident, heap)
            growth = (f", {resident - baseline[1]:+.1f} and {heap - baseline[2]:+.1f} since level {baseline[0]}"
                      if level != baseline[0] else "")
            print(f"level {level}: {player.plays} plays; on the map after it, {resident:.1f} MB resident and "
                  f"{heap:.1f} MB of heap in use{growth}", flush=True)

        game.press("FreeBonusDialog/get", "CompleteBuyDialog/continue", "Menu/play")
        for level in range(1, options.levels + 1):
            player.win(level)
            check(game.do()["won"] == level, f"the win of level {level} was not kept")
            if level < options.levels:
                player.go_on(level, lambda: measure(level) if level in MEASURED else None)
            else:
                print(f"level {level}: {player.plays} plays", flush=True)


if __name__ == "__main__":
    main()
