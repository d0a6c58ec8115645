#pragma once

#include "platform/audio/audio.hpp"
#include "platform/scheduler.hpp"

#include <array>
#include <mutex>

namespace lumora {

/// The desktop's sound device, through SDL2_mixer: a number of voices for effects, and one for music.
class MixerAudio final : public Audio {
public:
    /// Throws `std::runtime_error` if there is no device.
    explicit MixerAudio(Scheduler& scheduler);
    ~MixerAudio() override;

    [[nodiscard]] std::shared_ptr<const AudioClip> load(const std::filesystem::path& file,
                                                        AudioKind kind) override;
    [[nodiscard]] std::unique_ptr<AudioChannel> play(std::shared_ptr<const AudioClip> clip,
                                                     const Playback& playback) override;
    void setMasterVolume(double volume) override;

private:
    static constexpr int EFFECT_VOICES = 32;
    static constexpr int MUSIC_VOICE = EFFECT_VOICES;

    class Channel;

    [[nodiscard]] std::optional<int> freeEffectVoice() const;

    Scheduler& scheduler_;
    /// The channel that holds each voice, if one does.
    std::array<Channel*, EFFECT_VOICES + 1> voices_{};
    double masterVolume_ = 1;
    /// The mixer sets its decoders up on first use, without a lock of its own.
    std::mutex loading_;
};

} // namespace lumora
