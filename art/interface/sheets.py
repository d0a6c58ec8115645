"""The interface's atlases, and how a drawing made round the origin becomes a picture on one of them."""

from kit.picture import Picture
from kit.svg import SHADOW, at, define, element, group

MAP_SHEET = "interface_template_a"  # Buttons, frames and all that the maps show, so that a map draws in one batch.
DIALOG_SHEET = "interface_template_b"  # Icons of dialogs and boosters, and the hero.
FINE_SHEET = "interface_template_browser"  # Never halved: thin lines, and the fallback picture.
MENU_SHEET = "menu_template"


def shadowed(body, drop=6, softness=4, opacity=0.5):
    """`body` over its own soft shadow."""
    shadow = element("feDropShadow", dx=drop * 0.4, dy=drop, stdDeviation=softness, flood_color=SHADOW,
                     flood_opacity=opacity)
    return group(body, filter=define("filter", shadow, x=-0.3, y=-0.3, width=1.6, height=1.7,
                                     color_interpolation_filters="sRGB"))


def centred(name, width, height, body, atlas):
    return Picture(name, width, height, at(width / 2, height / 2, body), atlas)


def icon(name, width, height, body, atlas=DIALOG_SHEET):
    """A centred picture that casts a shadow; it is lifted a little to leave room for that."""
    drop = max(3, height / 50)
    return centred(name, width, height, shadowed(at(0, -drop / 2, body), drop, drop * 0.6), atlas)
