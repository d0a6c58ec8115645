#pragma once

#include "platform/audio/audio.hpp"

#include <memory>

namespace lumora {

/// One track, which loops for as long as it plays. Without a clip it is silent, but still keeps its volume.
class MusicObject {
public:
    MusicObject(Audio& audio, std::shared_ptr<const AudioClip> clip)
        : audio_(audio), clip_(std::move(clip)) {}

    /// From the beginning. Does nothing while it is playing.
    void play(double startVolume);
    void stop() { channel_.reset(); }
    [[nodiscard]] bool isPlaying() const { return channel_ != nullptr; }

    [[nodiscard]] double volume() const { return volume_; }
    void setVolume(double volume);

private:
    Audio& audio_;
    std::shared_ptr<const AudioClip> clip_;
    std::unique_ptr<AudioChannel> channel_;
    double volume_ = 0;
};

} // namespace lumora
