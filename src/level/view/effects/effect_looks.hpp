#pragma once

#include "level/rules/events.hpp"

#include <string_view>

namespace lumora {

/// How one of the rules' effects is shown and heard.
struct EffectLook {
    rules::event::Effect effect;
    /// Played at the effect's cell; with a beam, at the beam's end.
    std::string_view clip;
    std::string_view sound;
    double shakePower = 0;
    double shakeTime = 0;
    std::string_view beam;
    /// Above 1, the sound is a prefix that a number from 1 completes.
    int soundVariants = 1;
};

[[nodiscard]] const EffectLook& lookOf(rules::event::Effect effect);

} // namespace lumora
