#pragma once

#include "ui/kit/inertia.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

/// A clipped list area that the player drags and flings. Put things into `content()`, then have the widget
/// measure them with `update()` or tell it their extent. A gesture scrolls one axis, and leaves the taps of
/// the items alone unless told otherwise.
class ScrollWidget : public Node {
public:
    enum class Type { Vertical, Horizontal, Both };

    ScrollWidget(const UiKit& kit, Size window, Type type = Type::Vertical);

    [[nodiscard]] Node& content() { return content_; }
    /// Adds to the content, and measures it.
    template <std::derived_from<Node> T>
    T& addObject(std::unique_ptr<T> object) {
        T& added = content_.adopt(std::move(object));
        update();
        return added;
    }
    /// Measures the content.
    void update();
    /// Empties the content and scrolls back; the extent stays until it is measured or set.
    void clear();

    [[nodiscard]] Size size() const { return window_; }
    void setSize(double width, double height);
    [[nodiscard]] double contentWidth() const { return extent_.width; }
    [[nodiscard]] double contentHeight() const { return extent_.height; }
    void setContentWidth(double width) { extent_.width = std::trunc(width); }
    void setContentHeight(double height) { extent_.height = std::trunc(height); }
    /// 0 at the start, negative when scrolled.
    [[nodiscard]] double contentX() const { return std::trunc(content_.x()); }
    [[nodiscard]] double contentY() const { return std::trunc(content_.y()); }
    void setContentX(double x) { content_.setX(x); }
    void setContentY(double y) { content_.setY(y); }

    void setBorder(bool shown);
    /// The content is drawn unclipped from now on.
    void disableCrop();
    /// A gesture that turns into a scroll lets go of the button on which it began.
    void cancelPressesOnScroll() { cancelsPresses_ = true; }

    /// Called after every move of a touch and every step of a glide.
    std::function<void()> updateCallback;

private:
    enum class Axis { Undecided, Vertical, Horizontal };

    void touched(const Touch& touch, Node& source);
    void chooseAxis(Point travel);
    void wheeled(const Wheel& wheel, EventFlow& flow);
    void glide();
    [[nodiscard]] double along(Point point) const { return axis_ == Axis::Vertical ? point.y : point.x; }
    void setOffset(double offset);
    [[nodiscard]] Inertia::Range range() const;
    void layOut();

    const Viewport& viewport_;
    Size window_;
    Size extent_;
    Type type_;
    Node& crop_;
    Node& content_;
    NineSlice& border_;
    bool crops_ = true;
    bool cancelsPresses_ = false;

    Inertia inertia_;
    Axis axis_ = Axis::Undecided;
    Point touchStart_;
};

} // namespace lumora
