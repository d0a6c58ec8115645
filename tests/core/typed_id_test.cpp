#include "core/level_id.hpp"
#include "core/product_id.hpp"

#include <gtest/gtest.h>

#include <type_traits>

namespace lumora {
namespace {

/// Ids are made from numbers only on purpose, give their number only when asked, and never stand in for one
/// another.
template <typename Id>
constexpr bool onlyExplicitlyANumber() {
    return !std::is_convertible_v<int, Id> && std::is_constructible_v<Id, int> &&
           !std::is_convertible_v<Id, int> && !std::is_constructible_v<int, Id> &&
           !std::is_convertible_v<double, Id>;
}

static_assert(onlyExplicitlyANumber<LevelId>() && onlyExplicitlyANumber<ProductId>());
static_assert(!std::is_convertible_v<LevelId, ProductId> && !std::is_constructible_v<LevelId, ProductId>);
static_assert(!std::is_convertible_v<ProductId, LevelId> && !std::is_constructible_v<ProductId, LevelId>);

TEST(TypedId, StepsAlongTheLevelsAndWritesItsNumber) {
    LevelId level = FIRST_LEVEL;
    level += 4;
    EXPECT_EQ(level - FIRST_LEVEL, 4);
    EXPECT_EQ(fmt::format("level {}", --level), "level 4");
    EXPECT_TRUE(isBonusLevel(LevelId{-1}) && !isMainLevel(NO_LEVEL) && isMainLevel(level));
}

} // namespace
} // namespace lumora
