#!/usr/bin/python3
"""Two friends on one real server see each other and exchange a life, and lose nothing when it is restarted."""

import argparse
import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

from driver import Driver, check

SERVER = Path(__file__).resolve().parents[2] / "server/run.sh"
APP_ID = "TwoPlayers"
START_SECONDS = 120
SKIPPED = 77
SYNC_MS = 61000


class Server:
    def __init__(self, folder):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        self.url = f"http://127.0.0.1:{port}"
        self.environment = {**os.environ, "LUMORA_SERVER_DIR": folder, "LUMORA_PORT": str(port), "LUMORA_APP_ID": APP_ID}
        self.process = None

    def get(self, path):
        request = urllib.request.Request(f"{self.url}/1/{path}", headers={"X-Parse-Application-Id": APP_ID})
        with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(request, timeout=10) as reply:
            return json.load(reply)

    def start(self):
        self.process = subprocess.Popen([SERVER], env=self.environment)
        deadline = time.monotonic() + START_SECONDS
        while self.process.poll() is None and time.monotonic() < deadline:
            try:
                return self.get("config")
            except OSError:
                time.sleep(0.3)
        check(False, "the server did not start")

    def stop(self):
        self.process.terminate()
        self.process.wait()


def join(drive, folder, server, me, friend):
    """A player who has won two levels and has connected."""
    folder = Path(folder) / me["name"]
    folder.mkdir()
    (folder / "social_account.json").write_text(json.dumps({"profile": me, "friends": [friend]}))
    game = Driver(drive, folder, int(me["id"]), database_url=server.url, database_app_id=APP_ID)
    game.dismiss()
    for level in (1, 2):
        game.do(f"level {level}", "autoplay 1")
        game.press("WinDialog/close")
    game.dismiss()
    game.do("back")
    game.dismiss()
    game.press("Menu/connect", "ConnectionDialog/continue")
    return game


def back_to_map(game):
    game.do("restart")
    game.dismiss()
    game.press("Menu/play")
    game.dismiss()


def exchange_a_life(asker, giver):
    asker.do("level 3", "until Level", "back")
    asker.press("LevelBreakDialog/leave")
    asker.dismiss()
    asker.press("MainMap/lives")
    asker.do("until AskMyFriendDialog/selectAll")
    asker.press("AskMyFriendDialog/send")
    check(asker.dismiss()["lives"] == 4, "giving up cost no life")
    for game in (giver, asker):
        back_to_map(game)
        game.press("MainMap/messages", "MessagesDialog/row0")
        game.dismiss()
    check(asker.do()["lives"] == 5, "the life did not arrive")


def survive_a_restart(game, server):
    """Wins a level and pays for coins while the server is away."""
    game.press("MainMap/coins", "StoreCoinDialog/buy17")
    coins = game.do("until Alert")["coins"]
    server.stop()
    game.press("Alert/yes")
    game.do("wait 60000")
    game.dismiss()
    game.do("level 3", "autoplay 1")
    server.start()
    game.do(f"wait {SYNC_MS}")
    game.press("WinDialog/close")
    game.do(f"wait {SYNC_MS}", "deactivate", "activate", "wait 300000")

    record = game.record()
    row = server.get(f"classes/Player/{record['baseId']}")
    check(row["moneyInc"] + row["moneyDec"] == game.do()["coins"] == coins + 30, f"coins went astray: {row}")
    check(record["scores"]["3"] in row.values(), f"the score did not reach the server: {row}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", help="the lumora-drive program")
    parser.add_argument("--if-installed", action="store_true", help="skip unless server/with-server.sh could start one")
    options = parser.parse_args()
    if options.if_installed and "LUMORA_TEST_DATABASE_URL" not in os.environ:
        sys.exit(SKIPPED)

    ann, bo = {"id": "101", "name": "Ann"}, {"id": "102", "name": "Bo"}
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as server_folder:
        server = Server(server_folder)
        try:
            server.start()
            with join(options.drive, folder, server, ann, bo) as first, \
                    join(options.drive, folder, server, bo, ann) as second:
                for game in (first, second):
                    back_to_map(game)
                    game.do("expect MainMap/friend")
                exchange_a_life(first, second)
                survive_a_restart(first, server)
        finally:
            server.stop()
    print("two players met, exchanged a life, and lost nothing while the server was away")


if __name__ == "__main__":
    main()
