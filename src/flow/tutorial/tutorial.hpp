#pragma once

#include "flow/tutorial/step_kind.hpp"
#include "flow/tutorial/tutorial_wait.hpp"
#include "level/view/level_tutorial.hpp"

#include <deque>

namespace lumora {

class LevelCounters;
class Log;
class TimeController;
struct UiKit;

/// Broadcast through the level when the player has agreed to a booster's question. Nothing answers, and no
/// lesson asks one yet.
struct TutorialClickBoosterButtonYes {
    static constexpr std::string_view NAME = "TutorialClickBoosterButtonYes";
};

/// The overlay that teaches a level. Each step dims all but a few cells or one zone of the screen, and so
/// decides what the player can touch. The steps come in every play until one play has gone through them all.
class Tutorial : public LevelTutorial {
public:
    struct Services {
        const UiKit& kit;
        const TimeController& time;
        LevelCounters& counters;
        Log& log;
    };

    Tutorial(const Services& services, Setup setup);

    int show() override;
    void hide() override { close(false); }

    [[nodiscard]] TutorialWait waitsFor() const;

private:
    struct Shown {
        TutorialStep step;
        StepKind kind;
    };

    int showStep(TutorialStep step);
    void sendHint(const TutorialStep& step);
    void skipBoosterLesson(const TutorialStep& step);
    /// On the stage; nothing for the kinds that light cells, and for a button that the bar lacks.
    [[nodiscard]] std::optional<Rect> stageZone(const StepKind& kind) const;
    /// From design units below the top of the screen.
    [[nodiscard]] Rect headerOnStage(Rect area) const;
    /// In the overlay's own units, whole.
    [[nodiscard]] Rect fromStage(const Rect& onStage) const;

    void lightCells(const Shown& shown);
    void lightZone(const Shown& shown, const Rect& onStage);
    void addPanels(const TutorialStep& step);
    void catchTaps(const Rect& area, bool endsStep);
    void tapped();

    void close(bool withHint);
    void finishClosing(bool withHint);
    void clear();
    [[nodiscard]] TutorialWait awaitedMove() const;

    Services services_;
    LevelId levelId_;
    Node& scene_;
    const ButtonBoost& boosterBar_;
    /// Those not yet shown.
    std::deque<TutorialStep> steps_;
    std::optional<Shown> shown_;
};

} // namespace lumora
