#pragma once

#include "display/button.hpp"
#include "display/viewport.hpp"
#include "resources/catalogue/look.hpp"
#include "resources/images/image_factory.hpp"

namespace lumora {

class AnimManager;
class AnimSprite;
class Local;
class Scheduler;
class SoundManager;

/// What every screen, widget and dialog is built from: pictures, clips, sounds, texts, timers and the
/// screen's edges. It knows nothing of the player or the game. Its functions make the parts that recur
/// everywhere, each as a new child of `parent`.
struct UiKit {
    /// Of the standard long button's picture.
    static constexpr double BUTTON_HEIGHT = 282;

    const ImageFactory& images;
    AnimManager& anims;
    SoundManager& sounds;
    const Local& local;
    Scheduler& scheduler;
    const Viewport& viewport;

    /// A picture with its centre at `position`.
    Image& picture(Node& parent, std::string_view texture, Point position = {}, double scale = 1) const;
    /// An untouchable clip that plays without end; null when there is no such clip.
    AnimSprite* loop(Node& parent, std::string_view clip, Point position = {}) const;
    /// An untouchable nine-slice picture that covers `area`.
    NineSlice& panel(Node& parent, std::string_view texture, const Rect& centre, const Rect& area) const;
    TextField& label(Node& parent, std::string_view text, const Rect& area, const TextStyle& style) const;
    /// One line in a box that is just as wide as the text.
    TextField& snugLabel(Node& parent, std::string_view text, double height, TextStyle style) const;
    /// Digits and "!" drawn as pictures side by side, centred on the row's position.
    Node& glyphRow(Node& parent, std::string_view characters, double scale) const;

    // Buttons have their pivot at their centre. `name` is what scripts call them by.

    Button& pictureButton(Node& parent, std::string_view name, std::string_view texture) const;
    /// The standard long button with a white caption, at scale 1.
    Button& textButton(Node& parent, std::string_view name, std::string_view caption, double width, Rgb tint,
                       double fontSize = assets::UI_FONT_BUTTONSIZE, double height = BUTTON_HEIGHT) const;
    Button& roundButton(Node& parent, std::string_view name, Rgb tint) const;
    /// Puts an icon on the middle of a round button's face.
    Image& icon(Button& roundButton, std::string_view texture) const;

    /// Plays the click, keeps the tap from bubbling further, and calls back.
    void onClick(Button& button, std::function<void()> action) const;
};

/// An unseen quad that takes touches: it widens a button, or shields what lies under it.
Quad& addTouchArea(Node& parent, const Rect& area);
/// Calls back when a touch that began on the node ends, wherever the finger is lifted.
Connection onTouchEnd(Node& node, std::function<void()> action);
/// A button without a picture, over something that is drawn by other means.
Button& addUnseenButton(Node& parent, std::string_view name, const Rect& area);
/// A quad that covers the screen wherever its parent stands, at any scale that the game uses.
Quad& addBackdrop(Node& parent, Rgb colour, double alpha);

/// The area of a frame whose content box is `content`, and whose borders are that wide.
[[nodiscard]] constexpr Rect framing(const Rect& content, Point topLeft, Point bottomRight) {
    return {content.x - topLeft.x, content.y - topLeft.y, content.width + topLeft.x + bottomRight.x,
            content.height + topLeft.y + bottomRight.y};
}

[[nodiscard]] constexpr Rect centredOn(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

} // namespace lumora
