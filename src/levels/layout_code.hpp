#pragma once

/// What a layout element puts into its cell. Where a thing has layers or kinds, the constant is the code of
/// the first, and the others follow it.
namespace lumora::layout_code {

/// Three kinds.
constexpr int FALLING_ITEM = 30;
constexpr int WATER = 35;
/// One to three layers, like boxes, totems, shields, cages and chains.
constexpr int ICE = 40;
constexpr int BOX = 70;
constexpr int TOTEM = 80;
constexpr int DUMMY = 90;
constexpr int LAVA_A = 95;
constexpr int LAVA_B = 96;
constexpr int LAVA_UPGRADED = 97;
constexpr int SHIELD = 100;
/// One to five layers; the detail is the skin.
constexpr int BLOCKER_A = 120;
constexpr int BLOCKER_B = 130;
constexpr int FILLER = 170;
constexpr int STONE = 175;
constexpr int STONE_HORIZONTAL = 176;
constexpr int STONE_VERTICAL = 177;
constexpr int STONE_FREE = 178;
constexpr int MOVES_GEM = 200;
constexpr int VERTICAL_LINE = 201;
constexpr int HORIZONTAL_LINE = 202;
constexpr int CROSS = 203;
constexpr int DYNAMITE = 204;
constexpr int TIME_GEM = 205;
constexpr int DIAMOND = 206;
constexpr int REPAINTER = 207;
constexpr int CAGE = 210;
constexpr int TAG = 220;
constexpr int BOMB = 230;
constexpr int BLACK_BOMB = 235;
constexpr int CHAIN = 240;
constexpr int GRAVITY_UP = 250;
constexpr int WALL_TOP = 251;
constexpr int WALL_LEFT = 252;
constexpr int EMPTY = 253;
constexpr int GEM = 254;
constexpr int SPAWNER = 255;
/// Plus `PLATFORM_STRIDE` times the platform's number, plus 1 for every element but its start.
constexpr int PLATFORM = 512;
constexpr int PLATFORM_STRIDE = 16;
constexpr int PLATFORM_LAST = 599;
/// Plus the kind of figure; the detail is its colouring.
constexpr int BOSS = 1000;
constexpr int BOSS_SECOND_SERIES = 2000;

constexpr int FALLING_KINDS = 3;
constexpr int MAX_LAYERS = 3;
constexpr int MAX_BLOCKER_LAYERS = 5;
constexpr int MAX_PLATFORMS = 4;
constexpr int BOSS_CODES = 6;

/// Whether `code` is one of the `count` codes that begin at `first`.
[[nodiscard]] constexpr bool isOf(int code, int first, int count = MAX_LAYERS) {
    return code >= first && code < first + count;
}

[[nodiscard]] constexpr bool isBlocker(int code) {
    return isOf(code, BLOCKER_A, MAX_BLOCKER_LAYERS) || isOf(code, BLOCKER_B, MAX_BLOCKER_LAYERS);
}

[[nodiscard]] constexpr bool isPlatform(int code) {
    return code >= PLATFORM && code <= PLATFORM_LAST;
}

[[nodiscard]] constexpr bool isBoss(int code) {
    return isOf(code, BOSS, BOSS_CODES) || isOf(code, BOSS_SECOND_SERIES, BOSS_CODES);
}

} // namespace lumora::layout_code
