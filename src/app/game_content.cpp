/*
 * Builds the asset store first and the picture, animation and sound makers on top of it, so the
 * order of the members matters.
 */
#include "app/game_content.hpp"

#include "platform/scheduler.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/catalogue/sounds_config.hpp"

namespace lumora {

GameContent::GameContent(const Machine& machine)
    : store(machine.content.assets, machine.workers, machine.audio, machine.log),
      images(store.textures(), store.pictures(), machine.log),
      clips(machine.log),
      anims(clips, store.textures(), machine.scheduler.clock(), machine.log),
      sounds(store.sounds(), machine.audio, machine.scheduler, machine.log,
             {assets::MUSIC_VOLUME, assets::SOUNDS_VOLUME, assets::SOUNDS_CONFIG}) {
    // Clips come from the data folder, not from the assets that `store` reads.
    clips.addFolder(machine.content.data / "clips");
}

} // namespace lumora
