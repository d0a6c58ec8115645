"""The parts of the hero that the dialogs' clips move. Each picture is centred on its joint."""

from ..kit import lumi
from ..kit.material import SKY, Material, plump, shine
from ..kit.svg import at, contact_shadow
from .sheets import DIALOG_SHEET, centred

ENLARGEMENT = 1.25  # The largest that a dialog shows him.
RAIN_CLOUD = Material("#dcdcf8", "#9c9cd4", "#6864a8", "#34306c")


def cloud():
    outline = "M-58 30C-92 30-92-14-60-14C-58-44-22-50-10-30C6-58 54-48 52-14C88-18 92 30 56 30Z"
    return plump(outline, RAIN_CLOUD, 4, 7)


def tear():
    return plump("M0-18C6-6 13 0 13 8C13 24-13 24-13 8C-13 0-6-6 0-18Z", SKY, 2.5, 3) + shine(-4, 6, 5, 3, -70)


def pictures():
    parts = [("body", 350, 380, lumi.body()), ("ear", 120, 456, lumi.ear()), ("arm", 80, 180, lumi.arm()),
             ("foot", 116, 68, lumi.foot()), ("tail", 350, 320, lumi.tail()), ("cloud", 232, 136, cloud()),
             ("tear", 44, 60, tear()), ("shadow", 340, 80, contact_shadow(0, 0, 134, 30))]
    parts += [(f"eyes_{kind}", 270, 160, lumi.eyes(kind)) for kind in ("open", "shut", "happy", "sad")]
    parts += [(f"mouth_{kind}", 80, 120, lumi.mouth(kind)) for kind in ("smile", "grin", "cheer", "frown")]
    for name, width, height, body in parts:
        yield centred(f"hero_{name}", width, height, at(0, 0, body, ENLARGEMENT), DIALOG_SHEET)
