"""The middle six pictures: the ruins and their waterfalls, then the snow."""

from dataclasses import replace

from ...kit.lumi import AZURE, CHEERING, CORAL, LILAC, ROSY
from ...kit.material import AQUA, RUBY, SKY, VIOLET
from ..paint import plants, sky
from ..paint.brush import hazed
from ..paint.tones import BLOSSOM, DAY_CLOUD, LADEN_FIRS, LEAVES, SLATE, SNOW
from . import life, stone_works, upland_works
from .lowlands import COAST
from .terrain import Land, clouds, heavens, motes, reflected
from .world import Piece, put, still

RUINS = replace(COAST, air="#c8ecf4")
AUTUMN = ("#5c2048", "#b04030", "#ec8428", "#fcc848", "#fff4a0")
FIRS = ("#10284c", "#18505c", "#30846c", "#88c080")
FOOTHILLS = replace(RUINS, turf=("#284c58", "#54804c", "#9cb04c", "#dcd468", "#fcf4b0"), stone=SLATE, leaves=FIRS,
                    conifers=True)
SNOWFIELD = Land(("#6878cc", *SNOW[1:], "#ffffff"), ("#34388c", "#5860b0", "#8c94d4", "#d0d8fc"), LADEN_FIRS,
                 ("#3878cc", "#58b0e8", "#98e0f8", "#e0fcff"), "#b0c4f4", conifers=True,
                 trail="snow")
FROSTED_COTTAGE = SKY._replace(light="#fff", body=SNOW[2], dark=SNOW[1])


def great_falls():
    yield RUINS.ground((0, -20, 10, -10), 260)
    yield life.trees(LEAVES, (980, 110, 190))
    yield RUINS.cliff((160, 180, 140, 130, 170, 150), 680)
    yield RUINS.river(512, 40, 140, 170)
    yield RUINS.water((620, 600, 580, 590, 610, 620), 900)
    yield RUINS.falls(512, 132, 610, 170, spring=False)
    yield RUINS.falls(190, 176, 630, 50)
    yield RUINS.bluff(920, 400, 170, 230, afloat=True)
    yield RUINS.falls(880, 446, 690, 56)
    yield life.trees(BLOSSOM, (950, 400, 170))
    yield RUINS.bluff(60, 470, 140, 190, afloat=True)
    yield [Piece(360, 680, lambda rng: sky.rainbow(470, 680, 310, 0.5))]
    yield life.flock("#fff", 700, 300)
    yield life.lilies((300, 750, 44), (720, 770, 40))
    yield RUINS.ground((790, 810, 850, 830, 790), 1100)
    yield RUINS.bushes((40, 860, 60), (980, 860, 64), (890, 880, 34))
    yield RUINS.rocks((180, 860, 36))


def drowned_aqueduct():
    yield RUINS.treeline((-10, -30, 0, -20), 22, 46, plants.bush)
    yield RUINS.ground((0, -20, 10, -10), 380)
    yield life.trees(BLOSSOM, (900, 160, 220), (70, 130, 170))
    yield life.cottages(SKY, (210, 160, 90), (770, 170, 70))
    yield RUINS.water((250, 230, 270, 240, 280, 250), 840)
    yield put(reflected(stone_works.aqueduct), (310, 540, 220))
    yield put(stone_works.spill, (322, 556, 246))
    yield RUINS.bluff(880, 560, 120, 40, afloat=True)
    yield put(stone_works.statue, (870, 565, 180))
    yield RUINS.bushes((950, 570, 34))
    yield life.lilies((150, 660, 56), (290, 640, 40), (690, 680, 46), (980, 420, 40), (640, 430, 34))
    yield RUINS.ground((730, 760, 780, 760, 740), 1100)
    yield life.trees(LEAVES, (920, 860, 170))
    yield life.lumi(CORAL, 790, 870, 70)
    yield RUINS.bushes((960, 860, 60), (20, 890, 50))


def sun_temple():
    yield FOOTHILLS.treeline((0, -20, 0, -30), 46, 84, plants.pine)
    yield RUINS.ground((10, -10, 10, -20), 560)
    yield life.trees(AUTUMN, (60, 160, 200), (200, 120, 140), (990, 170, 200))
    yield life.trees(AUTUMN, (840, 110, 130), (970, 300, 190), (60, 320, 170))
    yield put(stone_works.sundial, (880, 400, 100))
    yield put(stone_works.overgrown_arch, (210, 330, 190))
    yield life.outcrops(AQUA, (210, 330, 70))
    yield RUINS.bushes((40, 400, 54), (1000, 420, 40))
    yield RUINS.cliff((470, 450, 480, 470, 490, 460), 660)
    yield RUINS.ground((620, 600, 590, 600, 620), 1100)
    yield RUINS.ponds((120, 660, 90))
    yield RUINS.falls(120, 452, 650, 50)
    yield life.lilies((140, 668, 28))
    yield life.trees(BLOSSOM, (1000, 720, 200), (40, 890, 210))
    yield put(stone_works.temple, (895, 860, 200))
    yield life.lumi(ROSY, 220, 850, 70, CHEERING)


def climbers_camp():
    yield SNOWFIELD.ground((0, -20, 10, -10), 300)
    yield life.pines(LADEN_FIRS, (60, 130, 200), (180, 100, 130), (950, 130, 210), (850, 90, 120))
    yield SNOWFIELD.cliff((200, 170, 200, 190, 160, 200), 440)
    yield FOOTHILLS.ground((370, 380, 350, 370, 350), 800)
    yield FOOTHILLS.ponds((925, 420, 90))
    yield SNOWFIELD.falls(925, 162, 410, 44)
    yield life.pines(FIRS, (40, 480, 240), (160, 440, 160), (990, 520, 230))
    yield put(still(upland_works.tent, RUBY), (130, 600, 150))
    yield put(still(upland_works.tent, SKY), (260, 540, 110))
    yield put(upland_works.campfire, (260, 630, 56), reach=life.GLOWING)
    yield life.lumi(AZURE, 190, 670, 66)
    yield FOOTHILLS.rocks((830, 610, 50), (690, 470, 18))
    yield FOOTHILLS.ground((720, 730, 750, 710, 690), 1100)
    yield life.trees(AUTUMN, (960, 830, 240), (810, 860, 160), (70, 890, 200))
    yield FOOTHILLS.rocks((210, 860, 28))


def frozen_tarn():
    yield SNOWFIELD.treeline((-20, 10, 30, 0, -20), 50, 76, plants.pine)
    yield SNOWFIELD.ground((-10, 20, 40, 10, -10), 460)
    yield life.pines(LADEN_FIRS, (50, 220, 230), (980, 200, 220))
    yield life.cottages(FROSTED_COTTAGE, (270, 140, 70), (770, 130, 64), (180, 230, 120), (860, 220, 100))
    yield SNOWFIELD.treeline((320, 350, 400, 350, 310), 26, 60, plants.pine)
    yield SNOWFIELD.ground((330, 350, 370, 350, 320), 880)
    yield SNOWFIELD.ponds((470, 570, 300))
    yield put(still(upland_works.igloo), (930, 470, 100), (830, 560, 130))
    yield life.outcrops(AQUA, (170, 530, 150, -6), (980, 660, 80, 8))
    yield SNOWFIELD.rocks((100, 550, 40))
    yield life.lumi(ROSY, 780, 650, 68, CHEERING)
    yield SNOWFIELD.ground((720, 750, 790, 770, 730), 1100)
    yield put(still(stone_works.snow_lumi), (220, 860, 150))
    yield life.pines(LADEN_FIRS, (50, 860, 260), (950, 870, 250), (840, 850, 140))
    yield motes(0, 1024, 90, "#fff")


def stargazers_peak():
    distant = replace(SNOWFIELD, stone=hazed(SNOWFIELD.stone, SNOWFIELD.air, 0.4))
    yield heavens(-110, 800, "#e8b0d800", (0.12, "#e8b0d8"), (0.4, SNOWFIELD.air), SNOWFIELD.air)
    yield clouds(DAY_CLOUD, (330, 0, 300), (700, 10, 340), (90, 70, 500), (930, 60, 440), (560, 100, 380))
    yield distant.mountains(hazed(SNOW, SNOWFIELD.air, 0.3), (300, 380, 290), (740, 380, 320))
    yield SNOWFIELD.mountains(SNOW, (60, 600, 470), (980, 600, 460), (520, 640, 400))
    yield clouds(DAY_CLOUD, (380, 730, 400), (860, 700, 440))
    yield SNOWFIELD.treeline((640, 680, 700, 680, 640), 50, 54, plants.pine)
    yield SNOWFIELD.ground((650, 690, 710, 690, 650), 1100)
    yield SNOWFIELD.bluff(170, 640, 150, 150)
    yield put(still(upland_works.observatory), (190, 650, 220))
    yield life.pines(LADEN_FIRS, (70, 650, 120), (960, 860, 240), (20, 900, 190))
    yield life.lumi(LILAC, 272, 664, 52)
    yield life.outcrops(VIOLET, (820, 850, 130, 6))
    yield SNOWFIELD.rocks((860, 870, 32))
    yield motes(100, 1024, 70, "#fff")


STRETCHES = (great_falls, drowned_aqueduct, sun_temple, climbers_camp, frozen_tarn, stargazers_peak)
