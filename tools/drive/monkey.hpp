#pragma once

#include "level_pilot.hpp"

namespace lumora::drive {

/// Random input. So that it gets beyond the title screen, many of its taps aim at buttons, and some of its
/// drags are good moves.
class Monkey {
public:
    Monkey(VirtualDevice& device, std::uint64_t seed)
        : device_(device), finger_(device), pilot_(device), random_(seed) {}

    /// Throws `StepFailure` if the game stops taking input.
    void play(std::int64_t inputs);

private:
    void act();
    void tapAnywhere() { finger_.tap(anywhere()); }
    void tapAButton();
    void dragAnywhere();
    void makeAMove() { pilot_.act(); }
    void pressBack() { finger_.send(BackKeyEvent{}); }
    void wait();
    void leaveAndReturn();
    void changeNetwork();

    [[nodiscard]] Point anywhere();
    void expectResponsive();

    VirtualDevice& device_;
    Finger finger_;
    LevelPilot pilot_;
    CosmeticRandom random_;
};

} // namespace lumora::drive
