#pragma once

#include "platform/audio/audio.hpp"
#include "platform/scheduler.hpp"

namespace lumora {

/// Plays nothing, but its channels advance and complete by the scheduler's clock, so that the game behaves
/// as it does with sound.
class SilentAudio final : public Audio {
public:
    explicit SilentAudio(Scheduler& scheduler) : scheduler_(scheduler) {}

    [[nodiscard]] std::shared_ptr<const AudioClip> load(const std::filesystem::path& file,
                                                        AudioKind kind) override;
    [[nodiscard]] std::unique_ptr<AudioChannel> play(std::shared_ptr<const AudioClip> clip,
                                                     const Playback& playback) override;
    void setMasterVolume(double /*volume*/) override {}

    /// A clip that needs no file.
    [[nodiscard]] static std::shared_ptr<const AudioClip> clipOfLength(double lengthMs);

private:
    Scheduler& scheduler_;
};

} // namespace lumora
