#pragma once

#include "level/view/level_tutorial.hpp"

namespace lumora {

/// What the level asks of the flow that owns it.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    /// Broadcasts `ApplicationPause`.
    virtual void applicationPause() = 0;
    /// Broadcasts `ApplicationResume`, unless a dialog is open.
    virtual void applicationResume() = 0;
    /// By a dialog or a story scene.
    [[nodiscard]] virtual bool levelCovered() const = 0;
    /// The coin balance that stands over the top left corner beside a dialog that sells something.
    [[nodiscard]] virtual bool balanceShown() const = 0;

    /// Shows that story scene over the level, but not as its child; null when there is no such scene. It
    /// sends the events of cut_scene_events.hpp, none of them before this returns.
    virtual Node* showCutScene(int id, bool fade) = 0;
    /// Null lets the play go without one.
    [[nodiscard]] virtual std::unique_ptr<LevelTutorial> createTutorial(LevelTutorial::Setup setup) = 0;
};

} // namespace lumora
