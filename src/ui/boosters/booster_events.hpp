#pragma once

#include "core/product_id.hpp"
#include "display/geometry.hpp"

#include <string_view>

// What bubbles up from the booster bar, and what the tutorial broadcasts to it.
namespace lumora {

/// A booster that needs a target has been picked up.
struct ButtonBoostOpen {
    static constexpr std::string_view NAME = "ButtonBoostOpen";
};

/// Follows `ButtonBoostOpen`, and names the booster.
struct ButtonBoostBoostInField {
    static constexpr std::string_view NAME = "ButtonBoostBoostInField";
    ProductId boosterID;
};

/// A tap, in stage pixels, while a booster waits for its target.
struct ButtonBoostClickInField {
    static constexpr std::string_view NAME = "ButtonBoostClickInField";
    Point coords;
    ProductId boosterID;
};

/// The booster is to be applied, and charged unless it is free.
struct ButtonBoostUseBoostInField {
    static constexpr std::string_view NAME = "ButtonBoostUseBoostInField";
    ProductId boosterID;
    bool freeUse = false;
};

/// The booster was put back, its button tapped again. Nothing answers: `ButtonBoostClose` has just gone up,
/// and the level drops the target on that.
struct ButtonBoostSkipBoostInField {
    static constexpr std::string_view NAME = "ButtonBoostSkipBoostInField";
    ProductId boosterID;
};

/// No booster waits for a target any more; also sent when none did.
struct ButtonBoostClose {
    static constexpr std::string_view NAME = "ButtonBoostClose";
};

/// Counts as a tap on that button of the bar, even while it takes no touches.
struct TutorialClickBoosterButton {
    static constexpr std::string_view NAME = "TutorialClickBoosterButton";
    int button = 0;
};

} // namespace lumora
