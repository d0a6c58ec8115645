#pragma once

#include "display/bitmap_font.hpp"
#include "display/colour.hpp"

#include <string_view>
#include <vector>

namespace lumora {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    double size = 64;
    Rgb colour = WHITE;
    HAlign hAlign = HAlign::Centre;
    VAlign vAlign = VAlign::Centre;
    /// Lowers the size until the text fits its box with no word broken.
    bool shrink = true;
    /// Without it, lines end only at line breaks.
    bool wrap = true;
    /// Added between lines, at the font's own size.
    double lineSpacing = 0;
    /// For short prose: lines come out about equally long, and a number stays with the word after it.
    bool balance = false;
    /// Unless 0, the size is lowered until the text takes no more lines than this.
    int maxLines = 0;
};

/// Where the glyphs of a text stand in its box.
struct TextLayout {
    struct Placed {
        const BitmapFont::Glyph* glyph;
        Rect area;
    };

    std::vector<Placed> glyphs;
    /// The block of lines.
    Rect bounds;
    /// The size after shrinking.
    double size = 0;
    /// For each character, the x at which a caret before it stands; and one more, for the end.
    std::vector<double> caretStops;
};

/// Characters that the font lacks, and bytes that are not UTF-8, are left out.
[[nodiscard]] TextLayout layOutText(const BitmapFont& font, std::string_view text, Size box,
                                    const TextStyle& style);

} // namespace lumora
