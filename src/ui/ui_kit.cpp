/*
 * Builds the recurring parts of the interface as children of a given parent, which callers then
 * adjust through what they get back. The larger parts are put together from the smaller: a text
 * button lays a `panel` over its face, and a round button starts as a `pictureButton` and takes
 * its gloss and icon through `picture`.
 */
#include "ui/ui_kit.hpp"

#include "resources/animation/anim_manager.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"

namespace lumora {
namespace {

/// The buttons' pictures have a lip and a shadow under their faces.
constexpr double LONG_BUTTON_LIP = 30;
constexpr double ROUND_BUTTON_LIP = 12;
constexpr double CAPTION_MARGIN = 70;
// With its pivot at the centre, it reaches 3000 to each side of the parent's origin and 4000 up
// and down, in the parent's units.
constexpr Size BACKDROP{6000, 8000};

// The pivot is taken from the size at the moment of the call, so a button must have its final size
// before it comes here.
Button& prepare(Button& button, std::string_view name) {
    button.setName(name);
    button.centrePivot();
    return button;
}

} // namespace

Image& UiKit::picture(Node& parent, std::string_view texture, Point position, double scale) const {
    Image& image = images.uiImage(parent, texture);
    image.setPosition(position);
    image.setScale(scale);
    return image;
}

AnimSprite* UiKit::loop(Node& parent, std::string_view clip, Point position) const {
    AnimSprite* sprite = anims.createAnimation(parent, clip);
    if (sprite != nullptr) {
        sprite->setPosition(position);
        sprite->setTouchable(false);
        sprite->gotoAndPlay(1, PlayMode::Repeat);
    }
    return sprite;
}

NineSlice& UiKit::panel(Node& parent, std::string_view texture, const Rect& centre, const Rect& area) const {
    auto& image = parent.add<NineSlice>(images.uiTexture(texture), centre, area.width, area.height);
    image.setPosition(area.topLeft());
    image.setTouchable(false);
    return image;
}

TextField& UiKit::label(Node& parent, std::string_view text, const Rect& area, const TextStyle& style) const {
    auto& field = parent.add<TextField>(images.font(), area.size(), text, style);
    field.setPosition(area.topLeft());
    return field;
}

TextField& UiKit::snugLabel(Node& parent, std::string_view text, double height, TextStyle style) const {
    // In a box of width 0, shrinking or wrapping would spoil the measure; with both off,
    // `textBounds` gives the natural width of the line, which then becomes the box's.
    style.shrink = false;
    style.wrap = false;
    TextField& field = label(parent, text, {0, 0, 0, height}, style);
    field.setSize(field.textBounds().width, height);
    return field;
}

Node& UiKit::glyphRow(Node& parent, std::string_view characters, double scale) const {
    Node& row = parent.add();
    // Each picture starts where the last one ended: widths of 40 and 30 put the second at 40 and a
    // third at 70. The text "12!" asks for the prefix followed by 1, 2 and exc.
    double x = 0;
    for (const char character : characters) {
        const std::string glyph = character == '!' ? "exc" : std::string(1, character);
        Image& image = images.uiImage(row, std::string(assets::FONT2_TEXTURES_PREFIX) + glyph, Point{});
        image.setX(x);
        x += image.size().width;
    }
    row.centrePivot();
    row.setScale(scale);
    return row;
}

Button& UiKit::pictureButton(Node& parent, std::string_view name, std::string_view texture) const {
    return prepare(parent.add<Button>(images.uiTexture(texture)), name);
}

Button& UiKit::textButton(Node& parent, std::string_view name, std::string_view caption, double width,
                          Rgb tint, double fontSize, double height) const {
    auto& button =
        parent.add<Button>(images.uiTexture(assets::MENU_BUTTON_PLAY), assets::MENU_BUTTON_PLAYRECT);
    button.setSize(width, height);
    button.setTint(tint);
    panel(button.face(), assets::BUTTON_GLOSS, assets::MENU_BUTTON_PLAYRECT, {0, 0, width, height});
    TextField& text = button.addCaption(images.font(), caption, {.size = fontSize, .wrap = false});
    // A width of 600 leaves the caption 460, from 70 to 530; the lip is taken off the height, so
    // that the caption's box ends above it.
    text.setSize(width - 2 * CAPTION_MARGIN, height - LONG_BUTTON_LIP);
    text.setX(CAPTION_MARGIN);
    return prepare(button, name);
}

Button& UiKit::roundButton(Node& parent, std::string_view name, Rgb tint) const {
    Button& button = pictureButton(parent, name, assets::OPTIONS_BUTTON_BACK);
    button.setTint(tint);
    // `pictureButton` has centred the pivot, so it serves here as the middle for the gloss.
    picture(button.face(), assets::BUTTON_CIRCLE_GLOSS, button.pivot());
    return button;
}

Image& UiKit::icon(Button& roundButton, std::string_view texture) const {
    const Size size = roundButton.size();
    // A button of 200 by 212 gets its icon at (100, 100), the middle of what is left above the
    // lip.
    return picture(roundButton.face(), texture, {size.width / 2, (size.height - ROUND_BUTTON_LIP) / 2});
}

void UiKit::onClick(Button& button, std::function<void()> action) const {
    // The sound manager itself is captured, not the kit, so the handler does not depend on this
    // `UiKit` staying alive, only on the manager.
    button.on<Button::Triggered>(
        [&sounds = sounds, action = std::move(action)](const auto&, EventFlow& flow) {
            sounds.soundPlay(assets::SOUND_CLICK);
            flow.stop();
            action();
        });
}

Quad& addTouchArea(Node& parent, const Rect& area) {
    auto& quad = parent.add<Quad>(area.width, area.height);
    quad.setPosition(area.topLeft());
    quad.setAlpha(0);
    return quad;
}

Connection onTouchEnd(Node& node, std::function<void()> action) {
    return node.on<Touch>([action = std::move(action)](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended && !touch.cancelled) {
            action();
        }
    });
}

Button& addUnseenButton(Node& parent, std::string_view name, const Rect& area) {
    // Unlike the kit's own buttons it keeps its default pivot, so that `setPosition` takes the
    // area's top left corner.
    auto& button = parent.add<Button>(Texture{});
    button.setName(name);
    button.setSize(area.width, area.height);
    button.setPosition(area.topLeft());
    return button;
}

Quad& addBackdrop(Node& parent, Rgb colour, double alpha) {
    auto& quad = parent.add<Quad>(BACKDROP.width, BACKDROP.height, colour);
    quad.centrePivot();
    quad.setAlpha(alpha);
    quad.setBackdrop(true);
    return quad;
}

} // namespace lumora
