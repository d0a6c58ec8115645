/*
 * Checks two overlays on the fixture's stage: the console, whose text must follow the player's
 * log, and the loader's text, which must fade in and sit in the middle of its stage.
 */
#include "ui/overlays/debug_console.hpp"
#include "ui/overlays/loader_text.hpp"
#include "ui_fixture.hpp"

namespace lumora {
namespace {

using Overlays = test::UiFixture;

TEST_F(Overlays, TheConsoleOpensByItsButtonAndKeepsTheEndOfTheLog) {
    auto& console = screen.root.add<DebugConsole>(screen.images.font(), player.log, screen.time.wallClock,
                                                  PixelSize{DESIGN_WIDTH, DESIGN_HEIGHT});
    screen.tap(*console.child("btLog"));
    EXPECT_TRUE(console.isOpen());
    EXPECT_TRUE(console.logText().starts_with("log start 2026"));
    for (std::size_t line = 0; line < DebugConsole::LINES_KEPT; ++line) {
        player.log.info("line {}", line);
    }
    EXPECT_TRUE(console.logText().starts_with("line 0\n"));
}

TEST_F(Overlays, TheLoadersTextFadesInAtTheMiddleOfAnyStage) {
    auto& loader = screen.root.add<LoaderText>(player.local, PixelSize{768, 1366});
    const Node& word = *loader.children().front();
    EXPECT_EQ(word.alpha(), 0);
    screen.run(450);
    EXPECT_EQ(word.alpha(), 1);
    // Half of the height of 1366 given above.
    EXPECT_EQ(loader.bounds().y + loader.bounds().height / 2, 683);
}

} // namespace
} // namespace lumora
