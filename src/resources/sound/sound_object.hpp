#pragma once

#include "platform/audio/audio.hpp"
#include "resources/sound/sound_props.hpp"

#include <memory>
#include <vector>

namespace lumora {

/// One effect and the copies of it that are sounding. Without a clip it stays silent.
class SoundObject {
public:
    SoundObject(Audio& audio, std::shared_ptr<const AudioClip> clip, const SoundProps& props, double volume);

    /// Starts a copy, replaces the oldest, or does nothing, as its rules say.
    void play();
    [[nodiscard]] bool playing() const { return !channels_.empty(); }
    void stop() { channels_.clear(); }

private:
    void startChannel();

    Audio& audio_;
    std::shared_ptr<const AudioClip> clip_;
    SoundProps props_;
    double volume_;
    std::vector<std::unique_ptr<AudioChannel>> channels_;
    Lifetime lifetime_;
};

} // namespace lumora
