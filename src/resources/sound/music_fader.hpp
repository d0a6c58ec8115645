#pragma once

#include "platform/timer.hpp"
#include "resources/sound/music_object.hpp"

namespace lumora {

/// Lets one track be heard at a time: the old one fades to silence before the new one fades in. The last
/// request always wins, from whatever volume the one before it had reached.
class MusicFader {
public:
    /// Seconds that a fade takes for a whole unit of volume.
    static constexpr double FADE_TIME = 1.2;
    static constexpr double FAST_FADE_TIME = FADE_TIME * 0.25;
    static constexpr double INTERVAL_TIME = 0.016667 * 2;

    MusicFader(Scheduler& scheduler, double fullVolume);

    void fadeTo(MusicObject& track);
    void cutTo(MusicObject& track);
    void fadeToSilence(double fadeTime);
    void cutToSilence();

    [[nodiscard]] double fullVolume() const { return fullVolume_; }
    /// Counts from the next fade.
    void setFullVolume(double volume) { fullVolume_ = volume; }

private:
    void fadeIn();
    void fadeOut(double fadeTime);
    void finishFadeOut();
    /// How far a fade that began at `start` has moved the volume.
    [[nodiscard]] double travelled(Millis start, double fadeTime) const;

    const Clock& clock_;
    double fullVolume_;
    MusicObject* current_ = nullptr;
    MusicObject* next_ = nullptr;
    Timer fade_;
};

} // namespace lumora
