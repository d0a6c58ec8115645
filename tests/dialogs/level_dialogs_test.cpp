/*
 * Drives the dialogs around a level through a test stage and checks what the player would see,
 * hear and set off. A test opens a dialog, moves time on with `stage.run` in milliseconds or with
 * `settle`, then taps a button by its node name. `hear` notes the names of the listed events in
 * `heard`, in order of arrival, while `collect` keeps the events themselves for a look at their
 * fields. Both have to be called before the action whose events they are to catch. Many checks sit
 * just before and just after a moment of an animation, so a changed timing in a dialog shows up
 * here.
 */
#include "core/application_events.hpp"
#include "dialogs/dialog_stage.hpp"
#include "display/button.hpp"
#include "display/image.hpp"
#include "resources/catalogue/sound_names.hpp"

namespace lumora::test {
namespace {

class LevelDialogs : public testing::Test, public DialogStage {
protected:
    // The tests that use this count on all three stars of level 1, since their timings include the
    // third star's entrance.
    const rules::WinResult threeStars{.levelId = LevelId{1}, .score = 1e7};
};

TEST_F(LevelDialogs, InputIsTakenOnlyBetweenTheOpeningAndTheClosing) {
    hear<ModalDialogShow, ModalDialogHide>();
    dialogs.noAds.show({.delay = 0.5});
    stage.run(900);
    // At 900 ms the dialog is still opening, so neither the key nor the tap may count. Had one of
    // them closed it, the check at 1100 ms would fail.
    dialogs.noAds.backKeyPressed();
    tap("ok");
    EXPECT_FALSE(dialogs.noAds.takesInput());
    stage.run(200);
    ASSERT_TRUE(dialogs.noAds.takesInput());

    // The key starts the closing, and the tap falls into it. The tap, and the `hide` after the
    // dialog has closed, must add no second ModalDialogHide to `heard`.
    dialogs.noAds.backKeyPressed();
    tap("ok");
    EXPECT_TRUE(dialogs.noAds.isOpen());
    settle();
    dialogs.noAds.hide();
    EXPECT_FALSE(dialogs.noAds.isOpen());
    EXPECT_EQ(heard, (Names{"ModalDialogShow", "ModalDialogHide"}));
}

TEST_F(LevelDialogs, ShowingAClosingDialogKeepsItOpenAndSomeCannotBeClosed) {
    dialogs.options.show({.withoutAnimation = true});
    dialogs.options.backKeyPressed();
    // Shown again before any time has run, the dialog is still closing from the back key. The new
    // show has to win, or the dialog would be gone after `settle`.
    dialogs.options.show();
    settle();
    EXPECT_TRUE(dialogs.options.takesInput());
    dialogs.options.hide();

    dialogs.fatalError.show();
    settle();
    dialogs.fatalError.backKeyPressed();
    EXPECT_TRUE(dialogs.fatalError.takesInput());
    EXPECT_EQ(find("close"), nullptr);
}

TEST_F(LevelDialogs, StartSendsTheChosenBoostersInSlotOrder) {
    const std::vector<ProductId> offered = levels.boostersStart(LevelId{30});
    ASSERT_EQ(offered.size(), 4U);
    const auto tapSlot = [&](int slot) { tap("booster" + std::to_string(offered[slot].value())); };
    for (const ProductId booster : offered) {
        // The second slot is left empty and the others hold two each, so one tap order covers both
        // choosing and buying.
        player->boosters.setBustersField(booster, booster == offered[1] ? 0 : 2);
    }
    const auto& purchases = collect<ApplicationBuyDialogShow>();
    const auto& plays = collect<StartDialogPlayLevel>();
    hear<StartDialogHide>();
    dialogs.start.show(LevelId{30});
    settle();
    // Slots 2 and 0 are chosen, slot 3 is chosen and let go again, and slot 1, with nothing in
    // stock, asks for a purchase instead.
    for (const int slot : {2, 0, 3, 3, 1}) {
        tapSlot(slot);
    }
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(std::pair(purchases[0].id, purchases[0].location),
              std::pair(offered[1], std::string("startLevel")));
    // Stands for the purchase having gone through: slot 1 becomes chosen without another tap.
    stage.root.broadcast(ApplicationUpdateStartBooster{offered[1]});
    tap("play");
    ASSERT_EQ(plays.size(), 1U);
    // Tapped as 2, 0 and then 1, but sent as 0, 1, 2.
    EXPECT_EQ(plays[0].boostArray, (std::vector{offered[0], offered[1], offered[2]}));
    EXPECT_EQ(heard, Names{});
    // Choosing a booster and pressing play spend nothing here: the stock is still the two set
    // above.
    EXPECT_EQ(player->boosters.getBustersField(offered[0]), 2);
}

TEST_F(LevelDialogs, TheStripHangsUnderMainLevelsAndClosesItsDialog) {
    dialogs.start.show(LevelId{-1});
    stage.run(1000);
    EXPECT_EQ(find("RecordsInt"), nullptr);
    EXPECT_EQ(dialogs.start.y(), 0);
    dialogs.start.hide();

    hear<ModalDialogConnectClick, LossDialogHide>();
    dialogs.loss.show({.levelId = LevelId{9}});
    // Checked before any time runs: `show` itself has to make the dialog's level the current one.
    EXPECT_EQ(std::pair(levels.level(), player->scores.level()), std::pair(LevelId{9}, LevelId{9}));
    stage.run(2100);
    tap("login");
    EXPECT_EQ(heard, (Names{"ModalDialogConnectClick", "LossDialogHide"}));
}

TEST_F(LevelDialogs, ResultButtonsWakeAfterTheStarsAndColourAfterTheAdvert) {
    hear<WinDialogPlayNextLevel, WinDialogHide>();
    dialogs.win.show(threeStars);
    EXPECT_EQ(dialogs.win.animationDelay(), 2100);
    EXPECT_EQ(find("replay"), nullptr);
    stage.run(1400);
    // 1400 ms is short of the 2100 ms delay, so this tap must be lost; `heard` is still empty
    // further down.
    tap("next");
    // No advert event is sent in this first half, so the button is still faded at 8900 ms and gets
    // its colour by 9500 ms on its own.
    stage.run(7500);
    EXPECT_EQ(find("next")->alpha(), 0.5);
    stage.run(600);
    EXPECT_EQ(find("next")->tint(), assets::UI_COLOR_DIALOG_YES);
    EXPECT_EQ(heard, Names{});

    player.winLevels(LevelId{6});
    dialogs.win.show(threeStars);
    // This time the end of the advert is announced, rather than waited out.
    stage.root.broadcast(ApplicationAdsFinished{});
    settle();
    EXPECT_EQ(find("replay")->tint(), assets::UI_COLOR_DIALOG_NO);
    tap("next");
    EXPECT_EQ(heard, Names{"WinDialogPlayNextLevel"});
}

TEST_F(LevelDialogs, TheJingleOutlivesItsDialogOnceTheLastStarHasBegun) {
    const auto closeAfter = [&](Millis open) {
        // Silences what an earlier call left playing, which would otherwise pass for this call's
        // jingle.
        stage.sounds.soundsStop();
        dialogs.win.show(threeStars);
        stage.run(open);
        dialogs.win.hide();
        // Brings each call to 1700 ms after the show, whenever the dialog was closed: 1100 + 600
        // or 1350 + 350. Only the moment of closing differs between the two results.
        stage.run(1700 - open);
        return stage.sounds.soundPlaying(assets::SOUND_LEVEL_WIN);
    };
    EXPECT_FALSE(closeAfter(1100));
    EXPECT_TRUE(closeAfter(1350));

    dialogs.endBonusLevel.show(rules::LossResult{.levelId = LevelId{-1}});
    EXPECT_TRUE(stage.sounds.soundPlaying(assets::SOUND_LEVEL_LOSS));
}

TEST_F(LevelDialogs, TheWonStarsGlitterEverySixHundredMillisecondsOnceTheLastHasLanded) {
    constexpr Millis STEP = 25;
    constexpr Millis LAST_STAR[] = {550, 900, 1250};
    // The lowest star threshold, no score and the full three stars. A score without stars must
    // give no glitter at all.
    for (const double score : {1.0 * levels.levelData(LevelId{1}).score[0], 0.0, threeStars.score}) {
        SCOPED_TRACE(score);
        dialogs.win.show({.levelId = LevelId{1}, .score = score});
        const int stars = levels.levelData(LevelId{1}).stars(score);
        // When sparks were born that were not there a step before, and the entrances' own are over.
        std::set<const Node*> before;
        std::vector<Millis> births;
        for (Millis now = STEP; now <= 4000; now += STEP) {
            stage.run(STEP);
            std::set<const Node*> sparks;
            for (const auto& spark : find("sparks")->children()) {
                sparks.insert(spark.get());
                // `stars > 0` has to stand before the lookup, which would otherwise read index -1.
                // The first 200 ms after the last star are left out as its entrance, and sparks
                // born within 200 ms of a noted birth count as the same burst.
                if (!before.contains(spark.get()) && stars > 0 && now > LAST_STAR[stars - 1] + 200 &&
                    (births.empty() || now - births.back() > 200)) {
                    births.push_back(now);
                }
            }
            before = std::move(sparks);
        }
        std::vector<Millis> expected;
        // One star gives 1150, 1750, 2350, 2950 and 3550; three stars give 1850, 2450, 3050 and
        // 3650. Without stars, the start at 4001 keeps the loop from running.
        for (Millis glitter = stars > 0 ? LAST_STAR[stars - 1] + 600 : 4001; glitter <= 4000;
             glitter += 600) {
            expected.push_back(glitter);
        }
        ASSERT_EQ(births.size(), expected.size());
        for (std::size_t burst = 0; burst < births.size(); ++burst) {
            // Births are only seen at steps of 25 ms, hence the room of two steps.
            EXPECT_NEAR(births[burst], expected[burst], 2 * STEP) << burst;
        }
        dialogs.win.hide();
        settle();
    }
}

TEST_F(LevelDialogs, TheStripShowsAnyNameAsPlainText) {
    player->socialLists.setFriends(FriendList::BaseFriends,
                                   {{.name = "", .scores = {{FIRST_LEVEL, 900}}},
                                    {.name = " Ann", .scores = {{FIRST_LEVEL, 800}}},
                                    {.name = "%1<b> Lee", .scores = {{FIRST_LEVEL, 700}}}});
    dialogs.start.show(LevelId{1});
    stage.run(1000);
    // The first name is empty, yet its score still shows. Of the third, the part before the space
    // appears as written, with neither `%1` nor `<b>` acted upon.
    EXPECT_TRUE(says("900") && says("800") && says("%1<b>"));
    EXPECT_FALSE(says("Lee"));
}

TEST_F(LevelDialogs, TheContinueOfferStaysUntilItIsForcedOrGivenUp) {
    const auto& offers = collect<LossWithBuyDialogShow>();
    const auto& choices = collect<LossWithBuyDialogAgreesBuy>();
    const auto& defeats = collect<LossWithBuyDialogHide>();
    // One booster plays on whatever ran out, faded while it is still to be bought.
    using enum rules::LossReason;
    const Texture& icon = stage.images.getTexture("booster_0");
    for (const auto& [owned, reason] : {std::pair{0, MovesEnd}, {1, TimesEnd}, {2, BombExploded}}) {
        player->boosters.setBustersField(ProductId{0}, owned);
        dialogs.lossWithBuy.show({.levelId = LevelId{3}, .reason = reason});
        stage.run(1100);
        const Image* shown = findPicture(*find("continue"), icon);
        ASSERT_NE(shown, nullptr) << owned;
        EXPECT_EQ(shown->alpha(), owned > 0 ? 1 : 0.5);
        tap("continue");
        EXPECT_EQ(choices.back().mode, owned > 0 ? ContinueMode::UseOwned : ContinueMode::Buy);
        // Choosing to continue does not close the offer; `hideForced` does, and without reporting
        // a defeat, as `defeats` staying empty shows.
        EXPECT_TRUE(dialogs.lossWithBuy.takesInput());
        dialogs.lossWithBuy.hideForced();
        settle();
    }
    EXPECT_EQ(choices.size(), 3U);
    EXPECT_TRUE(defeats.empty());
    // The offers above may have left their sound playing, which would spoil the check for silence
    // at 400 ms.
    stage.sounds.soundsStop();

    dialogs.lossWithBuy.show({.levelId = LevelId{5}, .reason = rules::LossReason::BlackBombExploded});
    stage.run(400);
    EXPECT_FALSE(stage.sounds.soundPlaying(assets::SOUND_LEVEL_PRELOSS));
    stage.run(200);
    EXPECT_TRUE(stage.sounds.soundPlaying(assets::SOUND_LEVEL_PRELOSS));
    stage.run(500);
    // After a black bomb there is no product to continue with, which the event tells by the id -1.
    EXPECT_EQ(offers.back().buyID, ProductId{-1});
    tap("next");
    settle();
    ASSERT_EQ(defeats.size(), 1U);
    EXPECT_EQ(defeats[0].result.levelId, LevelId{5});
}

TEST_F(LevelDialogs, OutcomesComeBeforeTheClosing) {
    hear<EndBonusLevelPlayLevel, EndBonusLevelExit, OptionsDialogMusicChangeState, OptionsDialogExit,
         OptionsDialogHide, LevelBreakDialogBreak, ModalDialogHide>();
    dialogs.endBonusLevel.show(rules::LossResult{.levelId = LevelId{-1}});
    settle();
    tap("restart");
    dialogs.options.show({.withoutAnimation = true});
    tap("music");
    tap("exit");
    for (const char* button : {"stay", "leave"}) {
        dialogs.levelBreak.show();
        settle();
        tap(button);
    }
    // Each dialog's own outcome stands before its ModalDialogHide. The music switch closes
    // nothing, and "stay" reports only the closing.
    EXPECT_EQ(heard,
              (Names{"EndBonusLevelPlayLevel", "EndBonusLevelExit", "ModalDialogHide",
                     "OptionsDialogMusicChangeState", "OptionsDialogExit", "OptionsDialogHide",
                     "ModalDialogHide", "ModalDialogHide", "LevelBreakDialogBreak", "ModalDialogHide"}));
}

TEST_F(LevelDialogs, TheTesterReplaysUntilItsSeriesIsOver) {
    int iteration = 1;
    hear<WinDialogPlayLevel, WinDialogHide, LossWithBuyDialogHide, DayTaskWinShowProgress,
         LossDialogPlayLevel, LossDialogHide, StartDialogPlayLevel>();
    const auto answer = [&](auto& dialog, const auto& data) {
        // The dialog is given a function, not a number, so it can ask for the value of `iteration`
        // when it needs it.
        dialog.answerByTester([&] { return iteration; });
        dialog.show(data);
        stage.run(1400);
    };
    const auto answerAll = [&] {
        answer(dialogs.win, threeStars);
        answer(dialogs.lossWithBuy, rules::LossResult{.levelId = LevelId{1}});
        answer(dialogs.dayTaskWin, TaskReward{.showProgress = true});
        answer(dialogs.loss, rules::LossResult{.levelId = LevelId{1}});
        answer(dialogs.start, FIRST_LEVEL);
        // Hands over the names and leaves `heard` empty, so the second round is not compared with
        // the first one's events as well.
        return std::exchange(heard, {});
    };
    EXPECT_EQ(answerAll(), (Names{"WinDialogPlayLevel", "LossWithBuyDialogHide", "DayTaskWinShowProgress",
                                  "LossDialogPlayLevel", "StartDialogPlayLevel"}));
    iteration = 0;
    // At 0 the win and loss dialogs close instead of replaying, and the start dialog is left
    // unanswered, hence four names and a dialog that still takes input. The other two answer as
    // before.
    EXPECT_EQ(answerAll(),
              (Names{"WinDialogHide", "LossWithBuyDialogHide", "DayTaskWinShowProgress", "LossDialogHide"}));
    EXPECT_TRUE(dialogs.start.takesInput());
}

TEST_F(LevelDialogs, HelpGivesTheBackKeyBackEvenWhenClosedEarly) {
    dialogs.help.show(false);
    // Closed before any of the opening has run: nothing of it may turn up later, and the back key
    // must not stay switched off.
    dialogs.help.hide();
    stage.run(3000);
    EXPECT_TRUE(backKey.keysEnabled());
    EXPECT_EQ(assets.alpha(), 0);
    EXPECT_TRUE(dialogs.help.children().empty());

    dialogs.help.show(false);
    stage.run(3000);
    const auto enabled = [&](const char* arrow) { return dynamic_cast<Button&>(*find(arrow)).enabled(); };
    EXPECT_FALSE(enabled("previous"));
    // Fourteen taps lead from the first page to the fifteenth, where "next" goes dead.
    for (int page = 1; page < 15; ++page) {
        EXPECT_TRUE(enabled("next"));
        tap("next");
    }
    settle();
    EXPECT_FALSE(enabled("next"));
    EXPECT_TRUE(backKey.keysEnabled());
}

} // namespace

} // namespace lumora::test
