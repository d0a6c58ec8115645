#pragma once

#include "platform/audio/audio.hpp"
#include "platform/scheduler.hpp"

#include <array>
#include <mutex>
#include <vector>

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

    /// Of effects decoded at once, beyond those that are sounding: about twelve seconds.
    static constexpr std::size_t DECODED_BYTES = std::size_t{2} << 20;
    [[nodiscard]] std::size_t decodedBytes() const;

private:
    static constexpr int EFFECT_VOICES = 32;
    static constexpr int MUSIC_VOICE = EFFECT_VOICES;

    class Channel;
    struct Clip;

    /// Decodes it if it is not, and lets go of the effects played longest ago beyond the room for them.
    /// False if it does not decode.
    [[nodiscard]] bool decoded(const std::shared_ptr<const Clip>& clip);
    [[nodiscard]] bool sounding(const Clip& clip) const;
    [[nodiscard]] std::optional<int> freeEffectVoice() const;

    Scheduler& scheduler_;
    /// The channel that holds each voice, if one does.
    std::array<Channel*, EFFECT_VOICES + 1> voices_{};
    double masterVolume_ = 1;
    /// The mixer sets its decoders up on first use, without a lock of its own.
    std::mutex loading_;
    /// The effects that are decoded, the one played last at the end.
    std::vector<std::weak_ptr<const Clip>> decoded_;
};

} // namespace lumora
