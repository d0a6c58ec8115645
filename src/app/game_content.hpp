#pragma once

#include "app/machine.hpp"
#include "display/clips/clip_library.hpp"
#include "resources/animation/anim_manager.hpp"
#include "resources/images/image_factory.hpp"
#include "resources/loading/asset_store.hpp"
#include "resources/sound/sound_manager.hpp"

namespace lumora {

/// The pictures, clips and sounds, and what makes nodes and noise of them.
struct GameContent {
    explicit GameContent(const Machine& machine);

    AssetStore store;
    ImageFactory images;
    ClipLibrary clips;
    AnimManager anims;
    SoundManager sounds;
};

} // namespace lumora
