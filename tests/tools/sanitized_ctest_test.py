"""Holds scripts/sanitized-ctest to running again only the tests after which LeakSanitizer's tracer broke down."""

import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPT = ROOT / "scripts" / "sanitized-ctest"

# Each test passes its own checks; a test given MARK as its second argument then ends as the tracer's breakdown
# does the first time it runs; one given REAL fails for a reason of its own as well.
TEST = textwrap.dedent(
    """\
    echo "[==========] 1 test ran."
    case "$2" in *REAL*) echo "[  PASSED  ] 0 tests."; echo "[  FAILED  ] 1 test, listed below:" ;;
        *) echo "[  PASSED  ] 1 test." ;; esac
    case "$2" in *TRACER*) ;; *REAL*) exit 1 ;; *) exit 0 ;; esac
    echo "Tracer caught signal 11: addr=0x0 pc=0x0 sp=0x0" >&2
    echo "==1==LeakSanitizer has encountered a fatal error." >&2
    case "$2" in *ALWAYS*|*REAL*) exit 1 ;; esac
    [ -e "$1" ] && exit 0
    touch "$1"
    exit 1
    """
)

# A parametrised test's name, as the runner lists it.
PARAMETRISED = "Both/DatabaseTest.Reads/Embedded  # GetParam() = Embedded"


def run(tests):
    """sanitized-ctest's exit status and output over a build of `tests`, each a name and how it behaves."""
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "test.sh").write_text(TEST)
        lines = ["cmake_minimum_required(VERSION 3.19)", "project(scratch NONE)", "enable_testing()"]
        for i, (name, behaviour) in enumerate(tests):
            lines.append(f'add_test(NAME "{name}" COMMAND sh "{root}/test.sh" "{root}/ran{i}" {behaviour})')
        (root / "CMakeLists.txt").write_text("\n".join(lines) + "\n")
        subprocess.run(["cmake", "-S", root, "-B", root / "build"], check=True, capture_output=True, text=True)
        done = subprocess.run(
            [sys.executable, SCRIPT, "--test-dir", root / "build"], capture_output=True, text=True, check=False
        )
        return done.returncode, done.stdout + done.stderr


class SanitizedCtest(unittest.TestCase):
    def test_runs_again_only_what_the_tracer_alone_failed(self):
        cases = [
            ("the tracer broke once, in names with spaces and '#'", [(PARAMETRISED, "TRACER"), ("a b#c", "TRACER")],
             True),
            ("the tracer broke twice", [("once", "TRACER"), ("twice", "TRACER-ALWAYS")], False),
            ("a real failure beside a breakdown", [("broke", "TRACER"), ("failed", "REAL")], False),
            ("a real failure that the tracer then broke on", [("failed", "REAL-TRACER")], False),
        ]
        for what, tests, passes in cases:
            with self.subTest(what):
                returned, output = run(tests)
                self.assertEqual(returned == 0, passes, output)
                ran_again = passes or what == "the tracer broke twice"
                self.assertEqual("running them again" in output, ran_again, output)


if __name__ == "__main__":
    unittest.main()
