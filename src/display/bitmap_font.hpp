#pragma once

#include "display/texture.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace lumora {

class BitmapFont;
/// Text with a null font takes no room and draws nothing.
using Font = std::shared_ptr<const BitmapFont>;

/// The glyphs of one typeface on one texture, measured at the size at which they were drawn.
class BitmapFont {
public:
    struct Glyph {
        Texture texture;
        /// Drawn behind the letters of the whole text, so that a joined script stays whole; may be empty.
        Texture outline;
        /// From the pen, at the top of the line, to the picture's corner.
        Point offset;
        double advance = 0;
    };

    /// Reads a description in BMFont's XML form; null when it is malformed. With `outlineOffsetY` on its
    /// `common` element, each glyph's outline lies that far below the glyph on the texture.
    /// `describedScale` is the pixels to a design unit of the sheet that the description measures, when the
    /// texture was resized since.
    [[nodiscard]] static Font parse(std::string_view description, const Texture& texture,
                                    std::optional<double> describedScale = {});

    BitmapFont(double size, double lineHeight) : size_(size), lineHeight_(lineHeight) {}

    void addGlyph(char32_t character, Glyph glyph);
    void addKerning(char32_t first, char32_t second, double amount);

    [[nodiscard]] double size() const { return size_; }
    [[nodiscard]] double lineHeight() const { return lineHeight_; }
    /// Null for a character that the font lacks.
    [[nodiscard]] const Glyph* glyph(char32_t character) const;
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;

private:
    double size_;
    double lineHeight_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> kernings_;
};

} // namespace lumora
