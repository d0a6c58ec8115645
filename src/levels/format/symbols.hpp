#pragma once

#include "levels/layout_code.hpp"

#include <span>
#include <string_view>

/// The words in which the grids of a level file are drawn.
namespace lumora::level_format {

/// A word that stands for a layout code. Where there are several `variants`, a digit from 1 follows it.
struct Symbol {
    std::string_view word;
    int code;
    int variants = 1;
};

using Alphabet = std::span<const Symbol>;

constexpr std::string_view NOTHING = ".";
constexpr std::string_view BOSS_CELL = "X";
constexpr int COLOR_SLOTS = 7;

inline constexpr Symbol BOARD_SYMBOLS[] = {
    {"o", layout_code::GEM},
    {"_", layout_code::EMPTY},
    {"B", layout_code::BOX, layout_code::MAX_LAYERS},
    {"T", layout_code::TOTEM, layout_code::MAX_LAYERS},
    {"S", layout_code::SHIELD, layout_code::MAX_LAYERS},
    {"C", layout_code::CAGE, layout_code::MAX_LAYERS},
    {"H", layout_code::CHAIN, layout_code::MAX_LAYERS},
    {"F", layout_code::FALLING_ITEM, layout_code::FALLING_KINDS},
    {"D", layout_code::DUMMY},
    {"LA", layout_code::LAVA_A},
    {"LB", layout_code::LAVA_B},
    {"LU", layout_code::LAVA_UPGRADED},
    {"#", layout_code::STONE},
    {"#-", layout_code::STONE_HORIZONTAL},
    {"#|", layout_code::STONE_VERTICAL},
    {"#+", layout_code::STONE_FREE},
    {"x", layout_code::FILLER},
    {"|", layout_code::VERTICAL_LINE},
    {"-", layout_code::HORIZONTAL_LINE},
    {"+", layout_code::CROSS},
    {"*", layout_code::DYNAMITE},
    {"$", layout_code::DIAMOND},
    {"R", layout_code::REPAINTER},
    {"m", layout_code::MOVES_GEM},
    {"t", layout_code::TIME_GEM},
    {"@", layout_code::TAG},
    {"!", layout_code::BOMB},
    {"!!", layout_code::BLACK_BOMB},
};

inline constexpr Symbol FLOOR_SYMBOLS[] = {
    {"~", layout_code::WATER},
    {"", layout_code::ICE, layout_code::MAX_LAYERS},
};

inline constexpr Symbol BLOCKER_SYMBOLS[] = {
    {"A", layout_code::BLOCKER_A, layout_code::MAX_BLOCKER_LAYERS},
    {"B", layout_code::BLOCKER_B, layout_code::MAX_BLOCKER_LAYERS},
};

/// A cell with both walls is written "^<".
inline constexpr Symbol WALL_SYMBOLS[] = {
    {"^", layout_code::WALL_TOP},
    {"<", layout_code::WALL_LEFT},
};

} // namespace lumora::level_format
