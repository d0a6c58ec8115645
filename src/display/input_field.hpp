#pragma once

#include "display/quad.hpp"
#include "display/text_field.hpp"

namespace lumora {

/// One line of text that the player edits. A tap gives it the keyboard; Enter or a tap elsewhere takes the
/// keyboard away. Listen on it for `FocusChanged`.
class InputField : public Node {
public:
    InputField(Font font, Size box, std::size_t maxCharacters, TextStyle style = {});

    [[nodiscard]] const std::string& text() const { return label_.text(); }
    void setText(std::string_view text);
    [[nodiscard]] bool focused() const { return caret_.visible(); }
    void dropFocus();

protected:
    [[nodiscard]] std::optional<Rect> ownBounds() const override { return label_.localBounds(); }

private:
    void touched(const Touch& touch);
    void insert(std::string_view typed);
    void edit(EditKey key);
    void refresh();

    std::size_t maxCharacters_;
    std::u32string characters_;
    std::size_t caretIndex_ = 0;
    TextField& label_;
    Quad& caret_;
};

} // namespace lumora
