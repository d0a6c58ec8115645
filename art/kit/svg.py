"""Small builders of SVG markup, shared by every picture.

Paints, clips and blurs are returned as self-contained references: `linear(...)` gives a `url(#id)` whose id is a
hash of its definition, and `Picture.svg()` adds the definitions that a body refers to. So markup can be built
once, cached and reused in any picture, and the same picture always gives the same bytes.

Attributes are keywords: `stroke_width=3` becomes `stroke-width="3"`, and `None` leaves one out.
"""

import colorsys
import hashlib
import math
import re

LIGHT = math.radians(-125)  # The direction towards the one light, in the upper left.
SHADOW = "#1c0a44"
SUNLIGHT = "#fffbdc"

_definitions = {}
_REFERENCE = re.compile(r"#(d_[0-9a-f]{10})")


# Colours are "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".

def channels(colour):
    """Red, green, blue and alpha, each from 0 to 1."""
    digits = colour[1:]
    if len(digits) <= 4:
        digits = "".join(digit * 2 for digit in digits)
    return tuple(int((digits + "ff")[i:i + 2], 16) / 255 for i in (0, 2, 4, 6))


def rgb(red, green, blue, opacity=1.0):
    values = (red, green, blue) if opacity >= 1 else (red, green, blue, opacity)
    return "#" + "".join(f"{round(clamp(value) * 255):02x}" for value in values)


def tone(hue, lightness, saturation=0.95):
    """A step on a hue's ramp: its shadows lean to violet and its lights to yellow."""
    lightness = clamp(lightness)
    lean = (60 if lightness > 0.5 else 270) - hue
    hue += ((lean + 180) % 360 - 180) * abs(lightness - 0.5) * 0.3
    return rgb(*colorsys.hls_to_rgb(hue % 360 / 360, lightness, saturation))


def mix(first, second, share=0.5):
    """`first` moved by `share` towards `second`."""
    return rgb(*(lerp(a, b, share) for a, b in zip(channels(first), channels(second))))


def shade(colour, amount):
    return mix(colour, SHADOW, amount)


def lighten(colour, amount):
    return mix(colour, SUNLIGHT, amount)


def alpha(colour, opacity):
    return rgb(*channels(colour)[:3], opacity)


def ramp(colours, position):
    """The colour at `position` (0 to 1) along evenly spaced `colours`."""
    scaled = clamp(position) * (len(colours) - 1)
    index = min(int(scaled), len(colours) - 2)
    return mix(colours[index], colours[index + 1], scaled - index)


# Numbers and points.

def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def lerp(start, end, share):
    return start + (end - start) * share


def between(start, end, share=0.5):
    """The point at `share` of the way from `start` to `end`."""
    return lerp(start[0], end[0], share), lerp(start[1], end[1], share)


def heading(start, end):
    """The direction from `start` to `end`, in degrees."""
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def ring(count, radius, phase=-90, inner=None):
    """The corners of a regular polygon, clockwise; with `inner`, of a star."""
    return [polar(inner if inner and i % 2 else radius, phase + 360 * i / count) for i in range(count)]


def moved(points, dx=0.0, dy=0.0, scale=1.0):
    """`points` scaled about the origin, then shifted."""
    return [(x * scale + dx, y * scale + dy) for x, y in points]


def symmetric(right_side):
    """The clockwise outline whose right side, from top to bottom, is given."""
    return right_side + [(-x, y) for x, y in reversed(right_side) if x]


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def _pair(point):
    return f"{point[0]:.1f} {point[1]:.1f}"


# Path data.

def straight(points, closed=True):
    return "M" + "L".join(map(_pair, points)) + ("Z" if closed else "")


def smooth(points, closed=True, tension=1.0):
    """A curve through every one of `points`."""
    count = len(points)

    def point(index):
        return points[index % count] if closed else points[max(0, min(count - 1, index))]

    data = "M" + _pair(points[0])
    for i in range(count if closed else count - 1):
        before, start, end, after = (point(i + step) for step in (-1, 0, 1, 2))
        leaving = [start[k] + (end[k] - before[k]) * tension / 6 for k in (0, 1)]
        arriving = [end[k] - (after[k] - start[k]) * tension / 6 for k in (0, 1)]
        data += f"C{_pair(leaving)} {_pair(arriving)} {_pair(end)}"
    return data + ("Z" if closed else "")


def rounded(points, radius):
    """A polygon whose corners are rounded off."""
    data = ""
    for i, corner in enumerate(points):
        entry, leave = (between(corner, other, min(0.5, radius / max(math.dist(corner, other), 1e-6)))
                        for other in (points[i - 1], points[(i + 1) % len(points)]))
        data += f"{'L' if i else 'M'}{_pair(entry)}Q{_pair(corner)} {_pair(leave)}"
    return data + "Z"


def blob(rng, radius_x, radius_y, count=8, wobble=0.15):
    """The points of an uneven oval round the origin, for `smooth` or `rounded`."""
    reaches = [rng.uniform(1 - wobble, 1 + wobble) for _ in range(count)]
    return [(x * radius_x * reach, y * radius_y * reach) for (x, y), reach in zip(ring(count, 1), reaches)]


# Elements.

def element(tag, body="", **attributes):
    written = "".join(f' {name.replace("_", "-")}="{number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{body}</{tag}>" if body else f"<{tag}{written}/>"


def path(data, fill="none", stroke=None, width=None, **attributes):
    """A path; its stroke has round joins and caps."""
    if stroke:
        attributes = {"stroke_linejoin": "round", "stroke_linecap": "round", **attributes}
    return element("path", d=data, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def line(data, stroke, width, **attributes):
    return path(data, "none", stroke, width, **attributes)


def polygon(points, fill="none", stroke=None, width=None, **attributes):
    return path(straight(points), fill, stroke, width, **attributes)


def circle(x, y, radius, fill="none", stroke=None, width=None, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, stroke=stroke, stroke_width=width, **attributes)


def ellipse(x, y, radius_x, radius_y, fill="none", stroke=None, width=None, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, stroke=stroke, stroke_width=width,
                   **attributes)


def rect(x, y, w, h, radius=0, fill="none", stroke=None, width=None, **attributes):
    return element("rect", x=x, y=y, width=w, height=h, rx=radius or None, fill=fill, stroke=stroke,
                   stroke_width=width, **attributes)


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def at(x, y, body, scale=1, turn=0, opacity=None):
    """`body` scaled (by one factor or an x, y pair), turned clockwise and moved to `x`, `y`."""
    factors = " ".join(map(number, scale)) if isinstance(scale, tuple) else number(scale)
    return group(body, transform=f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({factors})",
                 opacity=opacity)


def mirrored(body):
    """`body` and its reflection in the y axis."""
    return body + at(0, 0, body, (-1, 1))


# Definitions.

def define(tag, body="", **attributes):
    """Registers a definition and returns its `url(#id)`."""
    name = "d_" + hashlib.sha1(element(tag, body, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def definitions(markup):
    """The `<defs>` that `markup` needs, with those that they need in turn."""
    found, pending = set(), [markup]
    while pending:
        fresh = set(_REFERENCE.findall(pending.pop())) - found
        found |= fresh
        pending += [_definitions[name] for name in fresh]
    return element("defs", "".join(_definitions[name] for name in sorted(found)))


def _stops(colours):
    placed = [colour if isinstance(colour, tuple) else (i / (len(colours) - 1), colour)
              for i, colour in enumerate(colours)]
    return "".join(element("stop", offset=offset, stop_color=colour) for offset, colour in placed)


def linear(*colours, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient of colours or (offset, colour) pairs, downwards over the shape's box unless told otherwise."""
    return define("linearGradient", _stops(colours), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*colours, centre=(0.5, 0.5), radius=0.5, focus=None, absolute=False):
    """A gradient from the middle outwards."""
    focus = focus or centre
    return define("radialGradient", _stops(colours), cx=centre[0], cy=centre[1], r=radius, fx=focus[0], fy=focus[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def ball(*colours):
    """The shading of a round body under the one light, from its lightest colour to its darkest."""
    return radial(*colours, centre=(0.42, 0.38), radius=0.68, focus=(0.34, 0.26))


def blur(body, amount, opacity=None, margin=0.5):
    """`body` blurred. `margin` is the room left for that, as a share of its size: thin shapes need more."""
    soft = define("filter", element("feGaussianBlur", stdDeviation=amount), x=-margin, y=-margin,
                  width=1 + 2 * margin, height=1 + 2 * margin, color_interpolation_filters="sRGB")
    return group(body, filter=soft, opacity=opacity)


def clip(shapes, *parts):
    """`parts`, cut to `shapes`: path data, or plain elements without groups."""
    return group(*parts, clip_path=define("clipPath", shapes if shapes.startswith("<") else path(shapes, "#000")))


def mask(lightness, *parts):
    """`parts`, shown where the markup `lightness` is white."""
    return group(*parts, mask=define("mask", lightness))


# Light.

def glow(x, y, radius, colour, opacity=1.0):
    """A soft spot of light; far cheaper than a blur."""
    falloff = [(offset, alpha(colour, opacity * share)) for offset, share in
               ((0, 1), (0.25, 0.72), (0.5, 0.34), (0.75, 0.1), (1, 0))]
    return circle(x, y, radius, radial(*falloff))


def contact_shadow(x, y, radius_x, radius_y, opacity=0.5):
    return ellipse(x, y, radius_x, radius_y, radial(alpha(SHADOW, opacity), alpha(SHADOW, opacity * 0.7),
                                                    alpha(SHADOW, 0)))


def drop_shadow(data, dx=3, dy=8, softness=5, opacity=0.5):
    return at(dx, dy, blur(path(data, SHADOW), softness, opacity))


def inner_edge(data, colour, dx, dy, softness=0, opacity=1.0):
    """A crescent inside the shape `data`, on the side that it uncovers when shifted by `dx`, `dy`.

    Positive shifts give a lit upper-left edge, negative ones a shaded lower-right edge.
    """
    outside = at(dx, dy, path("M-3000-3000H3000V3000H-3000Z" + data, colour, fill_rule="evenodd"))
    return clip(data, blur(outside, softness, opacity, margin=0) if softness else group(outside, opacity=opacity))


def sparkle(x, y, size, colour="#fff", turn=0):
    """A four-pointed glint that reaches `size` from its centre."""
    star = path("M0-14Q1.3-1.3 14 0Q1.3 1.3 0 14Q-1.3 1.3-14 0Q-1.3-1.3 0-14Z", colour)
    return at(x, y, glow(0, 0, 11, colour, 0.8) + star, size / 14, turn)
