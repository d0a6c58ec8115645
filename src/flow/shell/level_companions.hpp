/*
 * Declares the flow's implementation of `LevelHost`, so that a level can reach pausing, dialogs,
 * story and tutorial through that interface alone. Its only state is the story layer and a set of
 * references.
 */
#pragma once

#include "level/view/level_host.hpp"

namespace lumora {

class AppLifecycle;
class BackKey;
class DialogsManager;
class LevelCounters;
class LevelTester;
class Log;
class TimeController;
struct UiKit;

/// What the flow lends to the level: the story scenes, the tutorial and the game's pause.
class LevelCompanions final : public LevelHost {
public:
    // The struct is copied but holds references, so the objects behind them must outlive this one.
    struct Services {
        const UiKit& kit;
        const TimeController& time;
        BackKey& backKey;
        LevelCounters& counters;
        const LevelTester& tester;
        AppLifecycle& lifecycle;
        const DialogsManager& dialogs;
        Log& log;
    };

    LevelCompanions(Node& storyLayer, const Services& services)
        : storyLayer_(storyLayer), services_(services) {}

    void applicationPause() override;
    void applicationResume() override;
    [[nodiscard]] bool levelCovered() const override;
    [[nodiscard]] bool balanceShown() const override;
    Node* showCutScene(int id, bool fade) override;
    [[nodiscard]] std::unique_ptr<LevelTutorial> createTutorial(LevelTutorial::Setup setup) override;

private:
    // Cut scenes are put here, and `levelCovered` reads its children to tell whether one is
    // present.
    Node& storyLayer_;
    Services services_;
};

} // namespace lumora
