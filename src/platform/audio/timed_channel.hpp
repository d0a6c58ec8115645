#pragma once

#include "platform/audio/audio.hpp"
#include "platform/timer.hpp"

namespace lumora {

/// A channel that knows its position and its end from the clock. By itself it is silent; the mixer's
/// channels add the sound, so that both kinds keep time alike and no call comes from the audio thread.
class TimedChannel : public AudioChannel {
public:
    TimedChannel(Scheduler& scheduler, std::shared_ptr<const AudioClip> clip, int plays);

    void setVolume(double /*volume*/) override {}
    [[nodiscard]] double positionMs() const override;

private:
    /// A device runs a little behind the clock.
    [[nodiscard]] virtual bool stillSounding() const { return false; }
    void completeOnceSilent();

    const Clock& clock_;
    std::shared_ptr<const AudioClip> clip_;
    Millis start_;
    double durationMs_;
    Timer end_;
};

} // namespace lumora
