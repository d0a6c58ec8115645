/*
 * Plays whole levels at random, shipped ones and jumbled ones, and checks that each comes to rest,
 * keeps its board consistent and ends properly. Monkey runs a loop: wait for rest, compare the
 * events with the play's own state, check the board, then act. The choices of a play, including
 * its extra help and boosters, are drawn from one seeded generator, so the seed in a failure
 * message is enough to repeat it. Another test replays moves after an undo and expects the same
 * result.
 */
#include "level/rules/test_play.hpp"
#include "levels/level_set.hpp"
#include "platform/cosmetic_random.hpp"
#include "support/paths.hpp"

#include <cstdlib>
#include <map>
#include <set>

namespace lumora::test {
namespace {

/// A long run is asked for with LUMORA_SOAK_PLAYS, and another set of plays with LUMORA_SOAK_SEED.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Plays at random with everything that a player has, and checks the board at every turn.
class Monkey {
public:
    Monkey(PlaySetup setup, int seed) : random_(seed), play_(equip(std::move(setup))) {}

    // Each pass settles the board before it looks at it. An ASSERT that fails inside act or
    // followEvents leaves only that method, so the loop condition also asks HasFailure to stop the
    // play.
    void playOut() {
        constexpr int MOST_ACTIONS = 400;
        play_.start();
        for (int action = 0; action < MOST_ACTIONS && !testing::Test::HasFailure(); ++action) {
            ASSERT_TRUE(play_.runUntilRest()) << "stuck at " << pictureOf(play_.board());
            followEvents();
            if (play_.outcome() == Outcome::Open) {
                checkBoard();
                // A lost play is continued about half of the time, if the play allows it.
                // Otherwise it ends here, and touch must be off by then.
                act();
            } else if (play_.isPlayersTurn() || random_.below(2) == 0 || !play_.continueAfterLoss()) {
                EXPECT_FALSE(play_.isPlayersTurn());
                return;
            }
        }
    }

    [[nodiscard]] Outcome outcome() const { return play_.outcome(); }

private:
    // Works on its own copy of the setup. The order of the draws matters: a draw added or moved
    // here changes all later choices, and a known seed no longer gives the same play.
    PlaySetup equip(PlaySetup setup) {
        // The added 1 keeps the seed from being 0.
        setup.seed = 1 + random_.below(PlaySetup::MAX_DRAWN_SEED);
        setup.record.lossesWithoutWin = random_.below(12);
        // Braces evaluate their values from left to right, so these two draws have a fixed order.
        setup.help = {random_.below(3), random_.between(0.5, 1.5)};
        setup.bonus.movesPerBonus = random_.below(2);
        // Adds none to three boosters, and the same one may come more than once.
        for (int count = random_.below(4); count > 0; --count) {
            setup.startBoosters.push_back(static_cast<Booster>(random_.below(BOOSTER_COUNT)));
        }
        return setup;
    }

    Cell anyCell() { return WINDOW_CELLS[random_.below(WINDOW_CELLS.size())]; }

    void act() {
        // Thinking takes time, or a time level would last for hundreds of moves.
        constexpr double THINKING = 1500;
        play_.tick(play_.now() + THINKING, THINKING);
        // The time limit may have run out during the tick, and then there is no turn to use.
        if (!play_.isPlayersTurn()) {
            return;
        }
        // Of 100 turns about 5 go to an undo, 15 to a booster, 5 to a swap at any place and 75 to
        // a legal swap. The first three may be refused, so their results are not checked; a legal
        // swap has to be accepted.
        const int choice = random_.below(100);
        if (choice < 5) {
            play_.useBooster(Booster::Undo);
        } else if (choice < 20) {
            const auto booster = static_cast<Booster>(random_.below(BOOSTER_COUNT));
            play_.useBooster(booster, anyCell());
        } else if (choice < 25) {
            const Cell cell = anyCell();
            // Even choices (20, 22, 24) swap to the right and odd ones (21, 23) upwards. The
            // second cell may lie outside the window, and the play must cope with that.
            play_.swap({cell, cell + (choice % 2 == 0 ? RIGHT : UP)});
        } else {
            const std::vector<Swap> swaps = play_.legalSwaps();
            // When it is the player's turn there must be a move to make, so an empty list is a
            // failure.
            ASSERT_FALSE(swaps.empty()) << pictureOf(play_.board());
            ASSERT_TRUE(play_.swap(swaps[random_.below(static_cast<int>(swaps.size()))]));
        }
    }

    /// The view knows the score and the state of touch only from the events.
    void followEvents() {
        for (const Event& event : play_.takeEvents()) {
            if (const auto* added = std::get_if<event::ScoreAdded>(&event)) {
                shownScore_ += added->points;
            } else if (const auto* set = std::get_if<event::ScoreSet>(&event)) {
                shownScore_ = set->score;
            } else if (const auto* touch = std::get_if<event::TouchChanged>(&event)) {
                shownTouch_ = touch->enabled;
            }
        }
        EXPECT_EQ(shownScore_, play_.score());
        EXPECT_EQ(shownTouch_, play_.isPlayersTurn());
    }

    // Holds for a board at rest on the player's turn: nothing is still moving, and the hint is a
    // real move. A missing hint fails too, since value() then throws.
    void checkBoard() {
        const Timeline& timeline = play_.timeline();
        EXPECT_TRUE(timeline.falls.empty() && timeline.slides.empty() && timeline.shuffles.empty() &&
                    timeline.swaps.empty() && !timeline.scroll && !timeline.platformStep && !timeline.undo);
        EXPECT_TRUE(play_.isMove(play_.hint().value()));

        std::set<GemId> ids;
        int lava = 0;
        for (const Cell cell : WINDOW_CELLS) {
            if (const Gem* gem = play_.board().gem(cell)) {
                // A gem may lie only in a playable cell, and insert reports false when an id is
                // already on the board.
                EXPECT_TRUE(play_.board().at(cell).playable() && ids.insert(gem->id).second);
                EXPECT_EQ(gem->type == DIAMOND_TYPE, gem->subType == SubType::Diamond);
                lava += gem->isLava() ? 1 : 0;
            }
        }
        if (play_.goal().mode == GameMode::Lava) {
            // The goal keeps its own count of lava, which must agree with a fresh count of the
            // board.
            EXPECT_EQ(play_.goal().missing(), lava);
        }
    }

    // Declared before play_ because members are built in this order, and equip draws from random_
    // while play_ is being built.
    CosmeticRandom random_;
    Play play_;
    double shownScore_ = 0;
    bool shownTouch_ = false;
};

/// A level that no designer would draw: anything may stand on anything.
PlaySetup jumble(GameMode mode, int seed) {
    using namespace layout_code;
    constexpr int OBJECTS[] = {FALLING_ITEM, DUMMY,         BOX + 1,   TOTEM,      LAVA_A, LAVA_B,
                               SHIELD,       FILLER,        STONE,     STONE_FREE, CROSS,  DYNAMITE,
                               DIAMOND,      VERTICAL_LINE, REPAINTER, CAGE + 1,   CHAIN,  TAG,
                               BOMB,         BLACK_BOMB,    EMPTY,     TIME_GEM,   0};
    constexpr int FITTINGS[] = {ICE + 1, WATER, BLOCKER_A, BLOCKER_B + 1, WALL_TOP, WALL_LEFT};
    CosmeticRandom random(seed);
    PlaySetup setup =
        setupOf("colors = [4, 6]; score = [9000, 20000, 30000]; bombsEnabled = 1; bombsStartTime = 9;"
                "blackBombsEnabled = 1; tagsDropRatio = 0.1; tagsCount = 9; dummyDropRatio = 0.02;"
                "shieldsDropRatio = 0.02; bombsDropRatio = 0.01; fallingCount = [2, 1]; bossLife = 30;"
                "colorTypesCount = [0, 30, 0, 0, 0, 0, 0, 0]; guardAttackMoves = 3;"
                "guardAttackTypes = [0, 3, 6, 9, 11, 15, 16]; guardCounterAttack = 1",
                "o");
    // The mode is set after parsing, so one record with settings for many modes serves them all.
    setup.levelData.gameMode = mode;
    // One level in four is played against the clock instead of a number of moves.
    if (random.below(4) == 0) {
        setup.levelData.moveLimit.reset();
        setup.levelData.timeLimit = 40;
    }

    std::vector<LayoutElement>& elements = setup.layout.elements;
    // Guard levels scroll, so their whole height is filled and not just the window.
    const int height = mode == GameMode::Guards ? FIELD_SIZE_HMAX : FIELD_SIZE_H;
    for (int index = 0; index < FIELD_SIZE_W * height; ++index) {
        const Cell cell{index % FIELD_SIZE_W, index / FIELD_SIZE_W};
        // A quarter of the cells get a fitting, and each cell gets an object as well: a plain gem
        // three times out of four, otherwise one drawn from OBJECTS.
        if (random.below(4) == 0) {
            elements.push_back({FITTINGS[random.below(std::size(FITTINGS))], cell.x, cell.y});
        }
        elements.push_back(
            {random.below(4) == 0 ? OBJECTS[random.below(std::size(OBJECTS))] : GEM, cell.x, cell.y});
    }
    for (int x = 0; x < FIELD_SIZE_W; ++x) {
        elements.push_back({random.below(8) == 0 ? 0 : SPAWNER, x});
        elements.push_back({random.below(8) == 0 ? GRAVITY_UP : 0, x});
        // Platform pieces all lie in row 2, start in columns 0 to 3 and end in columns 0 to 4, so
        // they may overlap, run backwards or have no length.
        elements.push_back({.code = PLATFORM + std::min(x, 1),
                            .column = x % 4,
                            .row = 2,
                            .endColumn = random.below(5),
                            .endRow = 2});
    }
    // A boss level needs its boss, a lava level gets none, and the other modes get one half of the
    // time.
    if (mode == GameMode::Boss || (mode != GameMode::Lava && random.below(2) == 0)) {
        elements.push_back({.code = BOSS, .column = random.below(9), .row = 4, .width = 2, .height = 2});
    }
    return setup;
}

// Groups the levels by mode, in the order in which the set lists them, so back() gives the last
// level of a mode.
std::map<GameMode, std::vector<PlaySetup>> shippedLevels() {
    const LevelSet levels = LevelSet::load((sourceDir() / "data" / "levels").string());
    std::map<GameMode, std::vector<PlaySetup>> byMode;
    for (const LevelId id : levels.ids()) {
        LevelDefinition level = levels.definition(id);
        byMode[level.data.gameMode].push_back({id, std::move(level.data), std::move(level.layout)});
    }
    return byMode;
}

// Takes the play by value, so the caller's copy is not played. Each turn makes a move, undoes it
// and makes it again. The second try must give the same gems, which holds only if an undo also
// brings back the state of the random numbers.
void expectUndoRepeats(TestPlay play) {
    const auto stateOf = [](const Play& of) {
        return std::tuple(pictureOf(of.board()), of.score(), of.goal().counter, of.goal().counterFull);
    };
    for (int turn = 0; turn < 6; ++turn) {
        const auto before = stateOf(play);
        const Swap swap = play.legalSwaps().back();
        play.move(swap.start, swap.end);
        // The move ended the level, so there is no turn left in which to undo it.
        if (!play.isPlayersTurn()) {
            return;
        }
        const auto after = stateOf(play);
        play.use(Booster::Undo);
        ASSERT_EQ(stateOf(play), before);
        play.move(swap.start, swap.end);
        ASSERT_EQ(stateOf(play), after);
    }
}

TEST(Undo, InEveryModeTheSameMoveBringsTheSameGems) {
    // The map's entries are copied here, so the setup can be changed freely.
    for (auto [mode, setups] : shippedLevels()) {
        PlaySetup& setup = setups.back();
        SCOPED_TRACE(testing::Message() << "level " << setup.levelId);
        // An undo does not bring these back: it works the curves out anew, and leaves drops switched off.
        setup.levelData.colors = setup.levelData.balancerRatio = std::nullopt;
        setup.levelData.timesDropRatio.reset();
        if (mode != GameMode::Guards) {
            expectUndoRepeats(TestPlay(setup));
        }
    }
}

TEST(Soak, NoPlayOfAShippedLevelGetsStuck) {
    const auto byMode = shippedLevels();
    ASSERT_EQ(byMode.size(), 10U);

    // The plays are shared among the ten modes asserted above: 40 gives 4 for each, and fewer than
    // 10 gives none.
    const int playsPerMode = fromEnvironment("LUMORA_SOAK_PLAYS", 40) / 10;
    int seed = fromEnvironment("LUMORA_SOAK_SEED", 1);
    for (const auto& [mode, setups] : byMode) {
        int wins = 0;
        // The seed runs on from mode to mode, so the first mode gets seeds 1 to 4 and the next 5
        // to 8, and no two plays share one.
        for (int play = 0; play < playsPerMode && !HasFailure(); ++play, ++seed) {
            const PlaySetup& setup = setups[seed % setups.size()];
            SCOPED_TRACE(testing::Message() << "level " << setup.levelId << ", seed " << seed);
            Monkey monkey(setup, seed);
            monkey.playOut();
            wins += monkey.outcome() == Outcome::Won ? 1 : 0;
        }
        // Wins are only noted in the test report. Random play may well lose, so no number of them
        // is expected.
        RecordProperty("winsInMode" + std::to_string(static_cast<int>(mode)), wins);
    }
}

TEST(Soak, NorDoesAnyPlayOfAJumbledOne) {
    constexpr int MODES[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
    const int first = fromEnvironment("LUMORA_SOAK_SEED", 1);
    for (int seed = first; seed < first + fromEnvironment("LUMORA_SOAK_PLAYS", 40) && !HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Seeds step through the modes in turn, seed 1 taking mode 1 and seed 8 taking mode 9. The
        // same seed builds the level and drives the play.
        Monkey(jumble(static_cast<GameMode>(MODES[seed % std::size(MODES)]), seed), seed).playOut();
    }
}

} // namespace
} // namespace lumora::test
