"""Holds docs/EVENTS.md to the sources, and the index's maker to what it promises."""

import contextlib
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
MAKER = ROOT / "tools" / "events" / "events_index.py"

EVENTS = """
    /// The door has let someone in. Nothing answers yet.
    struct DoorOpened : Visit {
        static constexpr std::string_view NAME = "DoorOpened";
        int door = 0;
    };
"""

# Sorted after the events' header, as a base from another folder may be.
VISIT = """
    struct Visit {
        std::string guest;
    };
"""

SENDER = """
    void Door::open() { dispatch(DoorOpened{number_}); }
"""

LISTENER = """
    Hall::Hall(Node& root) { root.on<DoorOpened>([this](const DoorOpened& opened) { light(opened.door); }); }
"""


def index(root: Path, mode: str) -> subprocess.CompletedProcess:
    return subprocess.run([sys.executable, MAKER, mode, "--root", root], capture_output=True, text=True, check=False)


class EventsIndexTest(unittest.TestCase):
    def test_the_project_index_is_true(self):
        result = index(ROOT, "--check")
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_wiring_an_event_anywhere_new_needs_the_index_made_again(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "src").mkdir()
            (root / "docs").mkdir()
            files = {"door_events.hpp": EVENTS, "door.cpp": SENDER, "visit.hpp": VISIT}
            for name, text in files.items():
                (root / "src" / name).write_text(textwrap.dedent(text))
            self.assertEqual(index(root, "--write").returncode, 0)
            written = (root / "docs" / "EVENTS.md").read_text()
            self.assertIn("| `DoorOpened` |", written)
            self.assertIn("`guest` (std::string)<br>`door` (int)", written, "its base's members, then its own")
            self.assertIn("[door](../src/door.cpp) | — |", written, "sent from the door, heard nowhere")

            changes = {
                "a new listener": ("hall.cpp", LISTENER),
                "a new sender": ("bell.cpp", "void Bell::ring() { hideWith(DoorOpened{}); }"),
                "a new event": ("door_events.hpp", EVENTS + EVENTS.replace("DoorOpened", "DoorShut")),
            }
            for change, (name, text) in changes.items():
                with self.subTest(change):
                    with changed(root / "src" / name, text):
                        result = index(root, "--check")
                        self.assertEqual(result.returncode, 1)
                        self.assertIn("wiring changed", result.stdout)
                    self.assertEqual(index(root, "--check").returncode, 0)

    def test_every_event_says_what_it_means_and_why_nothing_answers(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "src").mkdir()
            (root / "docs").mkdir()
            (root / "src" / "door_events.hpp").write_text(textwrap.dedent(EVENTS))
            self.assertEqual(index(root, "--write").returncode, 0)

            meanings = {
                "no meaning": ("", "say what it means"),
                "unheard, and no word of it": ("/// The door has let someone in.", "nothing listens"),
            }
            for case, (comment, fault) in meanings.items():
                with self.subTest(case):
                    text = EVENTS.replace("/// The door has let someone in. Nothing answers yet.", comment)
                    with changed(root / "src" / "door_events.hpp", text):
                        index(root, "--write")
                        result = index(root, "--check")
                        self.assertEqual(result.returncode, 1)
                        self.assertIn(f"DoorOpened (src/door_events.hpp): {fault}", result.stdout)

            with changed(root / "src" / "hall.cpp", LISTENER):
                result = index(root, "--write")
                self.assertEqual(result.returncode, 1, "heard, yet said to be unheard")
                self.assertIn("it is heard, but", result.stdout)


@contextlib.contextmanager
def changed(path: Path, text: str):
    """The file with that text for a while, then as it was, or gone again."""
    before = path.read_text() if path.exists() else None
    path.write_text(textwrap.dedent(text))
    try:
        yield
    finally:
        if before is None:
            path.unlink()
        else:
            path.write_text(before)


if __name__ == "__main__":
    unittest.main()
