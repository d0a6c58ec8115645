#pragma once

#include "display/nine_slice.hpp"
#include "display/text_field.hpp"

namespace lumora {

/// A picture that shrinks while it is pressed and fades while it is disabled. Its origin is its top-left
/// corner, and its tint colours the picture alone, not the caption or the icons.
class Button : public Node {
public:
    /// Bubbles when a press is let go over the button.
    struct Triggered {
        static constexpr std::string_view NAME = "ButtonTriggered";
        Button* button = nullptr;
    };

    explicit Button(const Texture& texture);
    /// A nine-slice button, which `setSize` stretches without distorting it.
    Button(const Texture& texture, const Rect& centre);

    /// Calls back for this button's own taps, for as long as the button lives.
    Connection onTap(std::function<void()> callback);

    /// In the button's own space, so without its scale.
    [[nodiscard]] Size size() const { return picture_.size(); }
    /// The caption's box becomes the whole button again.
    void setSize(double width, double height);
    void setTint(Rgb tint) override;

    /// Makes the caption, in a box as large as the button.
    TextField& addCaption(Font font, std::string_view text, const TextStyle& style);
    /// Null before `addCaption`.
    [[nodiscard]] TextField* caption() const { return caption_.get(); }
    /// What is added here moves and fades with the picture; if touchable, it widens where the button is hit.
    [[nodiscard]] Node& face() { return face_; }

    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setPressedScale(double scale) { pressedScale_ = scale; }
    void setDisabledAlpha(double alpha);

    /// Lets go of a running press without a tap, as a list does once it starts to scroll.
    void cancelPress();
    /// The same, for every button of which the touched node is a part.
    static void cancelPressAround(Node& touched);

private:
    explicit Button(std::unique_ptr<Image> picture);

    void touched(const Touch& touch);
    void showPressed(bool pressed);

    Node& face_;
    Image& picture_;
    Handle<TextField> caption_;
    double pressedScale_ = 0.9;
    double disabledAlpha_ = 0.5;
    bool enabled_ = true;
    /// Where on the stage the finger may be let go; none while the button is not held.
    std::optional<Rect> reach_;
};

} // namespace lumora
