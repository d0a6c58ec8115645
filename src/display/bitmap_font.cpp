/*
 * Turns an XML font description and its texture into a font whose measures are all in design
 * units, then answers glyph and kerning lookups from two hash maps. `parse` fills the maps through
 * `addGlyph` and `addKerning` before handing the font out as const, so a parsed font doesn't
 * change while texts share it.
 */
#include "display/bitmap_font.hpp"

#include <pugixml.hpp>

namespace lumora {
namespace {

// The first character takes the high 32 bits, so a pair and its reverse have different keys. The
// cast must come before the shift, as a 32-bit value can't be shifted by 32.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return static_cast<std::uint64_t>(first) << 32 | second;
}

} // namespace

Font BitmapFont::parse(std::string_view description, const Texture& texture,
                       std::optional<double> describedScale) {
    pugi::xml_document document;
    // The texture is tested first because its page is read below for the default scale.
    if (!texture || !document.load_buffer(description.data(), description.size())) {
        return nullptr;
    }
    const double pixelsPerUnit = describedScale.value_or(texture.page()->options().scale);
    const auto length = [pixelsPerUnit](pugi::xml_node element, const char* name) {
        // At 2 pixels per unit, 64 pixels become 32 units. A missing element or attribute reads as
        // 0, which the check on size and line height below turns into a refusal.
        return element.attribute(name).as_int() / pixelsPerUnit;
    };

    const pugi::xml_node root = document.child("font");
    auto font = std::make_shared<BitmapFont>(length(root.child("info"), "size"),
                                             length(root.child("common"), "lineHeight"));
    if (font->size() <= 0 || font->lineHeight() <= 0) {
        return nullptr;
    }
    const double outlineOffset = length(root.child("common"), "outlineOffsetY");
    for (const pugi::xml_node glyph : root.child("chars").children("char")) {
        const Rect area{length(glyph, "x"), length(glyph, "y"), length(glyph, "width"),
                        length(glyph, "height")};
        const Rect outline{area.x, area.y + outlineOffset, area.width, area.height};
        font->addGlyph(glyph.attribute("id").as_uint(),
                       {texture.region(area),
                        outlineOffset > 0 ? texture.region(outline) : Texture(),
                        {length(glyph, "xoffset"), length(glyph, "yoffset")},
                        length(glyph, "xadvance")});
    }
    for (const pugi::xml_node pair : root.child("kernings").children("kerning")) {
        font->addKerning(pair.attribute("first").as_uint(), pair.attribute("second").as_uint(),
                         length(pair, "amount"));
    }
    return font;
}

void BitmapFont::addGlyph(char32_t character, Glyph glyph) {
    // If a character is listed twice, the later glyph replaces the earlier one.
    glyphs_.insert_or_assign(character, std::move(glyph));
}

void BitmapFont::addKerning(char32_t first, char32_t second, double amount) {
    kernings_[pairKey(first, second)] = amount;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? &found->second : nullptr;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find(pairKey(first, second));
    // A pair without an entry needs no adjustment, so callers can add the result unconditionally.
    return found != kernings_.end() ? found->second : 0;
}

} // namespace lumora
