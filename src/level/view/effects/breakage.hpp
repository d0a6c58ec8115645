#pragma once

#include "level/rules/events.hpp"

namespace lumora {

/// What flies off a thing that is hit, and what is heard.
struct Breakage {
    /// The prefix of the two pictures of its fragments.
    std::string fragments;
    /// Empty for none.
    std::string_view sound;
    /// The type whose colour the fragments take; 0 leaves them as they are.
    int color = 0;
    int amount = 1;
};

[[nodiscard]] Breakage breakageOf(const rules::event::GemRemoved& removed);
[[nodiscard]] Breakage breakageOf(const rules::event::ObstacleHit& hit);
[[nodiscard]] Breakage breakageOf(const rules::event::BlockerHit& hit);
[[nodiscard]] Breakage breakageOf(const rules::event::IceBroken& broken);

/// An event that breaks something in its `cell`.
template <typename Happening>
concept Breaking = requires(const Happening& happening) {
    breakageOf(happening);
};

} // namespace lumora
