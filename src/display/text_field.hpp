#pragma once

#include "display/node.hpp"
#include "display/text_layout.hpp"

namespace lumora {

/// A box of text, from the node's origin to its size. Its colour is its tint. It starts untouchable.
///
///     add<TextField>(font, Size{800, 120}, title, TextStyle{.size = 104, .colour = BROWN});
class TextField : public Node {
public:
    TextField(Font font, Size box, std::string_view text = {}, const TextStyle& style = {});

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string_view text);
    [[nodiscard]] const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setFontSize(double size);
    [[nodiscard]] Size size() const { return box_; }
    void setSize(double width, double height);
    [[nodiscard]] const Font& font() const { return font_; }
    void setFont(Font font);
    void setTint(Rgb tint) override;

    /// The part of the box that the text really takes.
    [[nodiscard]] Rect textBounds() const { return layout().bounds; }
    [[nodiscard]] const TextLayout& layout() const;

protected:
    [[nodiscard]] std::optional<Rect> ownBounds() const override {
        return Rect{0, 0, box_.width, box_.height};
    }
    void draw(Painter& painter) const override;

private:
    Font font_;
    Size box_;
    std::string text_;
    TextStyle style_;
    /// Worked out when first needed: most of a map's numbers are never scrolled into view.
    mutable std::optional<TextLayout> layout_;
};

} // namespace lumora
