"""The pictures inside dialogs: stars, hearts, signs, the connection's state and the kinds of message."""

from ..kit import lumi
from ..kit.material import (AQUA, EMBER, GOLD, LEAF, NIGHT, PAPER, ROSE, RUBY, SILVER, SKY, VIOLET, Material, box, oval,
                            plump, shine, solid)
from ..kit.svg import at, circle, clip, ellipse, glow, inner_edge, line, linear, path, polar, rect, ring, rounded, smooth
from .ornaments import medallion, rays, rosette, sparkles
from .props import CROSS, STAR, TICK, arrow, chalk, guardian_mask, heart, plus_badge, star, turning_arrow
from .sheets import DIALOG_SHEET, MAP_SHEET, centred, icon

_SCREEN = box(-108, -160, 216, 312, 16)


def star_socket():
    hollow = Material("#c08858", "#d8a46c", "#ecc48c", "#8a4c28")
    return at(0, 8, line(STAR, hollow.rim, 15) + line(STAR, linear("#e8b878", "#fff0c8"), 9)
              + path(STAR, linear(*hollow[:3])) + inner_edge(STAR, "#6a2c30", 4, 9, 5, 0.55))


def round_sign(mark, material):
    return (solid(oval(0, 0, 63), chalk(material.rim), 4, 3) + plump(oval(0, 0, 55), material, 0, 5)
            + shine(-10, -34, 30, 13, -14, 0.55) + at(0, 0, solid(mark, chalk(material.rim), 5, 4), 0.68))


def globe():
    lands = ([(-120, -70), (-70, -120), (-20, -104), (-34, -62), (-66, -40), (-50, -4), (-88, -14)],
             [(-52, 14), (-6, 20), (14, 56), (-18, 96), (-34, 128), (-48, 70)],
             [(34, -108), (100, -100), (146, -30), (112, -14), (106, 50), (72, 72), (56, 10), (22, -20), (48, -56)])
    grid = line(oval(0, 0, 66, 142) + "M0-142V142M-142 0H142M-122-74Q0-50 122-74M-122 74Q0 50 122 74", "#ffffff70", 3.5)
    surface = "".join(solid(smooth(land), LEAF, 3, 5) for land in lands) + grid
    return (solid(oval(0, 0, 162), GOLD, 6, 7) + plump(oval(0, 0, 142), SKY, 4, 16, surface)
            + shine(-58, -88, 52, 22, -34, 0.6))


def spinner():
    """A comet of beads, pale so that it can be tinted."""
    def bead(index):
        size = 27 - 1.5 * index
        return at(*polar(196, -90 - 27 * index), plump(oval(0, 0, size), chalk(VIOLET.dark), 4, 4),
                  opacity=1 - index / 15)

    return "".join(bead(index) for index in range(12))


def stop_sign():
    openings = "M-84-118A145 145 0 0 1 118 84ZM84 118A145 145 0 0 1-118-84Z"
    shape = oval(0, 0, 180) + openings
    return (line(shape, RUBY.rim, 11) + path(shape, RUBY.upright(), fill_rule="evenodd")
            + line("M-158-42A164 164 0 0 1-20-162", "#ffffffb0", 9) + line("M-96-106L100 90", "#ffffff50", 7))


def _saved_game():
    """A disk, the thing everyone knows a saved game by, with a star on its label for the player's progress."""
    body = rounded([(-138, -150), (98, -150), (146, -102), (146, 150), (-138, 150)], 26)
    shutter = box(-74, -150, 150, 104, 10)
    label_lines = "".join(line(f"M-74 {y}H78", "#c8946040", 6) for y in (58, 88))
    label = solid(box(-104, 14, 216, 120, 14), PAPER, 4, 5, detail=label_lines)
    return (solid(body, VIOLET, 7, 9) + line("M-110-118V116", "#ffffff30", 8)
            + solid(shutter, SILVER, 5, 5, detail=rect(26, -138, 30, 72, 7, NIGHT.body))
            + label + at(4, 46, star(), 0.3) + shine(-104, -118, 22, 9, -50, 0.5))


def warning_sign():
    """Amber, so that it reads as trouble to take note of, not as a refusal like the red cross."""
    triangle = rounded(ring(3, 84), 20)
    mark = rounded([(-11, -38), (11, -38), (7, 14), (-7, 14)], 5) + oval(0, 36, 11)
    return (solid(rounded(ring(3, 108), 30), chalk(GOLD.rim), 4, 3) + solid(triangle, GOLD, 6, 7) + path(mark, NIGHT.rim) + at(-2, -2, path(mark, NIGHT.body), 0.94)
            + shine(-18, -34, 14, 6, -60, 0.7))


def save_trouble():
    return at(-24, -20, _saved_game(), 1.08) + at(110, 108, warning_sign(), 0.98)


def _screen(sky, pose):
    return (clip(_SCREEN, rect(-110, -162, 220, 320, 0, linear(*sky)), at(0, 20, rays(240, 12, "#ffffff28")),
                 ellipse(0, 170, 190, 74, LEAF.upright()), at(-4, 46, lumi.lumi(pose), 0.6),
                 path("M-110-162H50L-110 20Z", "#ffffff28")) + line(_SCREEN, NIGHT.rim, 5))


def phone():
    return (solid(box(-126, -200, 252, 396, 40), VIOLET, 6, 8) + _screen(("#38a8f8", "#c8f8ff"), lumi.CHEERING)
            + line("M-24-180H24", VIOLET.rim, 8) + circle(0, 174, 11, VIOLET.light, VIOLET.rim, 4)
            + at(80, -132, round_sign(TICK, LEAF), 0.8))


def phone_failure():
    """Laid over the phone, whose screen and sign it replaces."""
    return _screen(("#4a4478", "#a49cc4"), lumi.SAD) + at(80, -132, round_sign(CROSS, RUBY), 0.82)


def friends():
    """Stands for the social network: two figures on a tile."""
    def figure(material):
        return (solid("M-56 78C-56 6 56 6 56 78Q0 92-56 78Z", material, 6, 6) + plump(oval(0, -22, 37), material, 6, 6))

    behind = Material("#e4f8ff", "#a8dcff", "#6cacf0", SKY.rim)
    return (solid(box(-120, -120, 240, 240, 62), chalk(SKY.rim), 7, 5) + solid(box(-107, -107, 214, 214, 50), SKY, 0, 8)
            + at(42, -12, figure(behind), 0.82) + at(-26, 2, figure(chalk(SKY.rim))))


def mystery_badge():
    """For a prize that is not known yet: a sealed violet rosette that glints, behind the game's "+?"."""
    seal = rosette(78, 14, 0.9)
    light = glow(-18, -24, 60, "#e8c8ff", 0.7)
    return (solid(seal, GOLD, 5, 5) + plump(oval(0, 0, 62), VIOLET, 3, 7, light)
            + rays(60, 10, "#ffffff14") + shine(-16, -34, 26, 10, -20, 0.6)
            + sparkles((-70, -52, 13), (72, -46, 10), (64, 58, 12)))


def padlock():
    """A slot that opens later: a gold padlock in a dark, empty socket."""
    socket = oval(0, 0, 96)
    hollow = Material("#6a5c9c", "#3e2f78", "#281a58", "#140a34")
    shackle = "M-30 0V-30A30 30 0 0 1 30-30V0"
    body = box(-48, -8, 96, 78, 18)
    keyhole = oval(0, 22, 11) + "M-6 26L6 26L9 52H-9Z"
    return (path(socket, linear(*hollow[:3]), hollow.rim, 8) + inner_edge(socket, "#000000", 4, 10, 6, 0.55)
            + at(0, -10, line(shackle, GOLD.rim, 26) + line(shackle, linear(GOLD.light, GOLD.dark), 16)
                 + solid(body, GOLD, 5, 6) + path(keyhole, NIGHT.rim) + shine(-24, 8, 14, 6, -20, 0.7)))


def pictures():
    yield centred("product_amount_mystery", 188, 176, mystery_badge(), MAP_SHEET)
    yield icon("booster_slot_locked", 220, 220, padlock(), MAP_SHEET)
    yield icon("dialogs_star", 240, 240, at(0, 0, star(), 1.02))
    yield centred("dialogs_star_empty", 240, 240, at(0, -2, star_socket()), DIALOG_SHEET)
    yield icon("dialog_heart", 240, 220, at(0, 0, heart(), 1.04))
    yield icon("heart_add_r125", 250, 250, at(-4, -8, heart(), 1.04) + at(62, 58, plus_badge(), 0.86))
    for name, mark, material in (("success", TICK, LEAF), ("failed", CROSS, RUBY), ("successblue", TICK, SKY)):
        yield icon(f"dialogs_sign_{name}", 150, 150, round_sign(mark, material))
    yield icon("dialogs_internet", 360, 360, globe())
    yield centred("dialogs_internet_anim", 460, 460, spinner(), DIALOG_SHEET)
    yield icon("dialogs_internet_failed", 400, 400, stop_sign())
    yield icon("dialogs_save_trouble", 460, 460, save_trouble())
    yield icon("dialogs_connect_success", 300, 440, phone())
    yield centred("dialogs_connect_failed", 300, 440, at(0, -4.4, phone_failure()), DIALOG_SHEET)
    exchange = at(10, -46, arrow(LEAF), 0.9) + at(-10, 46, arrow(GOLD), (-0.9, 0.9))
    yield icon("dialogs_connect_arrows", 240, 220, at(0, 0, exchange, 0.96))
    yield icon("icon_connect", 280, 280, friends(), MAP_SHEET)
    yield icon("message_icon_back", 260, 260, medallion(114, AQUA, glow(0, 0, 90, "#fff", 0.9)))
    yield icon("message_icon_lives", 200, 200, at(0, 4, heart(), 0.76))
    yield icon("message_icon_moves", 200, 200, at(0, 0, turning_arrow(ROSE) + at(-4, 0, plus_badge(), 0.66), 0.8))
    yield icon("message_icon_boss", 200, 200, at(0, 0, guardian_mask(), 0.8))
