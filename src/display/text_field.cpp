/*
 * Keeps a text with its box, font and style, and draws it glyph by glyph. Setters that can move
 * glyphs drop `layout_`, and `layout()` works it out again at the next need.
 */
#include "display/text_field.hpp"

#include "display/painter.hpp"

namespace lumora {
namespace {

/// Dark text stands on pale panels, where a dark outline would only clot it.
bool needsOutline(Rgb colour) {
    // The weights add up to 1, so a grey with all channels at 0.5 has a luma of 0.5 and is
    // outlined, while one at 0.4 is not.
    constexpr double DARKEST_OUTLINED = 0.45;
    const Channels channels = channelsOf(colour);
    const double luma = 0.299 * channels.red + 0.587 * channels.green + 0.114 * channels.blue;
    return luma >= DARKEST_OUTLINED;
}

} // namespace

TextField::TextField(Font font, Size box, std::string_view text, const TextStyle& style)
    : font_(std::move(font)), box_(box), text_(text), style_(style) {
    Node::setTint(style.colour);
    setTouchable(false);
}

void TextField::setText(std::string_view text) {
    if (text != text_) {
        text_ = text;
        layout_.reset();
    }
}

void TextField::setStyle(const TextStyle& style) {
    style_ = style;
    setTint(style.colour);
    layout_.reset();
}

void TextField::setFontSize(double size) {
    style_.size = size;
    layout_.reset();
}

void TextField::setSize(double width, double height) {
    box_ = {width, height};
    layout_.reset();
}

void TextField::setFont(Font font) {
    if (font != font_) {
        // The layout points to glyphs of the font it was made with, so it may not outlive a change
        // of font.
        font_ = std::move(font);
        layout_.reset();
    }
}

void TextField::setTint(Rgb tint) {
    // Keeps the style's colour equal to the node's tint. The layout stays, since colour moves no
    // glyph.
    style_.colour = tint;
    Node::setTint(tint);
}

const TextLayout& TextField::layout() const {
    if (!layout_) {
        // Without a font the layout is empty, and nothing is drawn.
        layout_ = font_ ? layOutText(*font_, text_, box_, style_) : TextLayout{};
    }
    return *layout_;
}

void TextField::draw(Painter& painter) const {
    // Swashes and outlines reach out of the box.
    if (!painter.sees(ownBounds()->grown(style_.size))) {
        return;
    }
    // All outlines go down before the first letter, so that none covers a neighbouring letter.
    if (needsOutline(tint())) {
        for (const TextLayout::Placed& placed : layout().glyphs) {
            painter.picture(placed.glyph->outline, placed.area, Shade{tint()});
        }
    }
    for (const TextLayout::Placed& placed : layout().glyphs) {
        painter.picture(placed.glyph->texture, placed.area, Shade{tint()});
    }
}

} // namespace lumora
