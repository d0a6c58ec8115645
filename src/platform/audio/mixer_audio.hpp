#pragma once

#include "platform/audio/audio.hpp"
#include "platform/scheduler.hpp"

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace lumora {

/// The desktop's sound device, through SDL2_mixer: a number of voices for effects, and one for music. An
/// effect that is not decoded when it is asked for is decoded on a thread of its own, which starts it as soon
/// as it is ready, a few milliseconds late, while the main thread goes on with its frame.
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
    /// Until every effect asked for is decoded, and sounding unless it was stopped first.
    void awaitDecoding();

private:
    static constexpr int EFFECT_VOICES = 32;
    static constexpr int MUSIC_VOICE = EFFECT_VOICES;

    class Channel;
    struct Clip;
    /// An effect's start that waits for its decoding.
    struct Start {
        bool stopped = false;
        bool waiting = true;
    };
    struct Decoding {
        std::shared_ptr<const Clip> clip;
        std::shared_ptr<Start> start;
        int voice;
        int repeats;
    };

    /// Counts it among the decoded, whether it is or is about to be, and lets go of the effects played
    /// longest ago beyond the room for them. True if it is decoded already.
    [[nodiscard]] bool keep(const std::shared_ptr<const Clip>& clip);
    [[nodiscard]] bool sounding(const Clip& clip) const;
    [[nodiscard]] std::optional<int> freeEffectVoice() const;
    void decodeWhenAsked();
    void decode(const Decoding& decoding);

    Scheduler& scheduler_;
    /// The channel that holds each voice, if one does.
    std::array<Channel*, EFFECT_VOICES + 1> voices_{};
    double masterVolume_ = 1;
    /// The mixer sets its decoders up on first use, without a lock of its own.
    std::mutex loading_;
    /// The effects counted as decoded, the one played last at the end.
    std::vector<std::weak_ptr<const Clip>> decoded_;
    /// Over the effects' decoded sound and whether they are kept, and every `Start`.
    mutable std::mutex chunks_;

    std::mutex asked_;
    std::condition_variable changed_;
    std::deque<Decoding> queue_;
    bool decodingOne_ = false;
    bool closing_ = false;
    std::thread decoder_;
};

} // namespace lumora
