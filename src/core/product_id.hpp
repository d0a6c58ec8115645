#pragma once

#include "core/typed_id.hpp"

namespace lumora {

/// One id space serves boosters (0 to 15), the refill of lives (16) and what is sold for money (17 and up).
/// Ids come from downloaded documents and stored records, so any value may turn up.
struct ProductIdTag;
using ProductId = TypedId<ProductIdTag>;

inline constexpr ProductId BOOSTER_CONTINUE_MOVES{0};
inline constexpr ProductId BOOSTER_CONTINUE_TIME{1};
inline constexpr ProductId BOOSTER_SHUFFLE{2};
inline constexpr ProductId BOOSTER_GONG{3};
inline constexpr ProductId BOOSTER_UNDO{4};
inline constexpr ProductId BOOSTER_DIAMOND{5};
inline constexpr ProductId BOOSTER_BOMB_MOVES{6};
inline constexpr ProductId BOOSTER_HAMMER{7};
inline constexpr ProductId BOOSTER_START_HORIZONTAL{8};
inline constexpr ProductId BOOSTER_START_VERTICAL{9};
inline constexpr ProductId BOOSTER_START_DYNAMITE{10};
inline constexpr ProductId BOOSTER_START_CROSS{11};
inline constexpr ProductId BOOSTER_START_DIAMOND{12};
/// Offered both before and during a level.
inline constexpr ProductId BOOSTER_REPAINTER{13};
inline constexpr ProductId BOOSTER_START_MOVES{14};
inline constexpr ProductId BOOSTER_START_TIME{15};
inline constexpr int BOOSTER_COUNT = 16;

[[nodiscard]] constexpr bool isBooster(ProductId id) {
    return id >= BOOSTER_CONTINUE_MOVES && id.value() < BOOSTER_COUNT;
}

inline constexpr ProductId STORE_HEART_ID{16};
/// The first product that is sold for money.
inline constexpr ProductId PRODUCT_COIN{17};

/// The coin packs follow one another from `PRODUCT_COIN`.
[[nodiscard]] constexpr ProductId operator+(ProductId id, int steps) {
    return ProductId{id.value() + steps};
}

} // namespace lumora
