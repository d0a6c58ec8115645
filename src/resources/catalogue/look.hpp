#pragma once

#include "display/colour.hpp"

#include <array>
#include <string_view>

namespace lumora::assets {

inline constexpr std::string_view UI_FONT = "lobster_126";
/// For the boxes that stand in for the device's own, whose body text reads as the device's. A phone draws
/// those itself, so the font belongs to no group and counts against no budget.
inline constexpr std::string_view PLAIN_FONT = "pt_sans_64";
inline constexpr int UI_FONT_BUTTONSIZE = 132;

inline constexpr Rgb UI_COLOR_BACKGROUND = 0x400050;
inline constexpr Rgb UI_COLOR_TEXT_WHITE = 0xFFFFFF;
inline constexpr Rgb UI_COLOR_TEXT_GRAY = 0x606060;
inline constexpr Rgb UI_COLOR_TEXT_DARK = 0x404040;
inline constexpr Rgb UI_COLOR_TEXT_BLACK = 0x202020;
inline constexpr Rgb UI_COLOR_TEXT_BROWN = 0xDC9300;
inline constexpr Rgb UI_COLOR_TEXT_BROWNMID = 0x9B6800;
/// For running text on the pale panels: dark enough to need no outline.
inline constexpr Rgb UI_COLOR_TEXT_INK = 0x8A4A14;
inline constexpr Rgb UI_COLOR_WHITE = 0xFFFEFF;
inline constexpr Rgb UI_COLOR_CYANMID = 0x0099C0;
inline constexpr Rgb UI_COLOR_CYANDARK = 0x006781;
inline constexpr Rgb UI_COLOR_MAGENTA = 0xF010D0;
inline constexpr Rgb UI_COLOR_MAGENTA2 = 0xD910E0;
inline constexpr Rgb UI_COLOR_MAGENTALIGHT = 0xFFE8FF;
inline constexpr Rgb UI_COLOR_MAGENTALIGHT2 = 0xDED8FB;
inline constexpr Rgb UI_COLOR_MAGENTADARK = 0xAF0AB1;
inline constexpr Rgb UI_COLOR_MAGENTAMID = 0xD960E0;
inline constexpr Rgb UI_COLOR_REDMAGENTA = 0xF01070;
inline constexpr Rgb UI_COLOR_REDMAGENTALIGHT = 0xFFE8F0;
inline constexpr Rgb UI_COLOR_GREEN = 0x00E01B;
inline constexpr Rgb UI_COLOR_GREENLIGHT = 0xE8FFF0;
inline constexpr Rgb UI_COLOR_GREENMID = 0x009913;
inline constexpr Rgb UI_COLOR_GREENMID2 = 0x00D016;
inline constexpr Rgb UI_COLOR_RED0 = 0xFF0000;
inline constexpr Rgb UI_COLOR_RED2 = 0xDE2122;
inline constexpr Rgb UI_COLOR_REDDARK = 0xAD1111;
inline constexpr Rgb UI_COLOR_BLUE = 0x1078E0;
inline constexpr Rgb UI_COLOR_BLUECONNECT = 0x1A53CB;
inline constexpr Rgb UI_COLOR_BLUEMID = 0x50A0E0;
inline constexpr Rgb UI_COLOR_BLUENLIGHT = 0xE8F0FF;
inline constexpr Rgb UI_COLOR_YELLOWLIGHT = 0xFFDC5A;
inline constexpr Rgb UI_COLOR_YELLOWDARK = 0x8C6E00;
inline constexpr Rgb UI_COLOR_DISCOUNT_LIGHT = 0xFF6060;
inline constexpr Rgb UI_COLOR_DISCOUNT = 0xFF0000;
inline constexpr Rgb UI_COLOR_DISCOUNT_TITLEBACK = 0xFF3080;

inline constexpr Rgb UI_COLOR_DIALOG_YES = UI_COLOR_GREENMID2;
inline constexpr Rgb UI_COLOR_DIALOG_NO = UI_COLOR_BLUEMID;
inline constexpr Rgb UI_COLOR_OPTIONS_BUTTON = UI_COLOR_CYANMID;
/// The text of an info box, by its kind.
inline constexpr std::array UI_COLOR_INFO{UI_COLOR_BLUE, UI_COLOR_GREENMID, UI_COLOR_RED2};
/// The icon lines of the shops, by position; those beyond take the last.
inline constexpr std::array<Rgb, 6> UI_COLOR_STOREICONS{0xFFFFFF, 0x00E6E9, 0xA3EF00,
                                                        0xEC00EF, 0xFFDE24, 0xEC00EF};

inline constexpr double UI_ALPHA_OPTIONS_BUTTONS = 0.85;
/// Where the count badge sits on a widget of the map.
inline constexpr int UI_REDSIGN_DISPX = 70;
inline constexpr int UI_REDSIGN_DISPY = 86;

inline constexpr Rgb TUTORIAL_BACK_COLOR = 0x200028;
inline constexpr double TUTORIAL_BACK_ALPHA = 0.7;
inline constexpr int TUTORIAL_TEXT_SIZE = 126;
inline constexpr int TUTORIAL_TEXTTOUCH_SIZE = 120;
inline constexpr Rgb TUTORIAL_TEXTTOUCH_COLOR = 0xFFFFFF;

/// Tints a gem's fragments and score, by its type.
inline constexpr std::array<Channels, 9> GEMS_COLOR{{{1, 1, 0.99},
                                                     {1, 0, 0},
                                                     {1, 1, 0},
                                                     {0, 1, 0},
                                                     {0, 0, 1},
                                                     {1, 0.65, 0},
                                                     {0, 1, 1},
                                                     {1, 0, 1},
                                                     {0.3, 0, 0.3}}};
/// The black bomb's place in `GEMS_COLOR`.
inline constexpr int GEMS_COLOR_BLACKBOMB = 8;
inline constexpr std::array<Channels, 6> SCORE_COMMENT_COLOR{
    {{0.5, 1, 0.5}, {0.3, 1, 0.3}, {1, 1, 0.3}, {1, 0.8, 0.3}, {0.3, 1, 1}, {1, 0.5, 1}}};

} // namespace lumora::assets
