#pragma once

#include "resources/sound/sound_props.hpp"

namespace lumora::assets {

/// The rules of every effect that does not play by the defaults.
extern const SoundsConfig SOUNDS_CONFIG;

} // namespace lumora::assets
