"""The Lumi: small, round, glowing creatures, drawn in parts so that they can be posed and animated.

`lumi(pose, coat)` gives a whole one. Its body is centred on the origin and about 240 across; the feet stand at
y = 122 and upright ears reach y = -250. Each part is drawn round its own joint, as the creature's right-hand one.
"""

from dataclasses import dataclass, replace

from .material import AQUA, Material, oval, plump, shine
from .svg import (alpha, at, circle, clip, ellipse, glow, line, linear, mask, mirrored, mix, path, polygon, radial,
                  rect, sparkle, straight)

INK = "#3a1440"


@dataclass(frozen=True)
class Coat:
    """The colours of one Lumi."""

    fur: Material
    inner_ear: str = "#ff7fa6"
    iris: str = "#9a62ff"
    crystal: Material = AQUA
    blush: str = "#ff5f86"


SUNNY = Coat(Material("#fffbd0", "#ffd84e", "#f7922a", "#833416"))  # The hero.
ROSY = Coat(Material("#fff0f8", "#ffa6d4", "#ec5aa8", "#7c1a5c"), "#b064f0", "#38b8f8")
MINTY = Coat(Material("#f2ffe0", "#9cf08a", "#36b878", "#125440"), "#ffb070", "#f09a28")
AZURE = Coat(Material("#effeff", "#8cdcff", "#4a8cf0", "#1e2f84"), "#ff9ad0", "#30d0b0")
LILAC = Coat(Material("#faf0ff", "#cfa6ff", "#8f5ce6", "#3c1a80"), "#ff8ec4", "#ff62b8")
CORAL = Coat(Material("#fff0d8", "#ffa070", "#f05648", "#7a1c28"), "#ffe08a", "#48c860")
SNOWY = Coat(Material("#ffffff", "#f6f4fa", "#c2bcd8", "#4a4062"), "#cfc6dc", "#a8a0c0",
             Material("#ffffff", "#f0f0f8", "#b0accc", "#4a4062"), "#b8a8c0")  # For tinting.
FRIENDS = (ROSY, MINTY, AZURE, LILAC, CORAL)

EAR_JOINT, ARM_JOINT, FOOT_JOINT, TAIL_JOINT = (52, -76), (92, 50), (50, 104), (84, 70)
EYE_PLACE, MOUTH_PLACE = (46, -6), (0, 32)


@dataclass(frozen=True)
class Pose:
    """Pairs are (left, right) in degrees: ears from upright, outwards; arms from hanging, outwards and up."""

    eyes: str = "open"  # open, happy, shut, sad, wide, keen
    mouth: str = "grin"  # grin, smile, cheer, frown, gasp
    ears: tuple = (20, 20)
    arms: tuple = (35, 35)
    feet: tuple = (0, 0)
    tail: float = 0
    look: tuple = (0, 0)  # Shifts the face, which turns the head.


CALM = Pose()
CHEERING = Pose("happy", "cheer", (12, 12), (122, 122), (-20, -20))
WAVING = replace(CALM, ears=(30, 10), arms=(30, 122))
SAD = Pose("sad", "frown", (88, 96), (8, 8), tail=35, look=(0, 8))
SCARED = Pose("wide", "gasp", (48, 48), (128, 128), look=(0, -4))
BRAVE = Pose("keen", "smile", (14, 6), (40, 115), look=(8, 0))

_BODY = ("M0-102C58-102 100-68 111-16Q116 2 130 10Q124 17 117 18Q121 28 128 34Q120 40 113 39"
         "C102 88 60 110 0 110C-60 110-102 88-113 39Q-120 40-128 34Q-121 28-117 18Q-124 17-130 10Q-116 2-111-16"
         "C-100-68-58-102 0-102Z")


def forehead_crystal(coat=SUNNY):
    stone, corners = coat.crystal, [(0, -22), (14, -2), (0, 17), (-14, -2)]
    facets = zip((stone.body, stone.dark, stone.body, stone.light), corners, corners[1:] + corners[:1])
    return (glow(0, 0, 38, stone.light, 0.8) + line(straight(corners), stone.rim, 7)
            + "".join(polygon([(-1, -3), start, end], colour) for colour, start, end in facets) + sparkle(-4, -9, 9))


def body(coat=SUNNY):
    fur = coat.fur
    tuft = "M-26-92Q-36-116-24-128Q-18-114-8-112Q-8-134 14-142Q8-124 16-112Q24-120 36-118Q28-108 26-92Z"
    muzzle = ellipse(0, 56, 84, 60, radial(alpha(fur.light, 0.95), (0.6, alpha(fur.light, 0.7)), alpha(fur.light, 0)))
    bib = line("M-20 84l9 9l11-8l11 8l9-9", alpha(fur.dark, 0.6), 3.5)
    return (line(_BODY, fur.rim, 11) + plump(tuft, fur, 5.5, 4) + plump(_BODY, fur, 0, 9, muzzle + bib)
            + shine(-56, -68, 27, 11, -36, 0.8) + at(0, -64, forehead_crystal(coat)))


def ear(coat=SUNNY):
    outline = "M-20 12C-46-40-46-118 6-172C48-122 50-44 20 12Z"
    hollow = path("M-6-6C-24-44-24-96 4-132C26-98 26-46 8-6Z",
                  linear(mix(coat.inner_ear, "#fff", 0.45), coat.inner_ear, mix(coat.inner_ear, coat.fur.rim, 0.35)))
    fluff = path("M-16 4Q-18-24-11-40L-4-26L2-50L8-26L15-36Q18-16 14 4Z", coat.fur.light)
    return plump(outline, coat.fur, 5.5, 6, hollow + fluff + glow(5, -164, 52, "#fff", 0.95))


def arm(coat=SUNNY):
    """It fades at the shoulder, so that it grows out of the body at any angle."""
    fingers = line("M-6 61v-8M7 61v-8", alpha(coat.fur.rim, 0.6), 3)
    limb = plump("M-18-20H18C22 26 25 62 0 62C-25 62-22 26-18-20Z", coat.fur, 5, 5, fingers)
    return mask(rect(-32, -10, 64, 82, 0, linear("#000", (0.26, "#fff"))), limb)


def foot(coat=SUNNY):
    toes = line("M8 19v-9M22 17v-9", alpha(coat.fur.rim, 0.6), 3)
    return plump("M-30 6C-30-22 36-24 38 6C38 22-30 22-30 6Z", coat.fur, 5, 5, toes)


def tail(coat=SUNNY):
    """A curl that ends in a little lantern."""
    curl = "M-8 14C44 26 84 2 82-48L68-48C64-14 34-6-8-16Z"
    flame = "M78-108C84-90 102-82 102-60C102-30 50-30 50-60C50-80 72-86 78-108Z"
    return (plump(curl, coat.fur, 5, 4) + glow(76, -64, 60, coat.crystal.light, 0.8)
            + plump(flame, coat.crystal, 4.5, 4, glow(76, -58, 24, "#fff")))


def _eyeball(coat, pupil=1.0):
    iris = (ellipse(0, 0, 22, 28, linear("#1a0836", (0.4, mix(coat.iris, "#1a0836", 0.6)), coat.iris))
            + ellipse(0, 19, 13, 7, mix(coat.iris, "#fff", 0.55), opacity=0.8) + ellipse(0, -2, 12, 16, "#160630"))
    return (ellipse(0, -1.5, 28, 33.5, INK) + ellipse(0, 1, 25, 30.5, linear("#d8d0f0", "#fff", "#fff"))
            + at(0, 1.5, iris, pupil) + at(0, 0, circle(-8, -11, 9, "#fff") + circle(10, 10, 4.2, "#fff"), pupil))


def _eye(kind, coat, side):
    """`side` is -1 or 1: lids and brows are mirrored, but the reflections stay where the light is."""
    def sided(markup):
        return at(0, 0, markup, (side, 1))

    def brow(data):
        return sided(line(data, coat.fur.rim, 5))

    def lidded(inner, outer):
        opening = straight([(-34 * side, inner), (34 * side, outer), (34 * side, 40), (-34 * side, 40)])
        lid = clip(oval(0, -1.5, 29, 34.5), sided(line(f"M-34 {inner}L34 {outer}", INK, 6)))
        return clip(opening, _eyeball(coat)) + lid

    if kind == "happy":
        return line("M-21 10Q0-26 21 10", INK, 9) + brow("M-10-34Q4-42 16-34")
    if kind == "shut":
        return line("M-22 4Q0 22 22 4", INK, 8) + brow("M-10-42Q4-48 16-41")
    if kind == "sad":
        return lidded(-34, -10) + line("M-17 26Q0 36 17 26", "#a8ecff", 6) + brow("M-14-48Q0-34 22-31")
    if kind == "keen":
        return lidded(-12, -32) + brow("M-18-30L16-45")
    if kind == "wide":
        return _eyeball(coat, 0.62) + brow("M-12-50Q4-54 18-42")
    return _eyeball(coat) + sided(line("M21-20l10-7", INK, 5)) + brow("M-10-45Q4-51 16-44")


def eyes(kind="open", coat=SUNNY):
    """Both eyes with their brows, the cheeks and the nose, placed as on the body."""
    x, y = EYE_PLACE
    cheeks = mirrored(ellipse(78, 34, 27, 18, radial(alpha(coat.blush, 0.8), alpha(coat.blush, 0.5),
                                                     alpha(coat.blush, 0))))
    nose = path("M-6 18Q0 15 6 18Q3 25 0 25Q-3 25-6 18Z", coat.fur.rim)
    return cheeks + nose + "".join(at(side * x, y, _eye(kind, coat, side)) for side in (-1, 1))


def mouth(kind="grin"):
    if kind == "smile":
        return line("M-19 2Q-10 15 0 4Q10 15 19 2", INK, 5)
    if kind == "frown":
        return line("M-15 19Q0 2 15 19", INK, 5.5)
    data, tongue = {"grin": ("M-20 2Q-9 8 0 3Q9 8 20 2C19 38-19 38-20 2Z", 29),
                    "cheer": ("M-27 0Q-12 7 0 2Q12 7 27 0C27 56-27 56-27 0Z", 40),
                    "gasp": (oval(0, 20, 13, 17), 36)}[kind]
    return path(data, "#7c1440") + clip(data, ellipse(0, tongue, 17, 13, "#ff7f9c")) + line(data, INK, 4)


def _pair(part, joint, turns):
    return "".join(at(0, 0, at(*joint, part, 1, turn), (side, 1)) for side, turn in zip((-1, 1), turns))


def lumi(pose=CALM, coat=SUNNY, halo=True):
    """A whole Lumi."""
    face = eyes(pose.eyes, coat) + at(*MOUTH_PLACE, mouth(pose.mouth))
    return ((glow(0, -10, 240, coat.fur.light, 0.7) if halo else "")
            + at(*TAIL_JOINT, tail(coat), 1, pose.tail) + _pair(ear(coat), EAR_JOINT, pose.ears)
            + _pair(foot(coat), FOOT_JOINT, pose.feet) + body(coat) + at(*pose.look, face)
            + _pair(arm(coat), ARM_JOINT, [-turn for turn in pose.arms]))
