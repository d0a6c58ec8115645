"""Players' portraits: six Lumi, six of the island's animals, a silhouette and the frame for a photograph.

A face is drawn round the origin, about 240 across. The pictures have twice the pixels of their size on screen.
"""

from dataclasses import replace

from ..kit import lumi
from ..kit.material import (AQUA, EMBER, GOLD, LEAF, NIGHT, PAPER, PEARL, ROSE, RUBY, SKY, VIOLET, Material, box, oval,
                            plump, solid, tube)
from ..kit.picture import Picture
from ..kit.svg import at, circle, clip, ellipse, glow, line, linear, mirrored, path, rect, ring, sparkle
from .ornaments import crystal_cluster, leaf
from .props import star
from .treasure import crown

SIZE = 120
PHOTO_WINDOW = box(-43, -43, 86, 86, 14)
PORTRAIT_WINDOW = box(-50, -50, 100, 100, 20)
FOG = Material("#dfe2f8", "#b4b8e4", "#8c8ccc", "#4c4890")
INK = lumi.INK


def frame(window):
    """The gold rim, open inside `window`."""
    outline = box(-57, -57, 114, 114, 27)
    return (path(outline + window, GOLD.upright(), fill_rule="evenodd") + line(outline + window, GOLD.rim, 3)
            + line("M-53-4V-30Q-53-53-30-53H10", "#fffbe0", 2.5))


def portrait(face, ground):
    scene = rect(-52, -52, 104, 104, 0, linear(ground.body, ground.dark)) + glow(0, 0, 66, ground.light)
    return clip(PORTRAIT_WINDOW, scene, at(0, 14, face, 0.37)) + frame(PORTRAIT_WINDOW)


def _lumi(coat, **pose):
    return lumi.lumi(replace(lumi.Pose(ears=(30, 30)), **pose), coat, halo=False)


def _eyes(x=46, y=-8, size=1.0):
    eye = ellipse(0, 0, 17, 21, INK) + circle(-5, -8, 7, "#fff") + circle(6, 8, 3, "#fff")
    return at(-x, y, eye, size) + at(x, y, eye, size)


def _snout(y):
    return (path(f"M-15 {y}Q0 {y - 8} 15 {y}Q8 {y + 16} 0 {y + 16}Q-8 {y + 16}-15 {y}Z", INK)
            + at(0, y + 16, lumi.mouth("smile"), 1.2))


def flower_lumi():
    petals = "".join(plump(oval(x, y, 24), PEARL, 4, 4) for x, y in ring(5, 30))
    return _lumi(lumi.ROSY, eyes="happy") + at(70, -78, petals + plump(oval(0, 0, 18), GOLD, 4, 4))


def pirate_lumi():
    dots = "".join(circle(x, y, 9, "#fff") for x, y in ((-60, -66), (-16, -86), (30, -70), (72, -64)))
    scarf = solid("M-112-30C-100-140 100-140 112-30Q0-70-112-30Z", NIGHT, 5, 6, detail=dots)
    patch = line("M-20-50L112 6", INK, 8) + plump(oval(46, -6, 33, 35), NIGHT, 4, 4)
    return _lumi(lumi.CORAL, eyes="keen", ears=(60, 60)) + patch + scarf


def wizard_lumi():
    hat = (solid("M-70-70C-40-120-20-190 70-170C30-150 60-110 72-70Z", SKY, 5, 6)
           + solid("M-128-52C-90-100 90-100 128-52Q0-72-128-52Z", SKY, 5, 5) + at(0, -112, star(), 0.26))
    return at(0, 12, _lumi(lumi.LILAC, mouth="smile", ears=(84, 84)) + hat)


def scholar_lumi():
    glasses = mirrored(circle(48, -6, 40, "#ffffff30", RUBY.dark, 9)) + line("M-10-12Q0-20 10-12", RUBY.dark, 8)
    return _lumi(lumi.MINTY, mouth="smile", ears=(14, 60)) + glasses


def royal_lumi():
    return _lumi(lumi.AZURE, mouth="cheer", ears=(56, 56)) + at(0, -102, crown(), 1.15, -8)


def fox():
    ear = solid("M24-76L104-150Q124-80 96-30Z", EMBER, 6, 6, detail=path("M56-68L98-116Q106-80 92-52Z", INK))
    cheeks = path("M-140 10Q-50-10 0 50Q50-10 140 10V130H-140Z", PAPER.upright())
    head = "M0-92C70-92 104-40 134 26Q70 108 0 108Q-70 108-134 26C-104-40-70-92 0-92Z"
    return mirrored(ear) + plump(head, EMBER, 6, 8, cheeks) + _eyes(50, -12) + _snout(42)


def owl():
    plumage = Material("#d8a878", "#a06a48", "#68402f", "#381c20")
    disc = plump(oval(50, -6, 54), PAPER, 4, 5) + circle(48, -6, 33, GOLD.body, INK, 4)
    feathers = line("M-60 84q15 20 30 0q15 20 30 0q15 20 30 0q15 20 30 0", PAPER.dark, 7)
    head = "M0-88Q50-92 108-128Q104-90 116-40Q140 130 0 140Q-140 130-116-40Q-104-90-108-128Q-50-92 0-88Z"
    return (plump(head, plumage, 6, 8, feathers) + mirrored(disc) + _eyes(48, -6, 1.15)
            + solid("M0 14Q22 22 18 36L0 66L-18 36Q-22 22 0 14Z", EMBER, 4, 4))


def frog():
    bulge = plump(oval(62, -62, 48), LEAF, 4, 6) + circle(60, -58, 33, "#fff")
    grin = "M-74 26Q0 52 74 26Q50 92 0 92Q-50 92-74 26Z"
    return (plump(oval(0, 30, 128, 96), LEAF, 6, 8)
            + mirrored(bulge + circle(14, 6, 5, LEAF.rim) + glow(98, 24, 28, "#ff8a70"))
            + _eyes(58, -60, 1.15) + path(grin, "#7c1440", LEAF.rim, 5) + clip(grin, ellipse(0, 92, 40, 26, "#ff7f9c")))


def panda():
    patch = at(50, -4, ellipse(0, 0, 33, 43, NIGHT.dark), 1, -24) + circle(46, -8, 21, "#fff")
    return (mirrored(plump(oval(86, -82, 40), NIGHT, 5, 6)) + plump(oval(0, 8, 120, 106), PEARL, 6, 8) + mirrored(patch)
            + _eyes(46, -8, 0.85) + _snout(38) + tube("M20 70L120 50", LEAF, 9) + at(86, 56, leaf(64), 1, -62))


def penguin():
    bib = path("M0-30C30-90 100-60 98 20Q90 130 0 130Q-90 130-98 20C-100-60-30-90 0-30Z", PEARL.upright())
    return (plump(oval(0, 10, 116, 122), NIGHT, 6, 8, bib) + _eyes(44, -4) + mirrored(glow(70, 34, 26, "#ff8aa0"))
            + solid("M-30 26Q0 6 30 26Q10 56 0 56Q-10 56-30 26Z", EMBER, 4, 4)
            + tube("M-110 84Q0 124 110 84", RUBY, 36))


def pebble_sprite():
    head = "M-70-76L50-88L112-34L120 70L60 120H-70L-122 60L-112-24Z"
    moss = path("M-130-20Q-90-10-76-44Q-44-26-24-56Q10-40 30-100H-130Z", LEAF.upright(), LEAF.rim, 5)
    return (at(52, -70, crystal_cluster(86, ROSE), 1, 18)
            + solid(head, FOG, 6, 9, detail=moss + line("M120 30L88 44L80 76", FOG.rim, 5))
            + _eyes(44, 6, 1.1) + at(0, 42, lumi.mouth("grin"), 1.2))


def silhouette():
    dusk = Material("#8c84d0", "#6c60b8", "#54489c", "#3c3080")
    return solid("M-112 130C-112-16 112-16 112 130Z", dusk, 5, 6) + plump(oval(0, -46, 58), dusk, 5, 6)


def pictures():
    cast = ((silhouette(), FOG), (_lumi(lumi.SUNNY), VIOLET), (flower_lumi(), LEAF), (fox(), NIGHT),
            (pirate_lumi(), SKY),
            (owl(), SKY), (wizard_lumi(), GOLD), (frog(), ROSE), (scholar_lumi(), EMBER), (panda(), LEAF),
            (royal_lumi(), RUBY), (penguin(), AQUA), (pebble_sprite(), EMBER))
    drawings = {str(number): portrait(*member) for number, member in enumerate(cast)}
    drawings["placeholder"] = portrait(sparkle(0, -38, 90) + sparkle(70, 30, 36), FOG)
    drawings["frame"] = frame(PHOTO_WINDOW)
    for name, body in drawings.items():
        yield Picture(f"avatar_{name}", SIZE, SIZE, at(SIZE / 2, SIZE / 2, body), transparent=True)
