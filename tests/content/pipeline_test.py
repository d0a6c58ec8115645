"""Runs the content pipeline over small source trees."""

import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]

SQUARES = """
    from .kit.picture import Picture
    from .palette import COLOURS

    def pictures():
        for atlas in ("gems", "boss", "map_bonus_parts"):
            for index, colour in enumerate(COLOURS):
                body = f'<rect width="99" height="99" fill="{colour}"/>'
                yield Picture(f"{atlas}_square{index}", 9 + index * 7 % 40, 50 - index * 3 % 40, body, atlas)
        yield Picture("back", 16, 16, '<rect width="16" height="16"/>')
"""

SILENCE = """
    import wave
    from .kit.sound import Sound

    def silence(path):
        with wave.open(str(path), "wb") as file:
            file.setparams((1, 2, 44100, 0, "NONE", ""))
            file.writeframes(bytes(8820))

    def sounds():
        yield Sound("sfx_hush", silence)
"""

DASHES = """
    from .kit.font import Face, Font

    def fonts():
        script = Face("/usr/share/fonts/opentype/lobster/lobster.otf")
        yield Font("dashes", 60, 70, 50, (script,), "-–—T", 15, "#000", 3, 2, (("–", 0.5), ("—", 0.8)))
"""


ICON = """
    from .kit.picture import Picture

    def pictures():
        yield Picture("window_icon", 40, 40, '<circle cx="20" cy="20" r="16" fill="red"/>', transparent=True)
"""


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.graphics = self.root / "assets" / "android"
        for kit in ("art/kit", "sound/kit"):
            shutil.copytree(ROOT / kit, self.root / kit)
        self.write("art/squares.py", SQUARES)

    def write(self, name, text):
        (self.root / name).write_text(textwrap.dedent(text))

    def build(self, status=0, icons=None):
        command = [sys.executable, "-B", ROOT / "tools/content/content.py", "--root", self.root, "--jobs", "2"]
        environment = os.environ | {"LUMORA_CONTENT_CACHE": str(self.root / "cache")}
        command += ["build", self.root / "assets"] + (["--icons", icons] if icons else [])
        result = subprocess.run(command, env=environment, capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def test_no_picture_bleeds_into_another_at_either_definition(self):
        colours = [(index * 8, 255 - index * 8, 0, 255) for index in range(30)]
        self.write("art/palette.py", f"COLOURS = {['#%02x%02x%02x' % colour[:3] for colour in colours]}")
        self.build()
        sheets = (("gems_hd", 1), ("gems_md", 0.5), ("boss_hd", 1), ("boss_md", 1 / 3), ("map_bonus_parts_md", 0.75))
        for stem, scale in sheets:
            sheet = Image.open(self.graphics / f"{stem}.png")
            regions = ElementTree.parse(self.graphics / f"{stem}.xml").getroot()
            self.assertEqual(len(regions), len(colours))
            for region in regions:
                index = int(region.get("name").rpartition("square")[2])
                x, y, width, height = (float(region.get(key)) for key in ("x", "y", "width", "height"))
                self.assertAlmostEqual(width, (9 + index * 7 % 40) * scale, places=3)
                surroundings = sheet.crop((x - 2, y - 2, x + width + 2, y + height + 2))
                self.assertEqual(set(surroundings.getdata()), {colours[index]})

    def test_only_what_changed_is_made_again(self):
        self.write("art/palette.py", "COLOURS = ['red']")
        self.write("sound/hush.py", SILENCE)
        self.build()
        scenery = (self.graphics / "back.jpg").stat().st_mtime_ns
        self.assertTrue((self.root / "assets/sounds/sfx_hush.mp3").exists())

        self.write("art/palette.py", "COLOURS = ['blue']")
        (self.root / "sound/hush.py").unlink()
        self.build()
        self.assertEqual(Image.open(self.graphics / "gems_hd.png").getpixel((5, 5)), (0, 0, 255, 255))
        self.assertEqual((self.graphics / "back.jpg").stat().st_mtime_ns, scenery)
        self.assertFalse((self.root / "assets/sounds/sfx_hush.mp3").exists())

    def test_a_lengthened_dash_is_drawn_as_long_as_its_advance(self):
        self.write("art/palette.py", "COLOURS = []")
        self.write("art/dashes.py", DASHES)
        self.build()
        font = ElementTree.parse(self.graphics / "dashes.fnt").getroot()
        glyphs = {chr(int(glyph.get("id"))): glyph for glyph in font.iter("char")}
        overhang = {
            character: int(glyph.get("width")) - int(glyph.get("xadvance")) for character, glyph in glyphs.items()
        }
        for dash, advance in (("–", 30), ("—", 48)):
            with self.subTest(dash):
                self.assertEqual(int(glyphs[dash].get("xadvance")), advance)
                self.assertAlmostEqual(overhang[dash], overhang["-"], delta=1)
                self.assertEqual(glyphs[dash].get("height"), glyphs["-"].get("height"))
        # Pairs keep the face's own kerning, however long the glyph has become.
        for pair in font.iter("kerning"):
            self.assertLess(abs(int(pair.get("amount"))), 6, pair.attrib)

    def test_the_desktop_icons_are_the_window_icon_at_each_size(self):
        self.write("art/palette.py", "COLOURS = []")
        self.write("art/icon.py", ICON)
        theme = self.root / "icons"
        stale = theme / "hicolor/20x20/apps/lumora.png"
        stale.parent.mkdir(parents=True)
        stale.write_bytes(b"")
        self.build(icons=theme)
        drawn = {path.relative_to(theme).as_posix() for path in theme.rglob("*") if path.is_file()}
        sizes = (16, 22, 24, 32, 48, 64, 128, 256, 512)
        self.assertEqual(drawn, {f"hicolor/{size}x{size}/apps/lumora.png" for size in sizes}
                         | {"hicolor/scalable/apps/lumora.svg"})
        for size in sizes:
            with self.subTest(size):
                icon = Image.open(theme / f"hicolor/{size}x{size}/apps/lumora.png")
                self.assertEqual(icon.size, (size, size))
                # The whole picture is scaled, not cut: its red middle and its clear corner are both there.
                self.assertEqual(icon.getpixel((size // 2, size // 2)), (255, 0, 0, 255))
                self.assertEqual(icon.getpixel((0, 0))[3], 0)
        self.assertIn('fill="red"', (theme / "hicolor/scalable/apps/lumora.svg").read_text())

        (self.root / "art/icon.py").unlink()
        self.assertIn("picture named window_icon", self.build(status=1, icons=theme))

    def test_a_faulty_source_is_named(self):
        self.write("art/palette.py", "COLOURS = ['red']")
        for picture, complaint in (
            ("1 / 0", "art/faulty.py is broken"),
            ("Picture('open', 8, 8, '<g>')", "art/faulty.py: open"),
            ("Picture('back', 8, 8, '')", "back is made twice"),
            ("Picture('lost', 8, 8, '', 'gem')", "names the atlas 'gem'"),
            ("Picture('long', 4096, 8, '', 'gems')", "does not fit"),
        ):
            with self.subTest(picture):
                self.write("art/faulty.py", f"from .kit.picture import Picture\ndef pictures(): yield {picture}")
                self.assertIn(complaint, self.build(status=1))


if __name__ == "__main__":
    unittest.main()
