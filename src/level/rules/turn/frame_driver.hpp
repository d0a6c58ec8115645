#pragma once

#include "level/rules/model/rule.hpp"
#include "level/rules/turn/turn_controller.hpp"

namespace lumora::rules {

/// One frame of a play, and the only place where time moves a turn on. The order of its steps is part of the
/// rules: what an earlier step queues for a later one is begun in the same frame.
class FrameDriver : public Rule {
public:
    FrameDriver(PlayState& play, double now, double step);

    void run();

private:
    void runClock();
    void runShuffle();
    void runFallsAndSlides();
    void runFades();
    void runPlatforms();
    void runWater();
    void runScroll();
    void runSwap();
    void runConversions();
    void runDeadlines();

    /// Begins the span if this frame is the first to see it, and says whether it has come to `end`.
    bool reaches(Span& span, double end = 1) const;
    /// Empties the list, and returns true, when all its objects have come to `end`.
    bool arrive(std::vector<Motion>& motions, double end = 1) const;
    void reportLandings(std::vector<Motion>& motions);
    /// True, once, when the instant has come.
    bool isDue(std::optional<double>& deadline) const;

    double step_;
    TurnController turns_;
    Timeline& timeline_;
};

} // namespace lumora::rules
