"""Finds the source modules, and knows when one of them has changed without running it."""

import ast
import importlib
import re
import traceback
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

from .cache import digest
from .errors import ContentError

IMPORT = re.compile(r"^[ \t]*((?:from[ \t]+[\w.]+[ \t]+)?import[ \t]+(?:\([^)]*\)|.*))", re.MULTILINE)


@dataclass(frozen=True)
class Source:
    """A module that yields content. `key` changes with its text and that of all it imports from the tree."""

    path: Path
    key: str

    def call(self, function: str) -> list:
        with self.blamed():
            module = importlib.import_module(".".join(self.path.with_suffix("").parts))
            return list(getattr(module, function)())

    @contextmanager
    def blamed(self):
        """Turns whatever goes wrong inside into an error that names this source."""
        try:
            yield
        except ContentError:
            raise
        except Exception:
            raise ContentError(f"{self.path} is broken:\n{traceback.format_exc(limit=-4)}") from None


class SourceTree:
    def __init__(self, root: Path):
        self.root = root
        self._imports: dict[Path, set[Path]] = {}

    def sources(self, folder: str, function: str) -> list[Source]:
        """The modules under `folder` that define `function`."""
        defines = re.compile(rf"^def {function}\(", re.MULTILINE)
        files = sorted((self.root / folder).rglob("*.py"))
        return [self._source(file) for file in files if defines.search(file.read_text("utf-8"))]

    def _source(self, file: Path) -> Source:
        reached, waiting = set(), [file]
        while waiting:
            current = waiting.pop()
            if current not in reached:
                reached.add(current)
                waiting.extend(self._imported_by(current))
        path = file.relative_to(self.root)
        return Source(path, digest(str(path), [each.read_bytes() for each in sorted(reached)]))

    def _imported_by(self, file: Path) -> set[Path]:
        if file not in self._imports:
            package = file.relative_to(self.root).parent.parts
            names = [package, *_imported_names(file.read_text("utf-8"), package)]
            self._imports[file] = {found for name in names for found in self._files_of(name)}
        return self._imports[file]

    def _files_of(self, name: tuple[str, ...]):
        for length in range(1, len(name) + 1):
            stem = self.root.joinpath(*name[:length])
            yield from (file for file in (stem.with_suffix(".py"), stem / "__init__.py") if file.is_file())


def _imported_names(text: str, package: tuple[str, ...]):
    # Parsing the import lines alone keeps a build with nothing to do well under a second.
    for line in IMPORT.findall(text):
        try:
            statement = ast.parse(line).body[0]
        except SyntaxError:
            continue
        base = ()
        if isinstance(statement, ast.ImportFrom):
            base = package[: len(package) + 1 - statement.level] if statement.level else ()
            base += tuple(statement.module.split(".")) if statement.module else ()
        yield from (base + tuple(alias.name.split(".")) for alias in statement.names)
