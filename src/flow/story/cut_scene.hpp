#pragma once

#include "display/node.hpp"
#include "flow/story/storyboard.hpp"
#include "level/view/cut_scene_events.hpp"

namespace lumora {

class BackKey;
struct UiKit;

/// A scene of the story, named "CutScene1" and so on. Its pictures slide in one after another, a tap hurries
/// them, and its "continue" button ends it. It is made for one showing, holds the back key while it lasts,
/// and removes itself.
class CutScene : public Node {
public:
    /// Plays that scene in front of the parent's other children; null when there is no such scene.
    static CutScene* show(const UiKit& kit, BackKey& backKey, Node& parent, int id, bool fade);

    CutScene(const UiKit& kit, BackKey& backKey, int id, bool fade);
    ~CutScene() override;

    /// For the level tester: the button presses itself as soon as it has arrived.
    void setSkipsItself(bool skips) { skipsItself_ = skips; }

private:
    void begin();
    void startNextPage();
    void bringInContinue();
    void leave();
    void hide();

    const UiKit& kit_;
    BackKey& backKey_;
    int id_;
    std::span<const StoryPage> pages_;
    Node& back_;
    std::size_t nextPage_ = 0;
    Connection hurrying_;
    bool skipsItself_ = false;
};

} // namespace lumora
