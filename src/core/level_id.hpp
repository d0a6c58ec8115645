#pragma once

#include "core/typed_id.hpp"

namespace lumora {

struct LevelIdTag;

/// Main levels count up from 1; the bonus levels of the cave count down from -1. The levels of a map follow
/// one another, so an id may step to its neighbours.
using LevelId = TypedId<LevelIdTag>;

/// Before the first level, or none at all.
inline constexpr LevelId NO_LEVEL{};
inline constexpr LevelId FIRST_LEVEL{1};

[[nodiscard]] constexpr bool isMainLevel(LevelId id) {
    return id > NO_LEVEL;
}
[[nodiscard]] constexpr bool isBonusLevel(LevelId id) {
    return id < NO_LEVEL;
}

[[nodiscard]] constexpr LevelId operator+(LevelId id, int steps) {
    return LevelId{id.value() + steps};
}
[[nodiscard]] constexpr LevelId operator-(LevelId id, int steps) {
    return LevelId{id.value() - steps};
}
/// How many steps lead from `from` to `to`.
[[nodiscard]] constexpr int operator-(LevelId to, LevelId from) {
    return to.value() - from.value();
}
constexpr LevelId& operator+=(LevelId& id, int steps) {
    return id = id + steps;
}
constexpr LevelId& operator++(LevelId& id) {
    return id = id + 1;
}
constexpr LevelId& operator--(LevelId& id) {
    return id = id - 1;
}

} // namespace lumora
