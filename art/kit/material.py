"""Materials, and the one recipe that turns a flat outline into a lit, rounded solid."""

from typing import NamedTuple

from .svg import alpha, at, ball, clip, ellipse, inner_edge, line, linear, mix, path, tone


class Material(NamedTuple):
    """The four colours of a surface: in the light, its own, in shade, and the rim drawn round it."""

    light: str
    body: str
    dark: str
    rim: str

    @property
    def highlight(self):
        return mix(self.light, "#fff", 0.6)

    def upright(self):
        return linear(self.light, self.body, self.dark, start=(0.35, 0), end=(0.65, 1))

    def round(self):
        return ball(self.light, self.body, self.dark)


def enamel(hue, saturation=0.95, lightness=0.54):
    """A bright paint of any hue."""
    return Material(*(tone(hue, lightness + step, saturation) for step in (0.2, 0, -0.16)), tone(hue, 0.17, saturation))


GOLD = Material("#fff6ae", "#ffc933", "#e98410", "#6e2f0e")
SILVER = Material("#ffffff", "#cfdcf4", "#8391c8", "#2f2f66")
WOOD = Material("#f3b968", "#c97a34", "#92481f", "#4c200f")
PAPER = Material("#fffef6", "#fff1cd", "#f3cd92", "#84461f")
RUBY = Material("#ff9aa0", "#fb2d55", "#b70c48", "#5c0630")
ROSE = Material("#ffb8ea", "#fb56bd", "#c01f96", "#5e0c55")
VIOLET = Material("#cf92ff", "#9142ea", "#5a21b4", "#2a0e60")
SKY = Material("#b0efff", "#36b2fb", "#1c62dc", "#142a78")
AQUA = Material("#d6fffa", "#3fe6ee", "#1598d2", "#0c4278")
LEAF = Material("#d0fb70", "#58cf38", "#1c9140", "#0d4630")
EMBER = Material("#ffe07a", "#ff8a22", "#e2401c", "#6e1a14")
NIGHT = Material("#7a68cc", "#3a2a84", "#1f1354", "#120832")
PEARL = Material("#ffffff", "#f4f2f8", "#c4bed6", "#4a4062")  # For what the game tints.


def soft_edge(data, colour, dx, dy, opacity, steps=5):
    """An `inner_edge` that fades in steps, which on a large picture costs far less than a blur."""
    layer = alpha(colour, 1 - (1 - opacity) ** (1 / steps))
    return "".join(inner_edge(data, layer, dx * step / steps, dy * step / steps) for step in range(1, steps + 1))


def solid(data, material, rim=6, bevel=6, paint=None, detail=""):
    """The shape `data` with a dark rim, a shaded body, a lit upper-left edge and a dim lower-right one.

    `detail` is markup painted on the body, under its lighting.
    """
    return ((line(data, material.rim, rim * 2) if rim else "")
            + path(data, paint or material.upright())
            + (clip(data, detail) if detail else "")
            + soft_edge(data, mix(material.dark, material.rim, 0.3), -bevel * 0.95, -bevel * 1.6, 0.7)
            + soft_edge(data, material.highlight, bevel * 0.55, bevel * 0.9, 0.88, steps=2))


def plump(data, material, rim=6, bevel=8, detail=""):
    """Like `solid`, but shaded as a ball."""
    return solid(data, material, rim, bevel, material.round(), detail)


def tube(data, material, width, rim=5):
    """The open path `data` as a round rod."""
    return (line(data, material.rim, width + rim * 2) + line(data, material.dark, width)
            + at(-width * 0.06, -width * 0.1, line(data, material.body, width * 0.7))
            + at(-width * 0.12, -width * 0.2, line(data, material.light, width * 0.26)))


def shine(x, y, radius_x, radius_y, turn=-35, opacity=0.85):
    """The reflection of the light on something polished."""
    return at(x, y, ellipse(0, 0, radius_x, radius_y, linear("#fff", "#ffffff30")), 1, turn, opacity)


def oval(x, y, radius_x, radius_y=None):
    """Path data of an ellipse or a circle."""
    arc = f"a{radius_x} {radius_y or radius_x} 0 1 1"
    return f"M{x - radius_x} {y}{arc} {2 * radius_x} 0{arc} {-2 * radius_x} 0Z"


def box(x, y, width, height, radius):
    """Path data of a rectangle with round corners."""
    arc = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
            f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z")
