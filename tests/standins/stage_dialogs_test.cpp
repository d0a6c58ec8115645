#include "display/text_field.hpp"
#include "platform/arithmetic.hpp"
#include "standins/device/stage_dialogs.hpp"
#include "support/test_stage.hpp"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

Node* findBelow(Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (Node* below = findBelow(*child, name)) {
            return below;
        }
    }
    return nullptr;
}

class StandInSheets : public testing::TestWithParam<const char*> {
protected:
    TextField& field(std::string_view name) {
        auto* found = dynamic_cast<TextField*>(findBelow(screen.stage.topLayer(), name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    TextField& caption(std::string_view button) {
        auto* found = dynamic_cast<Button*>(findBelow(screen.stage.topLayer(), button));
        EXPECT_TRUE(found != nullptr && found->caption() != nullptr) << button;
        return *found->caption();
    }

    /// Red, green and blue at a point of the card, in design units.
    std::array<int, 3> colourAt(const Bitmap& picture, Point onCard) {
        const Point pixel = findBelow(screen.stage.topLayer(), "card")->toStage(onCard);
        const auto rgba = picture.pixel(toInt(pixel.x), toInt(pixel.y));
        return {rgba[0], rgba[1], rgba[2]};
    }

    void shoot(const std::string& scene) {
        if (const char* folder = std::getenv("LUMORA_DIALOG_SHOTS")) {
            screen.screenshot(fmt::format("{}/standin_{}_{}.png", folder, GetParam(), scene));
        }
    }

    StandInSheets() {
        screen.store.enqueue({AssetFile::Kind::Font, std::string(assets::PLAIN_FONT), {.mipmaps = true}});
        while (!screen.store.idle()) {
            screen.time.scheduler.runDue();
        }
    }

    const bool russian = std::string_view(GetParam()) == "ru";
    TestStage screen{{.groups = std::vector{assets::ASSETS_START}}};
    const StandInTexts& texts = StandInTexts::in(GetParam());
    StandInSkin skin{[this] { return screen.images.font(); }, [this] { return screen.images.plainFont(); },
                     texts};
    StageDialogs dialogs{screen.stage, skin, screen.time.scheduler};
    Lifetime lifetime;
};

// With LUMORA_DIALOG_SHOTS naming a folder, it also leaves a picture of each sheet there.
TEST_P(StandInSheets, ReadInTheGamesColoursWithAPlainBodyAndTheDevicesOwnWords) {
    Gloss gloss;
    if (russian) {
        gloss = {.title = "Ошибка магазина", .message = "Покупка не прошла. Деньги не списаны."};
    }
    dialogs.showAlert("Store Error", "The purchase has failed. No money was taken from your account.", gloss);
    screen.run(500);
    shoot("alert");
    EXPECT_EQ(field("message").font(), screen.images.plainFont());
    EXPECT_EQ(field("title").font(), screen.images.font());
    EXPECT_EQ(caption("yes").text(), russian ? "ОК" : "OK");
    EXPECT_EQ(findBelow(screen.stage.topLayer(), "messageGloss") != nullptr, russian);

    const Bitmap picture = screen.shoot();
    const auto [red, green, blue] = colourAt(picture, {-14, 400});
    EXPECT_GT(red, 200);
    EXPECT_LT(blue, 120) << "a gold rim, as the game's dialogs have";
    for (const int channel : colourAt(picture, {40, 600})) {
        EXPECT_GT(channel, 225) << "a pale body, for dark text";
    }
    EXPECT_TRUE(dialogs.dismiss());

    Picker picker{.title = "Send Email", .entries = {"Select your problem", "Purchases"}};
    if (russian) {
        picker.gloss = {.title = "Письмо в поддержку", .entries = {"Выберите тему", "Покупки"}};
    }
    dialogs.pick(lifetime, picker, [](auto) {});
    screen.run(500);
    shoot("picker");
    EXPECT_EQ(caption("entry1").font(), screen.images.plainFont());
    EXPECT_EQ(caption("entry1").text(), russian ? "Purchases  ·  Покупки" : "Purchases");
    EXPECT_EQ(findBelow(screen.stage.topLayer(), "titleGloss") != nullptr, russian);
}

INSTANTIATE_TEST_SUITE_P(Languages, StandInSheets, testing::Values("en", "ru"));

} // namespace
} // namespace lumora::test
