#pragma once

#include "platform/signal.hpp"

#include <filesystem>
#include <memory>

namespace lumora {

enum class AudioKind {
    /// Decoded once and kept in memory; many can sound at a time.
    Effect,
    /// Streamed from its file, and looped without a gap; one sounds at a time.
    Music,
};

/// A loaded sound. A channel keeps its clip alive for as long as it plays.
class AudioClip {
public:
    virtual ~AudioClip() = default;
    [[nodiscard]] virtual double lengthMs() const = 0;
};

struct Playback {
    static constexpr int FOREVER = -1;

    /// How many times it is heard in all; 0 counts as 1.
    int plays = 1;
    /// From 0 to 1.
    double volume = 1;
};

/// One playing of a clip. Destroying it stops the sound, and `completed` is then not sent.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    virtual void setVolume(double volume) = 0;
    /// Within the clip: it starts again at 0 with each loop.
    [[nodiscard]] virtual double positionMs() const = 0;

    /// After the last play, on the main thread. The listener may destroy the channel.
    Signal<> completed;
};

/// The sound device. It must outlive its clips and channels.
class Audio {
public:
    virtual ~Audio() = default;

    /// Null if the file is missing or does not decode. May be called from a worker.
    [[nodiscard]] virtual std::shared_ptr<const AudioClip> load(const std::filesystem::path& file,
                                                                AudioKind kind) = 0;
    /// Null when every channel is busy.
    [[nodiscard]] virtual std::unique_ptr<AudioChannel> play(std::shared_ptr<const AudioClip> clip,
                                                             const Playback& playback) = 0;
    /// Scales every channel; from 0 to 1.
    virtual void setMasterVolume(double volume) = 0;
};

} // namespace lumora
