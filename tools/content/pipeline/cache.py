"""Files that are named after everything that went into them, so that none is ever made twice."""

import fcntl
import hashlib
import os
import tempfile
from collections.abc import Callable
from dataclasses import dataclass
from pathlib import Path


def digest(*ingredients) -> str:
    return hashlib.sha256(repr(ingredients).encode()).hexdigest()[:32]


def recipe(module_file: str) -> str:
    """Stands for a step's own code among the ingredients, so that changing the step makes its files anew."""
    return digest(Path(module_file).read_bytes())


@dataclass(frozen=True)
class Cache:
    """A folder that any number of builds may use at once. Deleting it only costs time."""

    folder: Path

    def path(self, key: str, suffix: str) -> Path:
        return self.folder / key[:2] / (key + suffix)

    def get(self, key: str, suffix: str, make: Callable[[Path], object]) -> Path:
        """The entry's path. If it is not there yet, `make` writes it, as a file or a folder, to the path it gets."""
        path = self.path(key, suffix)
        if path.exists():
            return path
        path.parent.mkdir(parents=True, exist_ok=True)
        with open(path.with_suffix(suffix + ".lock"), "w", encoding="utf-8") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not path.exists():
                with tempfile.TemporaryDirectory(dir=path.parent) as scratch:
                    draft = Path(scratch) / path.name
                    make(draft)
                    os.replace(draft, path)
        return path
