#include "core/level_id.hpp"

#include <gtest/gtest.h>

#include <type_traits>

namespace lumora {
namespace {

static_assert(!std::is_convertible_v<int, LevelId> && std::is_constructible_v<LevelId, int>);
static_assert(!std::is_convertible_v<LevelId, int> && !std::is_constructible_v<int, LevelId>);
static_assert(!std::is_convertible_v<double, LevelId>);

TEST(TypedId, StepsAlongTheLevelsAndWritesItsNumber) {
    LevelId level = FIRST_LEVEL;
    level += 4;
    EXPECT_EQ(level - FIRST_LEVEL, 4);
    EXPECT_EQ(fmt::format("level {}", --level), "level 4");
    EXPECT_TRUE(isBonusLevel(LevelId{-1}) && !isMainLevel(NO_LEVEL) && isMainLevel(level));
}

} // namespace
} // namespace lumora
