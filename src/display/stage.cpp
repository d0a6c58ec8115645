/*
 * Drives a frame and routes input through the display tree. A press fixes a chain of nodes in
 * `touched_`, and `sendTouch` takes later moves and the end to that chain, whatever lies under the
 * pointer by then. Touches, typing and frame events are delivered within `faults_`, one run for
 * each tween or listener in `tick`, which frees removed nodes last.
 */
#include "display/stage.hpp"

#include "display/painter.hpp"

#include <utility>

namespace lumora {

Stage::Stage(Size size, FaultBarrier& faults)
    : Node("Stage"), size_(size), faults_(faults), scene_(add("scene")), topLayer_(add("top")) {}

void Stage::tick(double seconds) {
    std::vector<Tween*> tweens;
    collectTweens(tweens);
    for (Tween* tween : tweens) {
        // An earlier tween's step may have ended this one after the list was gathered.
        if (tween->lifetime().alive()) {
            faults_.run([&] { tween->advance(seconds); });
        }
    }

    const EnterFrame frame{seconds};
    for (Node* node : listenersBelow(ListenerList::keyOf<EnterFrame>())) {
        faults_.run([&] { node->notify(frame); });
    }
    freeRemoved();
}

void Stage::freeRemoved() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) {
        // The list is swapped out first, so that destructors add to a fresh one and not to the one
        // being cleared.
        std::exchange(removed_, {}).clear();
    }
}

void Stage::paint(DrawList& list) const {
    Painter(list, size_).paint(*this);
}

void Stage::pointerDown(Point position) {
    // Ends a touch still running; without one, `touched_` is empty and nobody hears of it.
    pointerCancel();
    Node* hit = hitTest(position);
    // Where nothing is hit, the stage itself takes the touch.
    for (Node* node : (hit != nullptr ? hit : this)->lineage()) {
        touched_.emplace_back(*node);
    }
    pointer_ = position;
    // Comes before the touch is delivered, so that a listener to its beginning can still take the
    // focus.
    dropFocusUnlessTouched();
    sendTouch(Touch::Phase::Began, position);
}

void Stage::pointerMove(Point position) {
    if (position != pointer_) {
        sendTouch(Touch::Phase::Moved, position);
    }
}

void Stage::pointerUp(Point position) {
    sendTouch(Touch::Phase::Ended, position);
}

void Stage::pointerCancel() {
    sendTouch(Touch::Phase::Ended, pointer_, true);
}

void Stage::wheel(Point position, Point steps) {
    if (Node* hit = hitTest(position)) {
        faults_.run([&] { hit->dispatch(Wheel{position, steps}); });
    }
}

void Stage::sendTouch(Touch::Phase phase, Point position, bool cancelled) {
    std::vector<Node*> nodes;
    for (const Handle<Node>& node : touched_) {
        if (node) {
            nodes.push_back(node.get());
        }
    }
    if (phase == Touch::Phase::Ended) {
        // Cleared before delivery: a listener that cancels the pointer then causes no second end.
        touched_.clear();
    }
    // The exchange hands over the former position: after a press at (10, 10), a move to (14, 10)
    // carries both points.
    const Touch touch{phase, position, std::exchange(pointer_, position), cancelled};
    if (!nodes.empty()) {
        faults_.run([&] { nodes.front()->deliver(nodes, ListenerList::keyOf<Touch>(), &touch); });
    }
}

void Stage::dropFocusUnlessTouched() {
    // Touching a descendant of the focused node keeps the focus, as the chain holds its parents
    // too.
    if (std::ranges::find(touched_, focus(), &Handle<Node>::get) == touched_.end()) {
        faults_.run([this] { setFocus(nullptr); });
    }
}

void Stage::setFocus(Node* node) {
    Node* former = focus();
    if (node == former) {
        return;
    }
    // Changed before either node is told, so that both find the new holder in `focus()`.
    focus_ = node != nullptr ? Handle<Node>(*node) : Handle<Node>();
    if (former != nullptr) {
        former->notify(FocusChanged{false});
    }
    if (node != nullptr) {
        node->notify(FocusChanged{true});
    }
}

void Stage::type(std::string text) {
    if (focus_ && focus_->shown()) {
        faults_.run([&] { focus_->notify(TextTyped{std::move(text)}); });
    }
}

void Stage::press(EditKey key) {
    if (focus_ && focus_->shown()) {
        faults_.run([&] { focus_->notify(EditKeyPressed{key}); });
    }
}

} // namespace lumora
