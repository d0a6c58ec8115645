/*
 * Keeps the display tree together: ownership, placement, measuring, hit testing, events and the
 * tweens that hang on each node. A parent owns its children, and `parent_` only points back, so a
 * node changes place by having its owning pointer taken out and handed on. `remove` hands that
 * pointer to the root's `removed_`, so raw node pointers gathered for an event outlast a removal
 * made by a listener. Measuring and hit testing recurse down the tree, multiplying or inverting
 * matrices on the way.
 */
#include "display/node.hpp"

#include "display/draw_list.hpp"
#include "display/stage.hpp"
#include "platform/arithmetic.hpp"

#include <algorithm>

namespace lumora {

Node::~Node() {
    life_.end();
    // Later children may have borrowed from earlier ones, as later members do from earlier members.
    while (!children_.empty()) {
        // Out of the list and without a parent before it is destroyed, so the child's destructor
        // cannot reach this half-destroyed node through `parent_`.
        const std::unique_ptr<Node> last = std::move(children_.back());
        children_.pop_back();
        last->parent_ = nullptr;
    }
}

void Node::insert(std::unique_ptr<Node> child) {
    // The child may have been a root with removed nodes of its own still waiting. They move to
    // this tree's root, since only a root's list is meant to hold any.
    if (!child->removed_.empty()) {
        std::ranges::move(child->removed_, std::back_inserter(root().removed_));
        child->removed_.clear();
    }
    // A node added under one that has already been removed must not outlive it, so its life ends
    // on arrival.
    if (!life_.alive()) {
        child->endLife();
    }
    child->parent_ = this;
    children_.push_back(std::move(child));
}

// Needs a parent. `index()` looks itself up through `parent_`, so that is cleared last.
std::unique_ptr<Node> Node::takeFromParent() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(index());
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::remove() {
    endLife();
    if (parent_ != nullptr) {
        // The root has to be found first: once taken out, this node would be its own root. A node
        // without a parent only has its life ended, as nobody here holds its owning pointer.
        Node& keeper = root();
        keeper.removed_.push_back(takeFromParent());
    }
}

void Node::removeChildren() {
    // Each `remove` takes the last child out of `children_`, which is what ends the loop.
    while (!children_.empty()) {
        children_.back()->remove();
    }
}

void Node::endLife() {
    life_.end();
    listeners_.clear();
    stopTweens();
    for (const auto& child : children_) {
        child->endLife();
    }
}

void Node::moveTo(Node& parent) {
    if (parent_ != nullptr) {
        parent.insert(takeFromParent());
    }
}

void Node::bringToFront() {
    if (parent_ != nullptr) {
        setIndex(parent_->children_.size() - 1);
    }
}

void Node::setIndex(std::size_t index) {
    if (parent_ == nullptr) {
        return;
    }
    // `takeFromParent` clears `parent_`, so the parent is remembered here. The index counts places
    // after the node has left: among four children, index 9 is cut to 3, the front.
    Node& parent = *parent_;
    std::unique_ptr<Node> self = takeFromParent();
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, parent.children_.size()));
    parent.children_.insert(parent.children_.begin() + place, std::move(self));
    parent_ = &parent;
}

std::size_t Node::index() const {
    if (parent_ == nullptr) {
        return 0;
    }
    // From the front, where nodes come and go most.
    std::size_t index = parent_->children_.size() - 1;
    while (parent_->children_[index].get() != this) {
        --index;
    }
    return index;
}

Node* Node::child(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found != children_.end() ? found->get() : nullptr;
}

Node& Node::root() {
    return parent_ != nullptr ? parent_->root() : *this;
}

Stage* Node::stage() {
    return dynamic_cast<Stage*>(&root());
}

void Node::centrePivot() {
    const Point centre = localBounds().centre();
    pivot_ = {nearest(centre.x), nearest(centre.y)};
}

void Node::setMatrix(const std::optional<Matrix>& matrix) {
    matrix_ = matrix ? std::make_unique<Matrix>(*matrix) : nullptr;
}

void Node::setClip(const std::optional<Rect>& clip) {
    clip_ = clip ? std::make_unique<Rect>(*clip) : nullptr;
}

Matrix Node::stageMatrix() const {
    return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix();
}

Rect Node::localBounds() const {
    return measureOrOrigin({});
}

Rect Node::bounds() const {
    return measureOrOrigin(matrix());
}

Rect Node::boundsIn(const Node& space) const {
    // Read from right to left: from this node's space to the stage, then from the stage into
    // `space`.
    return measureOrOrigin(space.stageMatrix().inverted() * stageMatrix());
}

Rect Node::stageBounds() const {
    return measureOrOrigin(stageMatrix());
}

// With nothing to measure, the result is an empty rectangle at the point where the node's origin
// lands.
Rect Node::measureOrOrigin(const Matrix& toSpace) const {
    return measure(toSpace).value_or(Rect{toSpace.tx, toSpace.ty, 0, 0});
}

std::optional<Rect> Node::measure(const Matrix& toSpace) const {
    std::optional<Rect> whole;
    if (const std::optional<Rect> own = ownBounds()) {
        whole = toSpace.apply(*own);
    }
    for (const auto& child : children_) {
        // The combined matrix takes each node's own bounds straight to the target space, so a
        // rotated child is not boxed once more at every level above it.
        if (const auto part = child->attached_ ? child->measure(toSpace * child->matrix()) : std::nullopt) {
            whole = whole ? whole->united(*part) : *part;
        }
    }
    if (whole && clip_) {
        whole = whole->intersected(toSpace.apply(*clip_));
    }
    return whole;
}

bool Node::shown() const {
    return life_.alive() && attached_ && visible_ && (parent_ == nullptr || parent_->shown());
}

bool Node::takesTouches() const {
    return life_.alive() && attached_ && visible_ && touchable_ &&
           (parent_ == nullptr || parent_->takesTouches());
}

Node* Node::hitTest(Point inParent) {
    if (!attached_ || !visible_ || !touchable_ || bandsOnly_) {
        return nullptr;
    }
    const Matrix placement = matrix();
    const Point local = placement.inverted().apply(inParent);
    // A scale of 0 leaves no inverse, so `local` means nothing then; the check comes first and
    // returns before it is used.
    if (!placement.invertible() || (clip_ && !clip_->contains(local))) {
        return nullptr;
    }
    // The last child is drawn in front, so it is asked first. Children are tried even where the
    // point lies outside this node's own bounds.
    for (std::size_t index = children_.size(); index-- > 0;) {
        if (Node* hit = children_[index]->hitTest(local)) {
            return hit;
        }
    }
    const std::optional<Rect> own = ownBounds();
    return own && own->contains(local) ? this : nullptr;
}

std::vector<Node*> Node::lineage() {
    std::vector<Node*> nodes;
    for (Node* node = this; node != nullptr; node = node->parent_) {
        nodes.push_back(node);
    }
    return nodes;
}

std::vector<Node*> Node::listenersBelow(ListenerList::Key key) {
    std::vector<Node*> found;
    collectListeners(key, found);
    return found;
}

void Node::collectListeners(ListenerList::Key key, std::vector<Node*>& found) {
    if (listeners_.has(key)) {
        found.push_back(this);
    }
    // Only children are checked for being attached, so a broadcast started on a detached node
    // still reaches that node.
    for (const auto& child : children_) {
        if (child->attached_) {
            child->collectListeners(key, found);
        }
    }
}

void Node::deliver(const std::vector<Node*>& nodes, ListenerList::Key key, const void* event) {
    EventFlow flow(*this);
    // The list was complete before the first listener ran. A node removed meanwhile stays in it,
    // but its listeners have been cleared, so it hears nothing.
    for (const Node* node : nodes) {
        node->listeners_.call(key, event, flow);
        if (flow.stopped()) {
            return;
        }
    }
}

Tween& Node::tween(double seconds, Easing easing) {
    return *tweens_.emplace_back(std::make_unique<Tween>(*this, seconds, easing));
}

void Node::stopTweens() {
    for (const auto& tween : tweens_) {
        // The tween objects stay in `tweens_` until `collectTweens` frees them, which is why other
        // methods check whether each is alive.
        tween->remove();
    }
}

bool Node::tweening() const {
    return std::ranges::any_of(tweens_, [](const auto& tween) { return tween->lifetime().alive(); });
}

void Node::setIdleTicks(int ticks) {
    // At least 1, because the painter writes 0 for a quad that is not idle.
    idleTicks_ = std::clamp(ticks, 1, DrawList::SLOWEST_IDLE_TICKS);
}

bool Node::idling() const {
    bool endless = false;
    for (const auto& tween : tweens_) {
        if (tween->lifetime().alive()) {
            // One running tween that ends outweighs both `idling_` and the endless ones.
            if (!tween->endless()) {
                return false;
            }
            endless = true;
        }
    }
    return idling_ || endless;
}

void Node::collectTweens(std::vector<Tween*>& found) {
    if (!tweens_.empty()) {
        // No tween is running now, so this is the safe moment to free those that have ended.
        std::erase_if(tweens_, [](const auto& tween) { return !tween->lifetime().alive(); });
        for (const auto& tween : tweens_) {
            found.push_back(tween.get());
        }
    }
    for (const auto& child : children_) {
        child->collectTweens(found);
    }
}

} // namespace lumora
