#pragma once

#include "core/product_id.hpp"
#include "level/rules/play_result.hpp"

#include <string_view>
#include <variant>
#include <vector>

namespace lumora {

/// What the flow asks `Level` to play.
struct LevelStartRequest {
    LevelId id = FIRST_LEVEL;
    /// Chosen before the level, and already paid for.
    std::vector<ProductId> boosters;
    /// True skips the story scene before the level.
    bool cutscene = false;
};

/// Bubbles from the level when a play is won or lost; after a continue it comes again. A listener may hide
/// the level, or continue it.
struct LevelGameOver {
    static constexpr std::string_view NAME = "LevelGameOver";
    std::variant<rules::WinResult, rules::LossResult> result;

    /// One of the two is null.
    [[nodiscard]] const rules::WinResult* win() const { return std::get_if<rules::WinResult>(&result); }
    [[nodiscard]] const rules::LossResult* loss() const { return std::get_if<rules::LossResult>(&result); }
};

} // namespace lumora
