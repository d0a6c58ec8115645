#include "display/camera.hpp"
#include "display/text_field.hpp"
#include "flow/tutorial/dim_layer.hpp"
#include "flow/tutorial/tutorial.hpp"
#include "level/view/board/field_geometry.hpp"
#include "levels/level_file.hpp"
#include "levels/level_set.hpp"
#include "resources/catalogue/texture_names.hpp"
#include "support/paths.hpp"
#include "ui/boosters/booster_events.hpp"
#include "ui/boosters/button_boost.hpp"
#include "ui/time_controller.hpp"
#include "ui/ui_fixture.hpp"

namespace lumora {
namespace {

constexpr LevelId LEVEL = LevelId{5};
constexpr ProductId HAMMER = ProductId{7};
constexpr Millis FADE = 350;
constexpr std::string_view SWAP_STEP = "[tutorial_1_0]\nlit = 4,3 4,4\nhelp = 4,3 4,4\n";
constexpr std::string_view AIM_STEP = "[tutorial_2_0]\nlit = 2,2\nanimation = AnimTutorialClick 2,2\n";

std::vector<TutorialStep> steps(const std::string& text) {
    return parseLevel("moveLimit = 1\nscore = [1, 2, 3]\n[board]\no\n" + text).layout.tutorial;
}

/// A stand-in for the level: a board that counts its touches, a bar with one booster, and the overlay.
class Lessons : public test::UiFixture {
protected:
    Lessons() : UiFixture(test::StageOptions{}) {
        listen<TutorialHelpCoords, TutorialHelpDeactivate, TutorialHelpActivate, ButtonBoostOpen>();
        board.sendToBack();
        onTouchEnd(board, [this] { ++boardTouches; });
    }
    ~Lessons() override { screen.clear(); }

    void play(const std::string& text) {
        tutorial.remove();
        tutorial = root.add<Tutorial>(Tutorial::Services{kit, time, player->levelCounters, screen.log},
                                      Tutorial::Setup{LEVEL, steps(text), root, bar});
        tutorial->setPosition(40, 300);
        tutorial->setScale(0.7);
    }

    void tapCell(int column, int row) {
        screen.tap(root.toLocal(tutorial->toStage(centreOf({column, row}))));
    }

    template <typename Wait>
    [[nodiscard]] bool waitsFor() const {
        return std::holds_alternative<Wait>(tutorial->waitsFor());
    }

    TimeController time{screen.time.clock, root};
    Node& board = addTouchArea(root, screen.viewport.visibleArea());
    ButtonBoost& bar = root.add<ButtonBoost>(kit, player->boosters, std::vector{HAMMER});
    Handle<Tutorial> tutorial;
    int boardTouches = 0;
};

TEST_F(Lessons, StepsComeInEveryPlayUntilOneHasGoneThroughThemAll) {
    const std::string lesson = "[tutorialTargetsIce_0_autoNext]\nhelp = off\n" + std::string(SWAP_STEP);
    play(lesson);
    tutorial->show();
    play(lesson);
    heard();

    tutorial->show();
    tapCell(4, 4);
    screen.run(FADE);
    EXPECT_TRUE(waitsFor<tutorial_wait::TapAnywhere>());
    tapCell(4, 4);
    screen.run(2 * FADE);
    EXPECT_EQ(heard(), "TutorialHelpDeactivate TutorialHelpCoords");
    EXPECT_EQ(std::get<tutorial_wait::Swap>(tutorial->waitsFor()).to, (HelpTile{4, 4}));

    tapCell(3, 4);
    tapCell(4, -1);
    EXPECT_EQ(boardTouches, 0);
    tapCell(4, 4);
    EXPECT_EQ(boardTouches, 1);

    tutorial->hide();
    screen.run(FADE);
    EXPECT_FALSE(tutorial->visible());
    EXPECT_EQ(player->levelCounters.getTutorialCount(LEVEL), 0);
    tutorial->show();
    play(lesson);
    tutorial->show();
    EXPECT_FALSE(tutorial->visible());
}

TEST_F(Lessons, OnlySomeKindsBringTheHintBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"[tutorialMoves_0]\n", "TutorialHelpActivate"},
        {"[tutorialBombs_0]\nlit = 4,4\n", "TutorialHelpActivate"},
        {"[tutorialBoss_0]\nlit = 4,4\n", ""},
    };
    for (const auto& [step, events] : cases) {
        play(step);
        tutorial->show();
        screen.run(FADE);
        tapCell(4, 4);
        screen.run(FADE);
        EXPECT_FALSE(tutorial->visible()) << step;
        EXPECT_EQ(heard(), events) << step;
    }
    EXPECT_EQ(boardTouches, 0);
}

TEST_F(Lessons, ABoosterStepTakesOnlyItsButtonAndLeadsOnToItsTarget) {
    play("[tutorialBoosterButton0_0_autoNext]\n" + std::string(AIM_STEP));
    bar.setFreeBoosterButton(tutorial->show());
    EXPECT_EQ(bar.freeBoosterButton(), 0);
    screen.run(FADE);
    tapCell(4, 4);
    screen.tap(root.toLocal(std::get<tutorial_wait::BoosterButton>(tutorial->waitsFor()).onStage));
    screen.run(2 * FADE);
    EXPECT_EQ(heard(), "ButtonBoostOpen");
    EXPECT_EQ(std::get<tutorial_wait::TargetCell>(tutorial->waitsFor()).cell, (HelpTile{2, 2}));
}

TEST_F(Lessons, AStepThatCannotBeShownBlocksNothing) {
    for (const std::string& skipped :
         {std::string("[tutorialBoosters_0]\n"), std::string("[tutorialBoosterButton3_0]\n"),
          "[tutorialBoosterButton3_0_autoNext]\n" + std::string(AIM_STEP)}) {
        boardTouches = 0;
        play(skipped + std::string(SWAP_STEP));
        EXPECT_EQ(tutorial->show(), ButtonBoost::NO_BUTTON);
        tapCell(0, 0);
        EXPECT_EQ(boardTouches, 1) << skipped;
        tutorial->show();
        screen.run(FADE);
        EXPECT_TRUE(waitsFor<tutorial_wait::Swap>()) << skipped;
    }
}

/// A lesson says one thing at a time: its plate holds it in two lines at most, at three quarters of the
/// lessons' own size or more. A line that the text itself begins comes on top.
TEST_F(Lessons, EveryShippedLessonFitsItsPlateInTwoLines) {
    constexpr double SMALLEST = 0.75 * assets::TUTORIAL_TEXT_SIZE;
    test::TestSave russian{screen.time, {.language = "ru"}};
    const UiKit russianKit{screen.images, screen.animations,     screen.sounds,
                           russian.local, screen.time.scheduler, screen.viewport};
    const std::vector boosters{HAMMER, BOOSTER_UNDO, BOOSTER_DIAMOND, BOOSTER_GONG};
    const ButtonBoost& fullBar = root.add<ButtonBoost>(kit, player->boosters, boosters);
    const Font font = screen.images.font();
    const LevelSet levels = LevelSet::load(test::sourceDir() / "data/levels");
    for (const LevelId id : levels.ids()) {
        for (const TutorialStep& step : levels.definition(id).layout.tutorial) {
            for (const UiKit* language : {static_cast<const UiKit*>(&kit), &russianKit}) {
                tutorial.remove();
                tutorial =
                    root.add<Tutorial>(Tutorial::Services{*language, time, player->levelCounters, screen.log},
                                       Tutorial::Setup{LEVEL, {step}, root, fullBar});
                tutorial->show();
                for (const TutorialPanel& panel : step.panels) {
                    const TextField* field = test::fieldSaying(*tutorial, language->local.text(panel.textId));
                    ASSERT_NE(field, nullptr) << panel.textId;
                    const TextLayout& layout = field->layout();
                    const long lines =
                        std::lround(layout.bounds.height / (font->lineHeight() * layout.size / font->size()));
                    EXPECT_LE(lines, 2 + std::ranges::count(field->text(), '\n')) << field->text();
                    EXPECT_GE(layout.size, SMALLEST) << field->text();
                }
            }
        }
    }
}

/// A lesson's plate hides nothing that the lesson shows: neither a lit cell nor the hand, which lies on the
/// animation's cell and reaches down into the cell below it.
TEST(ShippedLessons, TheirPlatesLeaveTheLitCellsAndTheHandClear) {
    const LevelSet levels = LevelSet::load(test::sourceDir() / "data/levels");
    for (const LevelId id : levels.ids()) {
        for (const TutorialStep& step : levels.definition(id).layout.tutorial) {
            std::vector<HelpTile> shown;
            if (step.kind() == "tutorial") {
                for (int row = 0; row < LevelLayout::WINDOW_ROWS; ++row) {
                    for (int column = 0; column < LevelLayout::COLUMNS; ++column) {
                        if (std::ranges::count(step.dimmed, HelpTile{column, row}) == 0) {
                            shown.push_back({column, row});
                        }
                    }
                }
            }
            for (const TutorialAnimation& animation : step.animations) {
                shown.push_back(animation.cell);
                shown.push_back({animation.cell.x, animation.cell.y + 1});
            }
            for (const TutorialPanel& panel : step.panels) {
                for (const HelpTile cell : shown) {
                    EXPECT_FALSE(panel.x < cell.x + 1 && cell.x < panel.x + panel.width &&
                                 panel.y < cell.y + 1 && cell.y < panel.y + panel.height)
                        << "level " << id.value() << ", " << step.name << ": the plate covers " << cell.x
                        << "," << cell.y;
                }
            }
        }
    }
}

TEST_F(Lessons, ALoneDimmedCellIsNoDarkerThanTheRest) {
    board.setAlpha(1);
    auto& dim = root.add<DimLayer>(screen.images, std::vector<HelpTile>{{2, 2}, {0, 0}, {1, 0}});
    const Bitmap picture = screen.shoot();
    const auto redAt = [&](Point point) {
        const Point pixel = dim.toStage(point);
        return picture.pixel(toInt(pixel.x), toInt(pixel.y))[0];
    };
    const Point lone = cornerOf({2, 2});
    for (const Point inside : {Point{114, 114}, Point{40, 40}, Point{20, 114}, Point{114, 210}}) {
        EXPECT_NEAR(redAt(lone + inside), redAt(centreOf({0, 0})), 1);
    }
    EXPECT_LT(redAt(centreOf({0, 0})), 128);
    EXPECT_EQ(redAt(lone + Point{224, 4}), 255);
}

/// The light on the moves or the time has the crest's shape: its laurel and its drop are lit, and what lies
/// below the crest's curve, inside the zone that takes the taps, is dimmed.
TEST_F(Lessons, TheLightOnTheCrestFollowsItsShape) {
    board.setAlpha(1);
    auto& dim = root.add<DimLayer>(screen.images, Rect{0, 0, 600, 340}, assets::TUTORIAL_CREST_LIGHT);
    const Bitmap picture = screen.shoot();
    const auto redAt = [&](Point point) {
        const Point pixel = dim.toStage(point);
        return picture.pixel(toInt(pixel.x), toInt(pixel.y))[0];
    };
    // The crest's middle is 300 across and 148 down.
    for (const Point lit : {Point{300, 148}, Point{75, 178}, Point{525, 178}, Point{300, 262}}) {
        EXPECT_EQ(redAt(lit), 255) << lit.x << ", " << lit.y;
    }
    for (const Point dimmed : {Point{170, 253}, Point{430, 253}, Point{300, 330}}) {
        EXPECT_LT(redAt(dimmed), 128) << dimmed.x << ", " << dimmed.y;
    }
}

/// The lessons on the moves and on the time light the crest in its shape: its laurel, beside the zone that
/// takes the taps, is lit, and so is the crest's middle; the corners of that zone below the crest's curve are
/// dimmed.
TEST_F(Lessons, TheMovesAndTheTimeAreLitInTheCrestsShape) {
    board.setAlpha(1);
    for (const std::string_view kind : {"tutorialMoves_0", "tutorialTimes_0"}) {
        play("[" + std::string(kind) + "]\nhelp = off\n");
        tutorial->show();
        screen.run(FADE);
        const Bitmap picture = screen.shoot();
        // In design units from the top of the screen; the crest's middle is 768 across and 148 down.
        const auto redAt = [&](Point inHeader) {
            const Point pixel = root.toStage(inHeader + Point{0, static_cast<double>(kit.viewport.totalTop)});
            return picture.pixel(toInt(pixel.x), toInt(pixel.y))[0];
        };
        for (const Point lit : {Point{768, 148}, Point{543, 178}, Point{993, 178}}) {
            EXPECT_EQ(redAt(lit), 255) << kind << " at " << lit.x << ", " << lit.y;
        }
        for (const Point dimmed : {Point{638, 253}, Point{898, 253}}) {
            EXPECT_LT(redAt(dimmed), 128) << kind << " at " << dimmed.x << ", " << dimmed.y;
        }
    }
}

/// A window wider than the stage carries the backdrop on beside it. A lesson dims those bands with the stage,
/// evenly: the lit zone at the stage's edge, where a booster sits, is not mirrored out into them.
TEST_F(Lessons, TheBandsAreDimmedEvenlyBesideALitZoneAtTheStagesEdge) {
    const Size stage = screen.stage.size();
    Node& backdrop = screen.stage.scene().add();
    backdrop.setBackdrop(true);
    backdrop.add<Quad>(stage.width, stage.height, WHITE);
    backdrop.sendToBack();
    const Rect zone{stage.width - 160, stage.height - 120, 160, 120};

    Camera camera({2 * toInt(stage.width), toInt(stage.height)});
    const PixelSize window = camera.largest();
    // The stage sits in the middle of the window, a quarter of it from the left.
    const auto redAt = [&](const Bitmap& picture, Point onStage) {
        return int{picture.pixel(toInt(onStage.x) + window.width / 4, toInt(onStage.y))[0]};
    };
    const Bitmap bright = camera.shoot(screen.stage, window);
    screen.stage.scene().add<DimLayer>(screen.images, zone);
    const Bitmap lesson = camera.shoot(screen.stage, window);

    const Point besideZone{zone.right() + 40, zone.centre().y};
    const Point besideRest{zone.right() + 40, stage.height / 3};
    EXPECT_NEAR(redAt(lesson, besideZone), redAt(lesson, besideRest), 2);
    EXPECT_LT(redAt(lesson, besideRest), redAt(bright, besideRest) - 40);
    EXPECT_EQ(redAt(lesson, zone.centre()), redAt(bright, zone.centre()));
    EXPECT_LT(redAt(lesson, besideRest - Point{stage.width / 2, 0}), 200);
}

} // namespace
} // namespace lumora
