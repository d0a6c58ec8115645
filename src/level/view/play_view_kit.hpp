#pragma once

#include "level/rules/play.hpp"
#include "level/view/board/field_geometry.hpp"
#include "level/view/play_events.hpp"
#include "platform/cosmetic_random.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

class EffectPool;

/// What the parts that show one play are built from. They read the play, and cannot change it.
struct PlayViewKit {
    const rules::Play& play;
    const UiKit& ui;
    EffectPool& pool;
    CosmeticRandom& random;

    /// From 0 to `last`; the two ends come half as often as the rest.
    [[nodiscard]] int draw(int last) const { return nearestInt(last * random.next()); }

    /// `choices` must not be empty.
    template <typename Choice>
    [[nodiscard]] const Choice& drawFrom(const std::vector<Choice>& choices) const {
        return choices[draw(static_cast<int>(choices.size()) - 1)];
    }
};

/// One frame of the game clock, in milliseconds.
struct FrameTime {
    double now = 0;
    double step = 0;
};

} // namespace lumora
