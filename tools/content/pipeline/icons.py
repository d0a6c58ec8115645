"""Draws the game's icon for the desktop's menus and docks, at the sizes that icon themes look for."""

from pathlib import Path

from .cache import Cache, digest, recipe
from .errors import ContentError, run_tool
from .pictures import Drawing

# The window shows this picture as its icon, so the menu that starts the game shows it too.
PICTURE = "window_icon"
APP_NAME = "lumora"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
RECIPE = recipe(__file__)


def icon_files(drawings: list[Drawing], cache: Cache) -> dict[str, Path]:
    """The icon theme's files, by their paths under the theme's folder."""
    found = [drawing for drawing in drawings if drawing.name == PICTURE]
    if not found:
        raise ContentError(f"the desktop's icon is drawn from a picture named {PICTURE}, and there is none")
    drawing = found[0]
    files = {f"hicolor/scalable/apps/{APP_NAME}.svg": cache.path(drawing.key, ".svg")}
    for size in SIZES:
        files[f"hicolor/{size}x{size}/apps/{APP_NAME}.png"] = _render(drawing, size, cache)
    return files


def _render(drawing: Drawing, size: int, cache: Cache) -> Path:
    def render(output: Path) -> None:
        command = ["rsvg-convert", "--width", str(size), "--height", str(size), "--output", output]
        run_tool(f"{drawing.source}: {drawing.name}", command, cache.path(drawing.key, ".svg").read_bytes())

    return cache.get(digest(drawing.key, size, RECIPE), ".png", render)
