/*
 * Turns names into players: a track or an effect is looked up in its map and built from the bank's
 * clip at the first request. Music goes on to the fader, which decides what is heard, while each
 * effect handles its own copies. The music and sounds options are checked as a request arrives,
 * whereas the mute acts on the master volume.
 */
#include "resources/sound/sound_manager.hpp"

#include <algorithm>

namespace lumora {

SoundManager::SoundManager(const SoundBank& bank, Audio& audio, Scheduler& scheduler, Log& log, Setup setup)
    : bank_(bank),
      audio_(audio),
      log_(log),
      props_(std::move(setup.props)),
      soundsVolume_(std::clamp(setup.soundsVolume, 0.0, 1.0)),
      fader_(scheduler, std::clamp(setup.musicVolume, 0.0, 1.0)) {
    setEnabled(true);
}

void SoundManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    audio_.setMasterVolume(enabled ? 1 : 0);
}

void SoundManager::musicPlay(std::string_view name, bool fade) {
    if (name.empty()) {
        if (musicEnabled_) {
            log_.warning("WARNING! SoundManager musicPlay - musicName is empty!");
        }
        return;
    }
    musicName_ = std::string(name);
    if (!musicEnabled_) {
        return;
    }
    if (fade) {
        fader_.fadeTo(track(musicName_));
    } else {
        fader_.cutTo(track(musicName_));
    }
}

void SoundManager::musicStop(bool fade, bool fastFade) {
    if (fade) {
        fader_.fadeToSilence(fastFade ? MusicFader::FAST_FADE_TIME : MusicFader::FADE_TIME);
    } else {
        fader_.cutToSilence();
    }
}

void SoundManager::soundPlay(std::string_view name, const SoundProps& props) {
    if (!soundsEnabled_) {
        return;
    }
    if (name.empty()) {
        log_.warning("WARNING! SoundManager soundPlay - soundName is empty!");
        return;
    }
    effect(name, props).play();
}

void SoundManager::soundStop(std::string_view name) {
    // A name that was never played has no player, and none is made just to stop it.
    if (const auto found = effects_.find(name); found != effects_.end()) {
        found->second.stop();
    }
}

bool SoundManager::soundPlaying(std::string_view name) const {
    const auto found = effects_.find(name);
    return found != effects_.end() && found->second.playing();
}

void SoundManager::soundsStop() {
    for (auto& [name, effect] : effects_) {
        effect.stop();
    }
}

MusicObject& SoundManager::track(const std::string& name) {
    if (const auto found = tracks_.find(name); found != tracks_.end()) {
        return found->second;
    }
    // The fader keeps pointers to tracks. They stay valid because map elements do not move and
    // none is erased here. A null clip is kept as well, so a missing track is looked up in the
    // bank once.
    return tracks_.try_emplace(name, audio_, bank_.getSound(name)).first->second;
}

SoundObject& SoundManager::effect(std::string_view name, const SoundProps& fallback) {
    if (const auto found = effects_.find(name); found != effects_.end()) {
        return found->second;
    }
    // A row in the table wins over the caller's props. The player copies the props and the current
    // volume, so later changes do not reach it.
    const auto row = props_.find(name);
    const SoundProps& props = row != props_.end() ? row->second : fallback;
    return effects_.try_emplace(std::string(name), audio_, bank_.getSound(name), props, soundsVolume_)
        .first->second;
}

} // namespace lumora
