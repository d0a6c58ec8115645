#!/usr/bin/python3
"""Kills the game at random moments of play and purchase. Each restart must have every finished level, and every
paid coin exactly once."""

import argparse
import json
import random
import sqlite3
import tempfile
import threading
import time
from contextlib import closing

from driver import LIVES_RETURN_MS, Driver, GameStopped, check

PACK, PACK_COINS, START_COINS = 17, 30, 40
# Play stays among the early levels, which bring no offers.
LAST_LEVEL = 4


def orders_paid(folder):
    """How many payments the test store has taken."""
    with closing(sqlite3.connect(f"{folder}/stores.db")) as stores:
        row = stores.execute("SELECT json FROM stores WHERE name = 'TestBilling'").fetchone()
    return json.loads(row[0])["orders"] if row else 0


class Victim:
    """A player who keeps note of what the game has confirmed."""

    def __init__(self, folder, rng):
        self.folder, self.rng = folder, rng
        self.wins = 0

    def verify(self, game):
        state = game.dismiss()
        expected = START_COINS + PACK_COINS * orders_paid(self.folder)
        check(state["coins"] == expected, f"{state['coins']} coins where {expected} were paid for")
        record = game.record()
        check(record["moneyInc"] == expected, f"the database holds {record['moneyInc']} coins, not {expected}")
        check(sum(record["levelWinCount"].values()) >= self.wins, "a finished level was lost")
        check(state["won"] >= min(self.wins, LAST_LEVEL), "a score was lost")

    def finish_level(self, game):
        level = min(game.do()["won"] + 1, LAST_LEVEL)
        game.do(f"level {level}", "autoplay 1")
        self.wins += 1
        game.press("WinDialog/close")

    def ready_to_pay(self, game):
        game.press("MainMap/coins", f"StoreCoinDialog/buy{PACK}")
        game.do("until Alert/yes")

    def pay(self, game):
        game.press("Alert/yes", "CompleteBuyDialog/continue")

    def die(self, game):
        """Times one level or payment, and is killed within that time of starting the next."""
        self.finish_level(game)
        prepare, act = self.rng.choice([(lambda _: None, self.finish_level), (self.ready_to_pay, self.pay)])
        prepare(game)
        start = time.monotonic()
        act(game)
        length = time.monotonic() - start
        game.dismiss()
        prepare(game)
        killer = threading.Timer(self.rng.uniform(0, length), game.process.kill)
        killer.start()
        try:
            act(game)
        except GameStopped:
            pass
        killer.join()
        game.process.communicate()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", help="the lumora-drive program")
    parser.add_argument("--kills", type=int, default=200)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        victim = Victim(folder, random.Random())
        for life in range(1, options.kills + 1):
            game = Driver(options.drive, folder, life)
            victim.verify(game)
            game.do(f"skip {life * LIVES_RETURN_MS}")
            victim.die(game)
        with Driver(options.drive, folder, options.kills + 1) as game:
            victim.verify(game)
        print(f"{options.kills} kills: {victim.wins} wins and {orders_paid(folder)} payments, all kept once")


if __name__ == "__main__":
    main()
