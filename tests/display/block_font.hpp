#pragma once

#include "display/bitmap_font.hpp"

#include <algorithm>

namespace lumora::test {

inline Texture whiteTexture(int width, int height) {
    Bitmap pixels(width, height);
    std::ranges::fill(pixels.bytes(), 0xFF);
    return Texture::fromBitmap(std::move(pixels));
}

/// Size 10: "a", "b", "я", "в", "о", "л", "и" and "—" are white blocks 8 wide in cells of 10 by 10, and "ab"
/// is kerned by -2.
inline Font blockFont() {
    return BitmapFont::parse(R"(<font><info size="10"/><common lineHeight="10"/><chars>
        <char id="32" xadvance="10"/>
        <char id="97" width="8" height="10" xoffset="1" xadvance="10"/>
        <char id="98" width="8" height="10" xoffset="1" xadvance="10"/>
        <char id="1103" width="8" height="10" xoffset="1" xadvance="10"/>
        <char id="1074" width="8" height="10" xoffset="1" xadvance="10"/>
        <char id="1086" width="8" height="10" xoffset="1" xadvance="10"/>
        <char id="1083" width="8" height="10" xoffset="1" xadvance="10"/>
        <char id="1080" width="8" height="10" xoffset="1" xadvance="10"/>
        <char id="8212" width="8" height="10" xoffset="1" xadvance="10"/>
        </chars><kernings><kerning first="97" second="98" amount="-2"/></kernings></font>)",
                             whiteTexture(16, 16));
}

} // namespace lumora::test
