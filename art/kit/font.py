"""What a font module hands to the build.

Every module under art/ that defines `fonts()` is a source: the function yields `Font`s.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Face:
    """An installed typeface. `scale` and `narrowing` fit it to the faces beside it."""

    file: str
    scale: float = 1
    narrowing: float = 1


@dataclass(frozen=True)
class Font:
    """A bitmap font, measured in pixels. Each character comes from the first face that has it.

    Its glyphs are white, to be tinted. Their outlines are kept apart, `outline_drop` lower than the glyphs,
    so that the game can lay them under a whole line, or leave them out.

    `lengthened` gives characters that their face draws too short, such as a script's dashes, with the advance
    in ems that they should have: their strokes are drawn longer, at the face's own weight.
    """

    name: str
    size: int
    line_height: int
    baseline: int
    faces: tuple[Face, ...]
    characters: str
    space_width: int
    outline_colour: str
    outline_width: float
    outline_drop: int
    lengthened: tuple[tuple[str, float], ...] = ()
