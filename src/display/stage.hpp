#pragma once

#include "display/draw_list.hpp"
#include "display/node.hpp"
#include "platform/fault_barrier.hpp"

namespace lumora {

/// The root of the display tree, measured in pixels. It drives the tweens and the frame event, routes the
/// pointer and the keyboard, and frees the nodes that were removed.
class Stage final : public Node {
public:
    Stage(Size size, FaultBarrier& faults);

    [[nodiscard]] Size size() const { return size_; }
    /// Where the game stands.
    [[nodiscard]] Node& scene() { return scene_; }
    /// Above the whole game: the loader text, banners and alerts.
    [[nodiscard]] Node& topLayer() { return topLayer_; }

    /// One frame: the tweens move, `EnterFrame` goes out, and what was removed is freed.
    void tick(double seconds);
    /// Not to be called from a listener.
    void freeRemoved();
    /// Turns the tree into batches, replacing what `list` held.
    void paint(DrawList& list) const;

    void pointerDown(Point position);
    /// Ignored unless the pointer is down: hovering is not a move.
    void pointerMove(Point position);
    void pointerUp(Point position);
    /// Ends a running touch so that it counts as no tap.
    void pointerCancel();
    /// Turns the wheel over whatever takes touches at that point.
    void wheel(Point position, Point steps);

    /// Null gives the focus to nobody, as a touch outside the focused node does.
    void setFocus(Node* node);
    [[nodiscard]] Node* focus() const { return focus_.get(); }
    void type(std::string text);
    void press(EditKey key);

private:
    void sendTouch(Touch::Phase phase, Point position, bool cancelled = false);
    void dropFocusUnlessTouched();

    Size size_;
    FaultBarrier& faults_;
    Node& scene_;
    Node& topLayer_;
    /// The touched node and its parents as they were when the touch began: they hear its end even if the
    /// touched node has gone by then.
    std::vector<Handle<Node>> touched_;
    Point pointer_;
    Handle<Node> focus_;
};

} // namespace lumora
