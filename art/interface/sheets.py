"""The interface's atlases, and how a drawing made round the origin becomes a picture on one of them."""

from ..kit.picture import Picture
from ..kit.svg import at, define, element, group

MAP_SHEET = "interface_template_a"  # Buttons, frames and all that the maps show, so that a map draws in one batch.
DIALOG_SHEET = "interface_template_b"  # Icons of dialogs and boosters, and the hero.
FINE_SHEET = "interface_template_browser"  # Never halved: thin lines, and the fallback picture.
MENU_SHEET = "menu_template"


def shadowed(body, drop=6, softness=4, opacity=0.5):
    """`body` over its own soft shadow."""
    steps = (element("feGaussianBlur", stdDeviation=softness) + element("feOffset", dx=drop * 0.4, dy=drop)
             + element("feColorMatrix", values=f"0 0 0 0 .11 0 0 0 0 .04 0 0 0 0 .27 0 0 0 {opacity} 0")
             + element("feComposite", operator="over", **{"in": "SourceGraphic"}))
    return group(body, filter=define("filter", steps, filterUnits="userSpaceOnUse", x=-800, y=-500, width=1600,
                                     height=1000, color_interpolation_filters="sRGB"))


def centred(name, width, height, body, atlas):
    return Picture(name, width, height, at(width / 2, height / 2, body), atlas)


def icon(name, width, height, body, atlas=DIALOG_SHEET):
    """A centred picture that casts a shadow; it is lifted a little to leave room for that."""
    drop = max(3, height / 50)
    return centred(name, width, height, shadowed(at(0, -drop / 2, body), drop, drop * 0.6), atlas)
