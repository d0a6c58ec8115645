#include "display/text_field.hpp"
#include "platform/arithmetic.hpp"
#include "platform/storage/memory_storage.hpp"
#include "standins/device/desktop_launchers.hpp"
#include "standins/device/stage_dialogs.hpp"
#include "standins/device/test_billing.hpp"
#include "support/test_stage.hpp"

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// Searches depth first and gives the first match, or null. The starting node's own name is not
// considered.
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
        // The stage position serves directly as a pixel index, so the picture has to match the
        // stage in scale.
        const Point pixel = findBelow(screen.stage.topLayer(), "card")->toStage(onCard);
        const auto rgba = picture.pixel(toInt(pixel.x), toInt(pixel.y));
        return {rgba[0], rgba[1], rgba[2]};
    }

    void shoot(const std::string& scene) {
        // Without the variable this does nothing. With it, the Russian alert goes to
        // `standin_ru_alert.png` in that folder.
        if (const char* folder = std::getenv("LUMORA_DIALOG_SHOTS")) {
            screen.screenshot(fmt::format("{}/standin_{}_{}.png", folder, GetParam(), scene));
        }
    }

    StandInSheets() {
        screen.store.enqueue({AssetFile::Kind::Font, std::string(assets::PLAIN_FONT), {.mipmaps = true}});
        // The load finishes through the scheduler, so its due work is run until the store is idle;
        // the body text needs this font.
        while (!screen.store.idle()) {
            screen.time.scheduler.runDue();
        }
    }

    /// Fails where the card is a flat white box: its rim is gold and its body pale, as the game's dialogs
    /// are, its title is in the game's script and what it says in the plain face.
    void expectInTheGamesColours(std::string_view scene, std::string_view body) {
        SCOPED_TRACE(scene);
        shoot(std::string(scene));
        EXPECT_EQ(field("title").font(), screen.images.font());
        // The body is a text field in some sheets and a button in others, such as the picker's
        // `entry1`, whose font is that of its caption.
        const bool text = dynamic_cast<TextField*>(findBelow(screen.stage.topLayer(), body)) != nullptr;
        EXPECT_EQ((text ? field(body) : caption(body)).font(), screen.images.plainFont());
        const Bitmap picture = screen.shoot();
        // The negative x lies left of the card's own origin, on the rim. Plain white would pass
        // the test for red but fail the one for blue.
        const auto [red, green, blue] = colourAt(picture, {-14, 400});
        EXPECT_GT(red, 200);
        EXPECT_LT(blue, 120) << "a gold rim, as the game's dialogs have";
        for (const int channel : colourAt(picture, {40, 600})) {
            EXPECT_GT(channel, 225) << "a pale body, for dark text";
        }
    }

    const bool russian = std::string_view(GetParam()) == "ru";
    TestStage screen{{.groups = std::vector{assets::ASSETS_START}}};
    const StandInTexts& texts = StandInTexts::in(GetParam());
    // Takes the fonts as functions because the plain one is loaded in the constructor's body,
    // after this member has been built.
    StandInSkin skin{[this] { return screen.images.font(); }, [this] { return screen.images.plainFont(); },
                     texts};
    StageDialogs dialogs{screen.stage, skin, screen.time.scheduler};
    Lifetime lifetime;
};

// With LUMORA_DIALOG_SHOTS naming a folder, it also leaves a picture of each sheet there.
TEST_P(StandInSheets, ReadInTheGamesColoursWithAPlainBodyAndTheDevicesOwnWords) {
    // Stays empty in English, and then the sheet must show the original text and no
    // `messageGloss`.
    Gloss gloss;
    if (russian) {
        gloss = {.title = "Ошибка магазина", .message = "Покупка не прошла. Деньги не списаны."};
    }
    dialogs.showAlert("Store Error", "The purchase has failed. No money was taken from your account.", gloss);
    screen.run(500);
    expectInTheGamesColours("alert", "message");
    EXPECT_EQ(caption("yes").text(), russian ? "ОК" : "OK");
    EXPECT_EQ(findBelow(screen.stage.topLayer(), "messageGloss") != nullptr, russian);
    EXPECT_EQ(field("message").text(),
              russian ? gloss.message : "The purchase has failed. No money was taken from your account.");
    EXPECT_TRUE(dialogs.dismiss());

    // Entries are numbered from 0, so `entry1` is "Purchases". A gloss matches its entry by
    // position, and the button shows both texts.
    Picker picker{.title = "Send Email", .entries = {"Select your problem", "Purchases"}};
    if (russian) {
        picker.gloss = {.title = "Письмо в поддержку", .entries = {"Выберите тему", "Покупки"}};
    }
    dialogs.pick(lifetime, picker, [](auto) {});
    screen.run(500);
    expectInTheGamesColours("picker", "entry1");
    EXPECT_EQ(caption("entry1").text(), russian ? "Покупки  ·  Purchases" : "Purchases");
    EXPECT_EQ(field("title").text(), russian ? "Письмо в поддержку" : "Send Email");
    EXPECT_EQ(findBelow(screen.stage.topLayer(), "titleGloss") != nullptr, russian);
    EXPECT_TRUE(dialogs.dismiss());

    RecordingDesktop desktop;
    DesktopLaunchers launchers{desktop, dialogs, texts, screen.time.scheduler, ""};
    // The notice is shown as a sheet on the stage, titled in the device's language.
    launchers.open(std::string(LinkOpener::PRIVACY_NOTICE));
    screen.run(500);
    expectInTheGamesColours("privacy", "message");
    EXPECT_EQ(field("title").text(), texts.privacy);
    EXPECT_TRUE(dialogs.dismiss());

    MemoryStorage storage;
    TestBilling billing{[] {
                            return std::vector<TestProduct>{{"coins", "Handful of Coins", 0.99}};
                        },
                        OwnedItems{storage, screen.time.wallClock}, dialogs, screen.time.scheduler,
                        GetParam()};
    // Only opens the sheet. Its `yes` button is never pressed, so nothing is bought.
    billing.purchase("coins");
    screen.run(500);
    expectInTheGamesColours("purchase", "message");
    EXPECT_EQ(caption("yes").text(), texts.buy);
}

INSTANTIATE_TEST_SUITE_P(Languages, StandInSheets, testing::Values("en", "ru"));

} // namespace
} // namespace lumora::test
