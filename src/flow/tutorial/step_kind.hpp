#pragma once

#include "display/geometry.hpp"

#include <optional>
#include <string_view>

namespace lumora {

/// What a kind of tutorial step lights up, and what ends it.
struct StepKind {
    enum class Ending {
        /// The player acts on the cells that are not dimmed.
        Move,
        Tap,
        /// A tap, after which the level's own move hint comes back.
        TapWithHint,
        /// A tap on the lit button of the booster bar.
        BoosterButton,
        /// A tap that answers a booster's question.
        Yes,
    };

    Ending ending;
    /// A part of the level's header, in design units from the top of the screen.
    std::optional<Rect> headerZone;
    /// From the right.
    std::optional<int> boosterButton;
    /// Where the zone is the crest of the moves or the time: the shade's own picture, which leaves the crest
    /// clear in its own shape, covers this, in design units from the top of the screen. The zone still takes
    /// the taps.
    std::optional<Rect> crestLight;
};

/// Nothing when there is no kind of that name.
[[nodiscard]] std::optional<StepKind> stepKind(std::string_view name);

} // namespace lumora
