#!/usr/bin/python3
"""Takes the same pictures of the title screen, the map, the cave and a level from a build, on lumora-drive's
fixed clock and chance, so that two builds can be compared picture by picture (docs/TOOLS.md, Speed).

The level is the heaviest cascade of speed.py, shot at rest and while its cascade runs. A picture and the one
taken a frame after it show a frame drawn whole and one drawn again only where it changed."""

import argparse
import shutil
import subprocess
import tempfile
from pathlib import Path

CASCADE_LEVEL = 2
# The cascade level's diamond and the cross beside it, in columns and rows.
SWAP = "4 4 5 4"
ONE_FRAME = 17
DRAG_UP, DRAG_DOWN = "drag 768 1800 768 300", "drag 768 300 768 1800"


def shots():
    """The script, with `{}` where the folder of the pictures goes."""
    def shoot(name, then_one_frame=False):
        lines = [f"screenshot {{}}/{name}.png"]
        return lines + [f"wait {ONE_FRAME}", f"screenshot {{}}/{name}-1.png"] if then_one_frame else lines

    lines = ["until FreeBonusDialog", "won 30", "store Lumora1.6 dialogWelcomeState 99", "restart",
             "until FreeBonusDialog", "back", "until Menu", "wait 1500", *shoot("title-a"), "wait 1000",
             *shoot("title-b", True), "tap Menu/play", "until MainMap", "wait 2000", *shoot("map-start")]
    lines += [DRAG_UP, "wait 1500"] * 4 + ["wait 1500", *shoot("map-bottom", True)]
    lines += [DRAG_DOWN, "wait 1500"] * 8 + ["wait 1500", *shoot("map-middle")]
    lines += [DRAG_DOWN, "wait 700"] * 30 + ["wait 3000", *shoot("map-top", True)]
    lines += ["tap MainMap/cave", "until WelcomeCaveDialog", "tap WelcomeCaveDialog/continue", "until BonusMap",
              "wait 2000", *shoot("cave", True), f"level {CASCADE_LEVEL}", "until Level", "wait 3000",
              *shoot("level", True), f"swap {SWAP}", "wait 250", *shoot("cascade-250", True), "wait 250",
              *shoot("cascade-500"), "wait 500", *shoot("cascade-1000")]
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=Path, help="the optimised build's folder")
    parser.add_argument("pictures", type=Path, help="where the pictures go")
    arguments = parser.parse_args()
    build, pictures = arguments.build.resolve(), arguments.pictures.resolve()
    pictures.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        game = Path(folder)
        (game / "bin").mkdir()
        shutil.copy(build / "bin/lumora-drive", game / "bin")
        (game / "assets").symlink_to(build / "assets")
        shutil.copytree(build / "data", game / "data")
        shutil.copy(Path(__file__).with_name("cascade.level"), game / f"data/levels/main/{CASCADE_LEVEL:03}.level")
        script = "\n".join(line.replace("{}", str(pictures)) for line in shots()) + "\n"
        subprocess.run([game / "bin/lumora-drive", f"--data-dir={game / 'saves'}", "--set=drive.seed=1",
                        "--set=language=en", "--size=768x1024", "-"], input=script, text=True, check=True,
                       stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    main()
