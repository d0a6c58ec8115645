/*
 * Lays strings out in a 50 by 30 box with a font of square blocks and compares the bounds, then
 * drives a text field through a stage with pointer, typing and editing keys. The first test is a
 * table checked in one loop; the second is one continuous session, so each step starts from the
 * text and caret left by the step before.
 */
#include "block_font.hpp"
#include "display/input_field.hpp"
#include "display/stage.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(TextLayout, WrapsAlignsAndShrinks) {
    const struct {
        const char* what;
        const char* text;
        TextStyle style;
        Rect bounds;
    } cases[] = {
        {"centred, kerned", "ab", {.size = 10}, {16, 10, 18, 10}},
        {"in a corner",
         "a",
         {.size = 10, .hAlign = HAlign::Right, .vAlign = VAlign::Bottom},
         {40, 20, 10, 10}},
        {"wrapped at a space", "aaa aaaa", {.size = 10}, {5, 5, 40, 20}},
        {"one word left over", "a a a a", {.size = 10, .shrink = false}, {0, 5, 50, 20}},
        {"balanced", "a a a a", {.size = 10, .balance = true}, {10, 5, 30, 20}},
        {"balanced, with a number kept to its word",
         "aa 1 aaa",
         {.size = 10, .balance = true},
         {5, 5, 40, 20}},
        {"balanced, a little smaller for a line less",
         "aa aaa",
         {.size = 10, .balance = true},
         {1, 11, 48, 8}},
        {"a Russian word of one letter kept to the next", "aaa я aa", {.size = 10}, {5, 5, 40, 20}},
        {"a Russian preposition kept to the next word", "a во aa", {.size = 10}, {0, 5, 50, 20}},
        {"a Russian particle kept to the word before", "aaa a ли", {.size = 10}, {5, 5, 40, 20}},
        {"a dash kept to the line before", "aa aa —", {.size = 10}, {5, 5, 40, 20}},
        {"spaced lines", "a\na", {.size = 10, .lineSpacing = 4}, {20, 3, 10, 24}},
        {"shrunk, not broken", "aaaaaaaaaa", {.size = 10}, {0, 12.5, 50, 5}},
        {"broken when it may not shrink", "aaaaaaaaaa", {.size = 10, .shrink = false}, {0, 5, 50, 20}},
        {"shrunk to the height", "a\na\na\na\na", {.size = 10}, {22, 0, 6, 30}},
        {"unknown and broken characters", "я?\xff\xd1", {.size = 10}, {20, 10, 10, 10}},
        {"nothing", "", {.size = 10}, {25, 10, 0, 10}},
    };
    const Font font = test::blockFont();
    for (const auto& row : cases) {
        EXPECT_EQ(layOutText(*font, row.text, {50, 30}, row.style).bounds, row.bounds) << row.what;
    }
    // A box without room still yields the four letters; the space has no glyph.
    EXPECT_EQ(layOutText(*font, "aa aa", {0, 0}, {}).glyphs.size(), 4U);
    EXPECT_EQ(BitmapFont::parse("<font><info", test::whiteTexture(1, 1)), nullptr);
}

TEST(InputField, EditsWholeCharactersUpToItsLimitWhileItHasTheFocus) {
    FaultBarrier faults;
    Stage stage({200, 200}, faults);
    auto& field = stage.scene().add<InputField>(test::blockFont(), Size{100, 20}, 4, TextStyle{.size = 10});
    stage.type("a");
    EXPECT_EQ(field.text(), "");

    stage.pointerDown({10, 10});
    // The line break is dropped and the limit of 4 counts characters, not bytes, so the second b
    // is refused.
    stage.type("aя\nяbb");
    EXPECT_EQ(field.text(), "aяяb");
    stage.press(EditKey::Left);
    stage.press(EditKey::Backspace);
    stage.press(EditKey::Home);
    // The caret is at the start, so this removes nothing, and Delete then takes the a.
    stage.press(EditKey::Backspace);
    stage.press(EditKey::Delete);
    EXPECT_EQ(field.text(), "яb");

    stage.pointerDown({150, 150});
    EXPECT_FALSE(field.focused());
}

} // namespace
} // namespace lumora
