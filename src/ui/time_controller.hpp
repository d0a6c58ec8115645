#pragma once

#include "platform/clock.hpp"
#include "platform/lifetime.hpp"

namespace lumora {

class Node;

/// The game's clock, in milliseconds. Each reading chases the real time by a third of the gap a frame, which
/// irons out uneven frames, and no frame counts for more than a second.
class TimeController {
public:
    /// Follows the frames, pauses and resumes that reach `root`; made before that node's other listeners, it
    /// has moved by the time they read it.
    TimeController(const Clock& clock, Node& root);

    /// Stands still during a pause, and jumps over the pause when it ends.
    [[nodiscard]] double time() const { return pausable_.smoothed; }
    [[nodiscard]] double timeIndependent() const { return independent_.smoothed; }
    /// 0 during a pause.
    [[nodiscard]] double deltaTime() const { return paused_ ? 0 : deltaTime_; }
    [[nodiscard]] double deltaTimeIndependent() const { return deltaTime_; }
    [[nodiscard]] bool paused() const { return paused_; }

    void pause() { paused_ = true; }
    void resume();

private:
    struct Reading {
        double raw;
        double smoothed;

        explicit Reading(Millis now) : raw(static_cast<double>(now)), smoothed(raw) {}
        void advance(double step);
    };

    void tick();

    const Clock& clock_;
    Millis lastTick_;
    Reading pausable_;
    Reading independent_;
    double deltaTime_;
    bool paused_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
