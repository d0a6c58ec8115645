#pragma once

#include "display/colour.hpp"
#include "display/geometry.hpp"
#include "display/handle.hpp"
#include "display/listener_list.hpp"
#include "display/tween.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class Painter;
class Stage;

/// One thing in the display tree; by itself, an invisible container.
///
/// A node belongs to its parent. `remove()` ends its life at once (handles turn null, listeners and tweens
/// stop) but its memory stays until the frame's end, so a node may remove itself in its own listener. A
/// node that comes and goes, as a dialog does, is not removed but switched with `setAttached`.
class Node {
public:
    Node() = default;
    explicit Node(std::string_view name) : name_(name) {}
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    /// Lasts until the node is removed.
    [[nodiscard]] const Lifetime& lifetime() const { return life_; }

    // The tree. The first child is drawn at the back.

    /// Makes a child, in front of the others.
    template <std::derived_from<Node> T = Node, typename... Arguments>
    T& add(Arguments&&... arguments) {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }
    /// Takes a node that was made elsewhere, in front of the other children.
    template <std::derived_from<Node> T>
    T& adopt(std::unique_ptr<T> child) {
        T& adopted = *child;
        insert(std::move(child));
        return adopted;
    }
    void remove();
    void removeChildren();
    /// Goes in front of another parent's children, keeping its own coordinates.
    void moveTo(Node& parent);
    void bringToFront();
    void sendToBack() { setIndex(0); }
    void setIndex(std::size_t index);
    [[nodiscard]] std::size_t index() const;

    [[nodiscard]] Node* parent() const { return parent_; }
    /// Not to be walked while children are added, moved or removed.
    [[nodiscard]] std::span<const std::unique_ptr<Node>> children() const { return children_; }
    /// The first direct child of that name, or null.
    [[nodiscard]] Node* child(std::string_view name) const;
    /// Null while the node hangs under no stage, as it does during its constructor.
    [[nodiscard]] Stage* stage();

    /// A detached node stays its parent's, but it and all below it are not drawn, measured or touched, and
    /// hear no broadcast and no frame. Tweens go on, and events still bubble.
    void setAttached(bool attached) { attached_ = attached; }
    [[nodiscard]] bool attached() const { return attached_; }

    // Placement: the pivot, given in the node's own space, stands at the position in the parent's.

    [[nodiscard]] double x() const { return position_.x; }
    [[nodiscard]] double y() const { return position_.y; }
    [[nodiscard]] Point position() const { return position_; }
    void setX(double x) { position_.x = x; }
    void setY(double y) { position_.y = y; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(double x, double y) { position_ = {x, y}; }

    [[nodiscard]] double scaleX() const { return scale_.x; }
    [[nodiscard]] double scaleY() const { return scale_.y; }
    void setScaleX(double scale) { scale_.x = scale; }
    void setScaleY(double scale) { scale_.y = scale; }
    void setScale(double scale) { scale_ = {scale, scale}; }
    void setScale(double x, double y) { scale_ = {x, y}; }

    /// Radians, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double radians) { rotation_ = radians; }

    [[nodiscard]] Point pivot() const { return pivot_; }
    void setPivot(Point pivot) { pivot_ = pivot; }
    void setPivot(double x, double y) { pivot_ = {x, y}; }
    /// Puts the pivot at the middle of what the node holds now, on a whole unit.
    void centrePivot();

    /// While set, it stands in for position, scale, rotation and pivot.
    void setMatrix(const std::optional<Matrix>& matrix);
    /// From the node's own space to its parent's.
    [[nodiscard]] Matrix matrix() const {
        return matrix_ ? *matrix_ : Matrix::placing(position_, scale_, rotation_, pivot_);
    }

    // Measuring. Invisible children count; detached ones do not.

    /// In the node's own space.
    [[nodiscard]] Rect localBounds() const;
    /// In the parent's space.
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] Rect boundsIn(const Node& space) const;
    [[nodiscard]] Rect stageBounds() const;
    /// Of `bounds()`, so with the node's scale.
    [[nodiscard]] double width() const { return bounds().width; }
    [[nodiscard]] double height() const { return bounds().height; }

    [[nodiscard]] Point toStage(Point local) const { return stageMatrix().apply(local); }
    [[nodiscard]] Point toLocal(Point onStage) const { return stageMatrix().inverted().apply(onStage); }

    // Looks. All but the tint are handed down to the children.

    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = std::clamp(alpha, 0.0, 1.0); }
    /// Multiplies the colours; above 1 it brightens.
    [[nodiscard]] double brightness() const { return brightness_; }
    void setBrightness(double factor) { brightness_ = factor; }
    /// None means the parent's.
    void setBlend(std::optional<Blend> blend) { blend_ = blend; }
    [[nodiscard]] Rgb tint() const { return tint_; }
    virtual void setTint(Rgb tint) { tint_ = tint; }
    /// What this node and its children draw is the screen's backdrop, which the window carries on beyond the
    /// stage's edges, dimmed.
    [[nodiscard]] bool backdrop() const { return backdrop_; }
    void setBackdrop(bool backdrop) { backdrop_ = backdrop; }
    /// What this node and its children draw shows in the bands beside the stage only, over the backdrop
    /// carried on there; the stage itself does not show it, nor is it touched.
    [[nodiscard]] bool bandsOnly() const { return bandsOnly_; }
    void setBandsOnly(bool bandsOnly) { bandsOnly_ = bandsOnly; }
    /// Nothing outside this rectangle of the node's own space is drawn, measured or touched.
    [[nodiscard]] const Rect* clip() const { return clip_.get(); }
    void setClip(const std::optional<Rect>& clip);

    // Touch. Alpha 0 is still hit; an invisible or untouchable subtree is not.

    [[nodiscard]] bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// Whether this node and all above it are attached and visible.
    [[nodiscard]] bool shown() const;
    /// Whether they are all touchable as well.
    [[nodiscard]] bool takesTouches() const;
    /// The frontmost node under a point of the parent's space.
    [[nodiscard]] Node* hitTest(Point inParent);

    // Events. A listener takes nothing, `const E&`, or `const E&` and `EventFlow&`.

    /// Listens for as long as this node lives.
    template <Event E, typename Listener>
    Connection on(Listener listener) {
        return on<E>(life_, std::move(listener));
    }
    /// Listens for as long as both this node and `owner` live.
    template <Event E, typename Listener>
    Connection on(const Lifetime& owner, Listener listener) {
        return listeners_.add(ListenerList::keyOf<E>(), owner, ListenerList::adapt<E>(std::move(listener)),
                              false);
    }
    template <Event E, typename Listener>
    Connection once(const Lifetime& owner, Listener listener) {
        return listeners_.add(ListenerList::keyOf<E>(), owner, ListenerList::adapt<E>(std::move(listener)),
                              true);
    }

    /// To this node alone.
    template <Event E>
    void notify(const E& event) {
        deliver({this}, ListenerList::keyOf<E>(), &event);
    }
    /// To this node, and then bubbling up through its parents.
    template <Event E>
    void dispatch(const E& event) {
        deliver(lineage(), ListenerList::keyOf<E>(), &event);
    }
    /// To this node and every attached one below it, parents first, invisible ones too.
    template <Event E>
    void broadcast(const E& event) {
        deliver(listenersBelow(ListenerList::keyOf<E>()), ListenerList::keyOf<E>(), &event);
    }

    // Tweens.

    Tween& tween(double seconds, Easing easing = ease::linear);
    /// Stops this node's tweens where they are.
    void stopTweens();
    [[nodiscard]] bool tweening() const;

    /// Whether all that moves here and below is an idle animation, which may be shown at a lower rate: so it
    /// is while the node has been told so or runs an endless tween, and runs no tween that ends.
    [[nodiscard]] virtual bool idling() const;
    void setIdling(bool idling) { idling_ = idling; }
    /// Idle motion here and below brings a frame of its own only every `ticks` ticks of the game (from 1 to
    /// `DrawList::SLOWEST_IDLE_TICKS`), for motion slow and soft enough for fewer frames than idle motion has
    /// elsewhere; a frame that other motion brings sooner shows it too, and a node below may ask for a pace
    /// of its own.
    void setIdleTicks(int ticks);

protected:
    /// What the node itself covers, in its own space: where it is measured and hit.
    [[nodiscard]] virtual std::optional<Rect> ownBounds() const { return std::nullopt; }
    /// Draws the node itself, behind its children.
    virtual void draw(Painter& /*painter*/) const {}

private:
    friend class Painter;
    friend class Stage;

    void insert(std::unique_ptr<Node> child);
    [[nodiscard]] std::unique_ptr<Node> takeFromParent();
    void endLife();
    [[nodiscard]] Node& root();
    [[nodiscard]] Matrix stageMatrix() const;
    [[nodiscard]] std::optional<Rect> measure(const Matrix& toSpace) const;
    [[nodiscard]] Rect measureOrOrigin(const Matrix& toSpace) const;

    [[nodiscard]] std::vector<Node*> lineage();
    [[nodiscard]] std::vector<Node*> listenersBelow(ListenerList::Key key);
    void collectListeners(ListenerList::Key key, std::vector<Node*>& found);
    void deliver(const std::vector<Node*>& nodes, ListenerList::Key key, const void* event);
    void collectTweens(std::vector<Tween*>& found);

    bool attached_ = true;
    bool visible_ = true;
    bool touchable_ = true;
    bool idling_ = false;
    std::optional<int> idleTicks_;
    bool backdrop_ = false;
    bool bandsOnly_ = false;
    std::optional<Blend> blend_;
    Rgb tint_ = WHITE;
    Point position_;
    Point scale_{1, 1};
    Point pivot_;
    double rotation_ = 0;
    double alpha_ = 1;
    double brightness_ = 1;
    // Few nodes have these two, and a frame walks thousands, so they are kept out of line.
    std::unique_ptr<Matrix> matrix_;
    std::unique_ptr<Rect> clip_;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    ListenerList listeners_;
    /// On the root of a tree only: what was removed from it, waiting for the frame's end.
    std::vector<std::unique_ptr<Node>> removed_;
    std::string name_;
    Lifetime life_;
};

} // namespace lumora
