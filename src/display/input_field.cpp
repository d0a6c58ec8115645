/*
 * Keeps the typed text as code points in `characters_`, with `caretIndex_` as the place between
 * them where typing goes in. Touches, typed text and edit keys change these two, and `refresh`
 * then brings the label and the caret into line with them.
 */
#include "display/input_field.hpp"

#include "display/stage.hpp"
#include "platform/text/utf8.hpp"

namespace lumora {
namespace {

constexpr double CARET_WIDTH = 5;
constexpr double BLINK_SECONDS = 0.5;

TextStyle onOneLine(TextStyle style) {
    style.wrap = false;
    return style;
}

// Line breaks and tabs lie below the space, so they are dropped from typed and set text alike.
bool isPrintable(char32_t character) {
    constexpr char32_t DELETE = 0x7F;
    return character >= U' ' && character != DELETE && character != utf8::REPLACEMENT;
}

} // namespace

InputField::InputField(Font font, Size box, std::size_t maxCharacters, TextStyle style)
    : maxCharacters_(maxCharacters),
      label_(add<TextField>(std::move(font), box, "", onOneLine(style))),
      caret_(add<Quad>(CARET_WIDTH, style.size, style.colour)) {
    caret_.setVisible(false);
    caret_.setTouchable(false);
    on<Touch>([this](const Touch& touch) { touched(touch); });
    on<TextTyped>([this](const TextTyped& typed) { insert(typed.text); });
    on<EditKeyPressed>([this](const EditKeyPressed& pressed) { edit(pressed.key); });
    on<FocusChanged>([this](const FocusChanged& change) {
        caret_.setVisible(change.focused);
        refresh();
    });
}

// Going through `insert` applies the same filter and length limit, and leaves the caret at the
// end.
void InputField::setText(std::string_view text) {
    characters_.clear();
    caretIndex_ = 0;
    insert(text);
}

void InputField::dropFocus() {
    // Focus held by another node is left alone.
    if (Stage* owner = stage(); owner != nullptr && focused()) {
        owner->setFocus(nullptr);
    }
}

void InputField::touched(const Touch& touch) {
    Stage* owner = stage();
    if (touch.phase != Touch::Phase::Began || owner == nullptr) {
        return;
    }
    const std::vector<double>& stops = label_.layout().caretStops;
    const double x = toLocal(touch.position).x;
    // The index of the nearest stop is the caret's index: with stops at 0, 12 and 20, a touch at
    // 14 gives 1.
    const auto closest = std::ranges::min_element(stops, {}, [x](double stop) { return std::abs(stop - x); });
    caretIndex_ = static_cast<std::size_t>(closest - stops.begin());
    refresh();
    owner->setFocus(this);
}

void InputField::insert(std::string_view typed) {
    for (const char32_t character : utf8::decode(typed)) {
        if (isPrintable(character) && characters_.size() < maxCharacters_) {
            // The caret moves past each character: "b" typed at 1 in "ac" gives "abc" and caret 2.
            // Characters beyond the limit are dropped.
            characters_.insert(caretIndex_++, 1, character);
        }
    }
    refresh();
}

void InputField::edit(EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        if (caretIndex_ > 0) {
            characters_.erase(--caretIndex_, 1);
        }
        break;
    // With the caret at the end this erases nothing, as a string allows erasing at its length.
    case EditKey::Delete: characters_.erase(caretIndex_, 1); break;
    case EditKey::Left: caretIndex_ -= caretIndex_ > 0 ? 1 : 0; break;
    case EditKey::Right: caretIndex_ = std::min(caretIndex_ + 1, characters_.size()); break;
    case EditKey::Home: caretIndex_ = 0; break;
    case EditKey::End: caretIndex_ = characters_.size(); break;
    case EditKey::Enter: dropFocus(); break;
    }
    refresh();
}

void InputField::refresh() {
    // The label comes first, since the caret is placed from the layout of the new text.
    label_.setText(utf8::encode(characters_));
    const TextLayout& layout = label_.layout();
    const double x = caretIndex_ < layout.caretStops.size() ? layout.caretStops[caretIndex_] : 0;
    caret_.setSize(CARET_WIDTH, layout.size);
    caret_.setPosition(x, layout.bounds.centre().y - layout.size / 2);

    // The old blink is ended and the caret made solid, so that blinks do not pile up and the caret
    // shows fully after each change.
    caret_.stopTweens();
    caret_.setAlpha(1);
    if (focused()) {
        caret_.tween(BLINK_SECONDS, ease::inOut).alpha(0).forever().reverse();
    }
}

} // namespace lumora
