#pragma once

#include "resources/particles/particle_preset.hpp"

namespace lumora {

/// The game's particle effects.
struct ParticleAssets {
    enum Id {
        /// Fragments, stars and a ring where a gem goes.
        GEM_DELETE_PARTS,
        GEM_DELETE_STARS,
        GEM_DELETE_CIRCLE,
        /// Stars and rings that point out a counter.
        GEM_SHOWTASK_STARS,
        GEM_SHOWTASK_CIRCLE,
        /// Lights that rise without end.
        MENU_STARS,
        WIN_STARS,
        /// Large and small bubbles.
        GEM_SPREAD_WATER,
        GEM_SPREAD_WATER2,
    };

    [[nodiscard]] static const ParticlePreset& data(Id id);
};

} // namespace lumora
