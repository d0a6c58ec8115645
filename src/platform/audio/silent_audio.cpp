/*
 * Reads a sound's length from its file's headers, keeps nothing else of it, and plays it as a bare
 * TimedChannel, which runs its time out on the scheduler.
 */
#include "platform/audio/silent_audio.hpp"

#include "platform/audio/sound_length.hpp"
#include "platform/audio/timed_channel.hpp"
#include "platform/files.hpp"

namespace lumora {
namespace {

class SilentClip final : public AudioClip {
public:
    explicit SilentClip(double lengthMs) : lengthMs_(lengthMs) {}
    [[nodiscard]] double lengthMs() const override { return lengthMs_; }

private:
    double lengthMs_;
};

} // namespace

std::shared_ptr<const AudioClip> SilentAudio::load(const std::filesystem::path& file, AudioKind /*kind*/) {
    const auto length = soundLengthMs(readFile(file).value_or(""));
    return length ? clipOfLength(*length) : nullptr;
}

std::unique_ptr<AudioChannel> SilentAudio::play(std::shared_ptr<const AudioClip> clip,
                                                const Playback& playback) {
    // TimedChannel asks its clip for the length, so a null clip, which load gives when it finds no
    // length, gets a null channel instead.
    return clip ? std::make_unique<TimedChannel>(scheduler_, std::move(clip), playback.plays) : nullptr;
}

std::shared_ptr<const AudioClip> SilentAudio::clipOfLength(double lengthMs) {
    return std::make_shared<SilentClip>(lengthMs);
}

} // namespace lumora
