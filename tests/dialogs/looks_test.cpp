#include "core/application_events.hpp"
#include "dialogs/dialog_scenes.hpp"
#include "display/text_field.hpp"

#include <cstdlib>
#include <set>

namespace lumora::test {
namespace {

/// In design units; about 10 points on a phone.
constexpr double SMALLEST_TEXT = 38;

void expectLegible(const Node& node, const Node& screen, const std::string& scene) {
    if (const auto* field = dynamic_cast<const TextField*>(&node);
        field != nullptr && !field->text().empty()) {
        const Point step = field->toStage({0, 1}) - field->toStage({0, 0});
        const double scale = std::hypot(step.x, step.y) / (screen.toStage({0, 1}) - screen.toStage({0, 0})).y;
        EXPECT_GE(field->layout().size * scale, SMALLEST_TEXT) << scene << ": " << field->text();
    }
    for (const auto& child : node.children()) {
        expectLegible(*child, screen, scene);
    }
}

class DialogLooks : public testing::TestWithParam<const char*> {};

// With LUMORA_DIALOG_SHOTS naming a folder, it also leaves a picture of every scene there.
TEST_P(DialogLooks, EveryModeIsCompleteLegibleAndOnTheScreen) {
    const char* folder = std::getenv("LUMORA_DIALOG_SHOTS");
    DialogStage game(GetParam(), folder != nullptr);
    addBackdrop(game.layer, 0x46506E, 1).sendToBack();
    game.player.log.written.connect(game.layer.lifetime(), [](auto, const std::string& line) {
        EXPECT_EQ(line.find("issing"), std::string::npos) << line;
    });
    const auto& shown = game.collect<ModalDialogShow>();
    std::set<std::string> dialogs;
    for (const DialogScene& scene : allDialogScenes()) {
        scene.open(game);
        game.stage.root.broadcast(ApplicationAdsFinished{});
        game.stage.run(3500);
        ModalDialog& dialog = *shown.back().dialog;
        EXPECT_TRUE(dialog.takesInput()) << scene.name;
        expectLegible(dialog, game.stage.root, scene.name);
        const Rect title = game.find("title")->boundsIn(game.stage.root);
        EXPECT_TRUE(game.stage.viewport.visibleArea().grown(10).contains(title.topLeft())) << scene.name;
        if (folder != nullptr) {
            game.stage.screenshot(fmt::format("{}/{}_{}.png", folder, GetParam(), scene.name));
        }
        dialogs.insert(dialog.name());
        dialog.hide();
    }
    EXPECT_EQ(dialogs.size(), 27U);
    EXPECT_EQ(game.stage.missing, Names{});
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogLooks, testing::Values("en", "ru"));

} // namespace

} // namespace lumora::test
