/*
 * Plays story scenes on virtual time and checks their pages, the continue button, the events they
 * send and their hold on the back key. The fixture records the show, hide and exit events, so a
 * test can compare their order as text.
 */
#include "core/entry/back_key.hpp"
#include "flow/story/cut_scene.hpp"
#include "ui/ui_fixture.hpp"

namespace lumora {
namespace {

class Story : public test::UiFixture {
protected:
    Story() : UiFixture(test::StageOptions{}) {
        backKey.release(BackKey::LOADING);
        listen<CutSceneShow, CutSceneHide, CutSceneExit>();
    }
    // Scenes are given backKey, which is destroyed before the base's screen, so the nodes have to
    // go first.
    ~Story() override { screen.clear(); }

    CutScene* show(int id, bool fade) { return CutScene::show(kit, backKey, root, id, fade); }
    [[nodiscard]] bool continueIsDue() { return find(root, "continue") != nullptr; }

    BackKey backKey;
};

TEST_F(Story, EachTapTurnsAPageAndContinueEndsTheSceneOnce) {
    EXPECT_EQ(show(4, false), nullptr);
    const Node& scene = *show(1, false);
    for (int tap = 0; tap < 4; ++tap) {
        EXPECT_FALSE(continueIsDue());
        screen.tap(DESIGN_CENTRE);
    }
    ASSERT_TRUE(continueIsDue());

    // Neither more taps nor the ends of the overtaken pages bring anything else.
    const std::size_t parts = scene.children().size();
    screen.tap(DESIGN_CENTRE);
    screen.run(4000);
    EXPECT_EQ(scene.children().size(), parts);

    tap("continue");
    // The second press comes while the scene is hiding and must not send another CutSceneHide.
    tap("continue");
    EXPECT_EQ(heard(), "CutSceneHide");
    screen.run(400);
    EXPECT_EQ(heard(), "CutSceneExit");
    EXPECT_TRUE(root.children().empty());
}

TEST_F(Story, AnOutroFadesInPlaysByItselfAndKeepsTheBackKeyOff) {
    show(2, true);
    // This early tap must not hurry the outro: 9400 ms later there is still no continue button.
    screen.tap(DESIGN_CENTRE);
    screen.run(500);
    EXPECT_EQ(heard(), "CutSceneShow");
    screen.run(8900);
    EXPECT_FALSE(continueIsDue());
    screen.run(700);
    EXPECT_FALSE(backKey.keysEnabled());

    tap("continue");
    screen.run(400);
    EXPECT_TRUE(backKey.keysEnabled());
}

TEST_F(Story, TheLevelTesterPressesContinue) {
    show(3, false)->setSkipsItself(true);
    screen.run(10'000);
    EXPECT_EQ(heard(), "CutSceneHide CutSceneExit");
}

} // namespace
} // namespace lumora
