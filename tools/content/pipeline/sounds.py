"""Renders the sounds that the modules under sound/ describe, and encodes them as MP3."""

import json
import tempfile
from concurrent.futures import Executor
from dataclasses import dataclass
from functools import partial
from pathlib import Path

from .cache import Cache, digest, recipe
from .errors import run_tool
from .sources import Source

RECIPE = recipe(__file__)


@dataclass(frozen=True)
class Recording:
    name: str
    module: Source

    @property
    def source(self) -> str:
        return str(self.module.path)


def collect(sources: list[Source], cache: Cache, pool: Executor) -> list[Recording]:
    return [recording for listed in pool.map(partial(_list, cache), sources) for recording in listed]


def sound_file(recording: Recording, cache: Cache) -> dict[str, Path]:
    def encode(output: Path) -> None:
        sound = next(each for each in recording.module.call("sounds") if each.name == recording.name)
        with tempfile.TemporaryDirectory() as scratch, recording.module.blamed():
            wave = Path(scratch) / f"{sound.name}.wav"
            sound.render(wave)
            run_tool(f"{recording.source}: {sound.name}", ["lame", "--quiet", "-V", str(sound.quality), wave, output])

    return {f"{recording.name}.mp3": cache.get(digest(RECIPE, recording.module.key, recording.name), ".mp3", encode)}


def _list(cache: Cache, source: Source) -> list[Recording]:
    def write(output: Path) -> None:
        output.write_text(json.dumps([sound.name for sound in source.call("sounds")]))

    return [Recording(name, source) for name in json.loads(cache.get(source.key, ".sounds", write).read_text())]
