"""The game's fonts: a joined script, with an italic serif for what the script lacks, and a plain face for what
stands in for the device's own boxes, which read as the device's and not as the game's."""

from .kit.font import Face, Font


def _span(first: str, last: str) -> str:
    return "".join(map(chr, range(ord(first), ord(last) + 1)))


# The no-break space, and the narrow one that parts the groups of a large number's digits in Russian.
SPACES = "\u00a0\u202f"
LATIN = _span(" ", "~") + "¡¿" + _span("À", "ÿ")
CYRILLIC = _span("А", "я") + "ЁёЄєІіЇїҐґЎў"
PUNCTUATION = "–—−‘’“”„«»…•·№©°"
CURRENCIES = "¢£¥€₽₴₹₺"


def fonts():
    yield Font(
        name="lobster_126",
        size=126,
        line_height=144,
        baseline=110,
        faces=(
            Face("/usr/share/fonts/opentype/lobster/lobster.otf"),
            Face("/usr/share/fonts/truetype/paratype/PTF76F.ttf", scale=1.02, narrowing=0.88),
            Face("/usr/share/fonts/truetype/dejavu/DejaVuSerif-BoldItalic.ttf", scale=0.96, narrowing=0.8),
        ),
        characters=LATIN + SPACES + CYRILLIC + PUNCTUATION + CURRENCIES,
        space_width=31,
        outline_colour="#2a0a48",
        outline_width=6.5,
        outline_drop=3,
        # The script's own dashes are hardly longer than its hyphen.
        lengthened=(("–", 0.5), ("—", 0.8)),
    )
    yield Font(
        name="pt_sans_64",
        size=64,
        line_height=78,
        baseline=60,
        faces=(
            Face("/usr/share/fonts/truetype/paratype/PTS55F.ttf"),
            Face("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", scale=0.92, narrowing=0.9),
        ),
        characters=LATIN + SPACES + CYRILLIC + PUNCTUATION + CURRENCIES,
        space_width=17,
        outline_colour="#2a0a48",
        outline_width=3,
        outline_drop=2,
    )
