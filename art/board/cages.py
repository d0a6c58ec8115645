"""A captive Lumi and the three cages round it.

The game tints the captive, so its face is painted again with the bars, which keep their colours.
"""

from ..kit import lumi
from ..kit.material import GOLD, box, oval
from ..kit.svg import at, circle, clip, ellipse, glow, inner_edge, line, path, radial
from .canvas import centred
from .materials import PINE, STEEL, raised, rivet, rod

CAPTIVE_POSE = lumi.Pose("sad", "frown", ears=(6, 14), arms=(8, 8), tail=-20)


def _as_captive(markup):
    return at(0, 22, markup, 0.62)


def captive(coat=lumi.SNOWY):
    light = path(_dome(), radial("#606060", "#303030", radius=0.62), opacity=0.7)
    return light + clip(_dome(), _as_captive(lumi.lumi(CAPTIVE_POSE, coat, halo=False)))


def _captive_lights():
    """A pale muzzle and a rim of light, which keep even a dark tint round and bright."""
    head = oval(0, 4, 113, 104)
    sheen = inner_edge(head, "#fff", 7, 10, 4, 0.6) + glow(-40, -50, 80, "#fff", 0.4)
    muzzle = ellipse(0, 58, 88, 56, radial("#fffd", (0.6, "#fff9"), "#fff0"))
    face = lumi.eyes(CAPTIVE_POSE.eyes, lumi.SNOWY) + at(*lumi.MOUTH_PLACE, lumi.mouth(CAPTIVE_POSE.mouth))
    return _as_captive(sheen + muzzle + face + at(0, -64, lumi.forehead_crystal(lumi.SNOWY)))


def _dome():
    return "M-96 92V-14C-96-68-52-92 0-92C52-92 96-68 96-14V92Z"


def _bar(x, foot=92):
    return f"M{x * 0.2} -90C{x * 0.7} -86 {x} -60 {x} -14V{foot}"


def _padlock():
    keyhole = circle(0, -2, 5.5, GOLD.rim) + line("M0 0V11", GOLD.rim, 5)
    return rod("M-13-14V-24a13 13 0 0 1 26 0V-14", 7, STEEL) + raised(box(-25, -18, 50, 40, 10), GOLD, keyhole, rim=3)


def bars(layers):
    """Snapped cane, then steel, then gold with a padlock."""
    material = (PINE, STEEL, GOLD)[layers - 1]
    if layers == 1:
        rods = rod(_bar(-58), 9, material) + rod(_bar(58, 0), 9, material) + rod("M58 92V62L70 42", 9, material)
    else:
        rods = "".join(rod(_bar(x), 8, material) for x in (-60, 60)) + rod("M0-90V-46", 8, material)
        rods += rod("M-88-48Q0-38 88-48", 9, material) + "".join(rivet(x, -44, 6, material) for x in (-60, 0, 60))
    if layers == 3:
        rods += rod("M-94 62Q0 76 94 62", 9, material)
    roof = raised("M-36-82Q-30-104 0-106Q30-104 36-82Q0-76-36-82Z", material, rim=3, bevel=3)
    floor = raised(box(-106, 84, 212, 23, 10), material, rim=3, bevel=3)
    return rods + rod(_dome(), 10, material) + roof + floor + (at(0, 90, _padlock(), 0.9) if layers == 3 else "")


def cage(layers):
    return _captive_lights() + bars(layers)


def pictures():
    yield centred("gem_60", captive())
    for layers in (1, 2, 3):
        yield centred(f"over_{19 + layers}", cage(layers))
    yield centred("fx_freed_lumi", at(0, 60, lumi.lumi(lumi.CHEERING, halo=False)), 360, 400)
