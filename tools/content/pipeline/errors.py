"""How the pipeline refuses a source."""

import subprocess


class ContentError(Exception):
    """A fault in a source, worded for the person who wrote it."""


def run_tool(subject: str, command: list, standard_input: bytes | None = None) -> None:
    """Runs an outside program on behalf of `subject`, whose name heads the error if it fails."""
    try:
        result = subprocess.run(command, input=standard_input, capture_output=True, check=False)
    except FileNotFoundError:
        raise ContentError(f"{subject}: {command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise ContentError(f"{subject}: {result.stderr.decode(errors='replace').strip()}")
