"""The first five pictures: the shore and the jungle."""

from dataclasses import replace

from ...kit.lumi import AZURE, CHEERING, CORAL, LILAC, MINTY, ROSY
from ...kit.material import AQUA, EMBER, ROSE, SKY
from ..paint import plants, shells
from ..paint.tones import BLOSSOM, CLIFF, GRASS, LAGOON, LEAVES, PETALS, SAND, SLATE
from . import life, shore_works, stone_works
from .terrain import Land, motes, reflected, sunshafts
from .world import put, still

COAST = Land(GRASS, CLIFF, LEAVES, LAGOON, "#d8f4e8", PETALS)
BEACH = replace(COAST, turf=("#c88470", *SAND[1:], "#fffce0"), leaves=(), air="#fff4d0", petals=(), trail="sand")
JUNGLE = Land(("#0c3c48", "#146c4c", "#309c48", "#78c848", "#c8ec70"), ("#242858", "#4c5480", "#8c98a0", "#e0e4c0"),
              LEAVES, ("#10689c", "#18a0b8", "#48d8c8", "#c0f8e0"), "#a0e8c0", PETALS)
GLADE = replace(JUNGLE, turf=("#102454", "#124c60", "#1c7c68", "#48ac74", "#a0e090"), stone=SLATE,
                leaves=("#0c204c", "#104860", "#1c8070", "#58bc84", "#b8f0a8"), air="#70d0c8")
DEEP_CANOPY = JUNGLE.turf


def landing():
    yield COAST.ground((-20, -50, -10, -40, 0), 300)
    yield life.palms((60, 90, 190), (930, 70, 200), (830, 110, 150))
    yield life.cottages(EMBER, (190, 130, 96))
    yield COAST.bushes((110, 150, 36), (270, 140, 26), (990, 140, 50))
    yield life.cottages(ROSE, (760, 140, 70))
    yield COAST.cliff((190, 215, 180, 200, 230, 190), 380)
    yield BEACH.ground((330, 315, 290, 305, 335, 320), 900)
    yield COAST.bushes((30, 350, 60), (130, 335, 38), (900, 350, 44), (1000, 350, 60))
    yield life.palms((70, 480, 270), (960, 470, 280))
    yield put(shore_works.stilt_hut, (820, 480, 160), (200, 520, 190), (930, 600, 130))
    yield life.lumi(ROSY, 770, 570, 74)
    yield life.outcrops(AQUA, (70, 610, 80, -8))
    yield BEACH.rocks((30, 625, 40), (700, 380, 20), (330, 350, 16))
    yield put(still(shells.beach_finds), (290, 630, 40), (660, 680, 34, 20), (860, 670, 36, -15))
    yield COAST.water((690, 670, 730, 760, 715, 740), 1030)
    yield put(still(shore_works.jetty), (110, 640, 200))
    yield put(reflected(still(shore_works.sailboat)), (820, 900, 170))
    yield COAST.bluff(50, 920, 100, 40, afloat=True)
    yield COAST.bushes((20, 920, 46), (90, 930, 26))
    yield life.flock("#fff", 680, 820)


def wreck_bay():
    yield JUNGLE.treeline((-20, 0, -30, -10), 26, 56, plants.bush)
    yield COAST.ground((0, 20, -10, 10), 260)
    yield life.palms((80, 110, 200), (210, 90, 150), (950, 110, 190))
    yield COAST.cliff((150, 170, 130, 150, 180, 140), 340)
    yield BEACH.ground((280, 270, 250, 265, 290, 270), 450)
    yield COAST.bushes((40, 290, 46), (130, 285, 28), (700, 280, 24))
    yield COAST.water((360, 340, 320, 345, 370, 330), 900)
    yield COAST.falls(180, 164, 350, 46)
    yield COAST.bluff(870, 480, 150, 100, afloat=True)
    yield put(still(shore_works.lighthouse), (868, 485, 270))
    yield life.cottages(SKY, (968, 495, 74))
    yield COAST.bushes((990, 490, 30), (770, 495, 20))
    yield put(reflected(still(shore_works.wreck)), (190, 640, 200))
    yield COAST.rocks((60, 660, 50), (300, 670, 24), (780, 690, 20))
    yield life.flock("#fff", 380, 440)
    yield BEACH.ground((760, 790, 830, 810, 770, 740), 1090)
    yield life.palms((940, 860, 230), (60, 880, 200))
    yield put(still(shells.beach_finds), (330, 890, 34), (720, 900, 30, 30))
    yield life.lumi(AZURE, 190, 880, 72, CHEERING)


def treetop_village():
    yield GLADE.treeline((-30, -10, -30, 0), 24, 64, plants.bush)
    yield JUNGLE.ground((-10, 10, -10, 20), 560)
    yield life.trees(DEEP_CANOPY, (120, 90, 170), (260, 70, 120), (930, 80, 170), (760, 70, 120))
    yield life.trees(LEAVES, (20, 190, 260), (1000, 170, 260), (850, 130, 180))
    yield put(shore_works.tree_house, (190, 400, 400))
    yield put(still(shore_works.totem), (862, 350, 170))
    yield life.undergrowth(LEAVES, (40, 420, 120), (900, 370, 100), (990, 400, 130), (290, 410, 60))
    yield life.lumi(MINTY, 740, 390, 68)
    yield sunshafts(130, -120, "#fff8b0")
    yield JUNGLE.cliff((450, 460, 430, 440, 455, 440), 620)
    yield JUNGLE.water((570, 560, 540, 550, 570, 560), 860)
    yield life.lilies((420, 730, 44), (680, 745, 50))
    yield JUNGLE.bluff(90, 600, 170, 80, afloat=True)
    yield JUNGLE.bluff(930, 600, 170, 80, afloat=True)
    yield life.lumi(CORAL, 890, 615, 60)
    yield life.palms((120, 610, 170), (1000, 620, 190))
    yield JUNGLE.bushes((40, 625, 44))
    yield JUNGLE.ground((770, 790, 815, 800, 770), 1100)
    yield life.trees(BLOSSOM, (160, 930, 190))
    yield life.undergrowth(LEAVES, (30, 900, 130), (860, 880, 90), (970, 900, 140))


def toadstool_glade():
    yield JUNGLE.treeline((-20, 0, -20, -30), 24, 64, plants.bush)
    yield GLADE.ground((0, 20, 0, -10), 480)
    yield life.trees(GLADE.leaves, (190, 110, 190), (830, 90, 170))
    yield life.trees(GLADE.leaves, (50, 230, 320), (980, 210, 300))
    yield life.trees(GLADE.leaves, (920, 340, 200))
    yield GLADE.bushes((220, 260, 56))
    yield life.undergrowth(GLADE.leaves, (110, 330, 90))
    yield GLADE.treeline((390, 400, 430, 390, 370), 22, 44, plants.bush)
    yield GLADE.ground((400, 410, 440, 400, 380), 860)
    yield GLADE.ponds((600, 620, 270))
    yield life.lilies((730, 610, 56), (470, 650, 44), (650, 670, 40))
    yield life.toadstools(ROSE, (90, 650, 230))
    yield life.cottages(ROSE, (110, 720, 90))
    yield life.lumi(LILAC, 250, 720, 70)
    yield life.outcrops(AQUA, (900, 620, 120, 6))
    yield life.undergrowth(GLADE.leaves, (990, 660, 140), (850, 680, 70), (10, 760, 120))
    yield GLADE.ground((790, 810, 830, 790, 770), 1100)
    yield GLADE.rocks((880, 900, 40), (930, 915, 26))
    yield GLADE.bushes((40, 880, 70), (150, 890, 40), (980, 880, 66))
    yield sunshafts(60, -60, "#90ffe0")
    yield motes(100, 900, 60, "#ffe890", "#a0fff0")


def sleeping_head():
    yield JUNGLE.ground((10, -20, 0, -30, -10), 380)
    yield life.trees(DEEP_CANOPY, (130, 90, 170), (900, 80, 180))
    yield life.palms((70, 170, 220), (770, 100, 140), (970, 160, 230))
    yield put(stone_works.ruined_pillars, (250, 180, 110))
    yield JUNGLE.cliff((240, 220, 250, 230, 210, 240), 480)
    yield JUNGLE.ground((430, 410, 380, 390, 420, 420), 860)
    yield JUNGLE.ponds((925, 470, 92))
    yield JUNGLE.falls(925, 214, 460, 56)
    yield life.trees(LEAVES, (10, 500, 300), (1020, 520, 270))
    yield put(stone_works.giant_head, (190, 650, 290))
    yield life.undergrowth(LEAVES, (50, 690, 130), (310, 670, 70), (990, 640, 120))
    yield life.outcrops(ROSE, (910, 630, 100))
    yield JUNGLE.rocks((870, 645, 24))
    yield JUNGLE.ground((750, 770, 790, 750, 730), 1100)
    yield life.lumi(CORAL, 830, 915, 66)
    yield life.trees(BLOSSOM, (120, 930, 210))
    yield JUNGLE.bushes((20, 930, 56), (980, 920, 60))
    yield sunshafts(40, 60, "#fff8b0")


STRETCHES = (landing, wreck_bay, treetop_village, toadstool_glade, sleeping_head)
