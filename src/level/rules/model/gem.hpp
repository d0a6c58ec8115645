#pragma once

#include "level/rules/model/cell.hpp"
#include "levels/layout_code.hpp"

#include <cstdint>

namespace lumora::rules {

/// Names one object for as long as it is on the board, whatever it is changed into. Never used twice in a
/// play.
enum class GemId : std::uint32_t {};

/// The colours are the types 1 to 7. The type of an obstacle is its `layout_code`, layers included.
constexpr int COLOR_COUNT = 7;
constexpr int BLACK_BOMB_TYPE = 8;
constexpr int DIAMOND_TYPE = 10;

[[nodiscard]] constexpr bool isColor(int type) {
    return type >= 1 && type <= COLOR_COUNT;
}

/// The role of an object, which its overlay shows. The numbers are those of picture names and statistics.
enum class SubType : std::uint8_t {
    Plain = 0,
    VerticalLine = 1,
    HorizontalLine = 2,
    Cross = 3,
    Dynamite = 4,
    Diamond = 5,
    Repainter = 6,
    Tag = 7,
    NeverRepainted = 8,
    Bomb = 9,
    TimeBonus = 10,
    MovesBonus = 11,
    NeverChangedByMatch = 12,
    Chain1 = 13,
    Chain2 = 14,
    Chain3 = 15,
    Cage1 = 20,
    Cage2 = 21,
    Cage3 = 22,
    GuardGlow = 25,
    ArrowsHorizontal = 31,
    ArrowsVertical = 32,
    ArrowsBoth = 33,
    BlackBomb = 90,
};

[[nodiscard]] constexpr SubType operator+(SubType subType, int steps) {
    return static_cast<SubType>(static_cast<int>(subType) + steps);
}

[[nodiscard]] constexpr bool isLine(SubType subType) {
    return subType == SubType::VerticalLine || subType == SubType::HorizontalLine;
}

/// Lines, crosses and dynamite: the specials that hit an area, where the other two pick a colour.
[[nodiscard]] constexpr bool isBlast(SubType subType) {
    return subType >= SubType::VerticalLine && subType <= SubType::Dynamite;
}

[[nodiscard]] constexpr bool isSpecial(SubType subType) {
    return subType >= SubType::VerticalLine && subType <= SubType::Repainter;
}

/// The texture family. All but `Own` share one picture, tinted with the colour of the type.
enum class MainType { Own = 0, Repainter = 20, Bomb = 50, Cage = 60 };

/// Whatever stands in a cell: a gem, an item or an obstacle. What it may do follows from its type and
/// subtype alone, so no change can leave it with the abilities of what it was.
struct Gem {
    GemId id{};
    int type = 0;
    SubType subType = SubType::Plain;
    /// False lets a new bomb sit out one countdown.
    bool updateCounter = true;
    /// Made by the present round of matches, whose other hits pass it over.
    bool dontDelete = false;
    /// A black bomb that has reached its exit.
    bool active = false;
    /// A bomb's moves left.
    int counter = 0;

    [[nodiscard]] bool hasColor() const { return isColor(type); }
    [[nodiscard]] bool isPlain() const { return hasColor() && subType == SubType::Plain; }
    [[nodiscard]] bool isChained() const { return subType >= SubType::Chain1 && subType <= SubType::Chain3; }
    [[nodiscard]] bool isCaged() const { return subType >= SubType::Cage1 && subType <= SubType::Cage3; }
    [[nodiscard]] bool isFallingItem() const { return layout_code::isOf(type, layout_code::FALLING_ITEM); }
    [[nodiscard]] bool isDummy() const { return type == layout_code::DUMMY; }
    [[nodiscard]] bool isBox() const { return layout_code::isOf(type, layout_code::BOX); }
    [[nodiscard]] bool isGuard() const { return layout_code::isOf(type, layout_code::TOTEM); }
    [[nodiscard]] bool isLava() const { return layout_code::isOf(type, layout_code::LAVA_A); }
    [[nodiscard]] bool isShield() const { return layout_code::isOf(type, layout_code::SHIELD); }
    /// Holds a cell that is drawn as a hole; it is never shown.
    [[nodiscard]] bool isFiller() const { return type == layout_code::FILLER; }
    [[nodiscard]] bool isStone() const {
        return type >= layout_code::STONE && type <= layout_code::STONE_FREE;
    }

    [[nodiscard]] bool canCombo() const { return hasColor() || type == DIAMOND_TYPE; }

    [[nodiscard]] bool canFall() const {
        if (type <= DIAMOND_TYPE) {
            return !isChained() && !isCaged();
        }
        return isFallingItem() || isDummy() || isShield();
    }

    /// Whether it can be swapped both ways, and so be selected.
    [[nodiscard]] bool canTouch() const { return canFall() || type == layout_code::STONE_FREE; }

    [[nodiscard]] bool canTouch(SwapDirection direction) const {
        const bool horizontal = direction == SwapDirection::Horizontal;
        return canTouch() ||
               type == (horizontal ? layout_code::STONE_HORIZONTAL : layout_code::STONE_VERTICAL);
    }

    /// Whether a hit takes one layer, where it would remove a gem.
    [[nodiscard]] bool useCounter() const {
        return isBox() || isGuard() || isShield() || isChained() || isCaged() ||
               type == layout_code::LAVA_UPGRADED;
    }

    [[nodiscard]] MainType mainType() const {
        if (subType == SubType::Repainter) {
            return MainType::Repainter;
        }
        if (subType == SubType::Bomb || subType == SubType::BlackBomb) {
            return MainType::Bomb;
        }
        return isCaged() ? MainType::Cage : MainType::Own;
    }

    bool operator==(const Gem&) const = default;
};

/// A cover over a cell. What lies under it can neither be swapped nor fall; under kind B it still matches.
struct Blocker {
    /// Its `layout_code`, layers included; 0 is no blocker.
    int type = 0;
    int skin = 0;

    explicit operator bool() const { return type != 0; }
    [[nodiscard]] bool isKindA() const { return type != 0 && type < layout_code::BLOCKER_B; }

    [[nodiscard]] int layers() const {
        return type == 0 ? 0 : type - (isKindA() ? layout_code::BLOCKER_A : layout_code::BLOCKER_B) + 1;
    }

    bool operator==(const Blocker&) const = default;
};

} // namespace lumora::rules
