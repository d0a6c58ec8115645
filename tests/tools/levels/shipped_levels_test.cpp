/*
 * Checks the levels in data/levels as a set, then has the careful bot play each of them until it
 * wins, starting from a stored seed. Further tests compare the bots with each other, make sure
 * that the careful one cannot look ahead, and pin down the printed form of a level.
 */
#include "check/level_check.hpp"
#include "level_text.hpp"
#include "measurement.hpp"
#include "platform/files.hpp"
#include "support/paths.hpp"

#include <gmock/gmock.h>

#include <sstream>

namespace lumora::level_tool {
namespace {

using bots::BotKind;

LevelSet shippedLevels() {
    return LevelSet::load(test::sourceDir() / "data/levels");
}

/// A seed with which the careful bot last won each level. They only save time: once the rules or a level
/// change, the search goes on from there.
std::map<LevelId, std::uint32_t> winningSeeds() {
    std::istringstream lines(readFile(test::sourceDir() / "tests/tools/levels/winning_seeds.txt").value());
    std::map<LevelId, std::uint32_t> seeds;
    int id = 0;
    // The left operand of >> is evaluated first, so `id` is already read when it serves as the
    // key. At the end of the text neither read changes its target, and the last entry stays as it
    // was.
    while (lines >> id >> seeds[LevelId{id}]) {
    }
    return seeds;
}

TEST(ShippedLevels, PassTheCheck) {
    EXPECT_THAT(checkSet(shippedLevels()), testing::IsEmpty());
}

/// The levels are dealt out to several tests, which can run side by side.
class ShippedLevelsShare : public testing::TestWithParam<int> {
public:
    static constexpr int SHARES = 8;
};

TEST_P(ShippedLevelsShare, AreWonByTheBotWithoutBoosters) {
    constexpr std::uint32_t TRIES = 100;
    const LevelSet levels = shippedLevels();
    auto seeds = winningSeeds();
    for (const LevelId id : levels.ids()) {
        // Ids can be negative, and in C++ so is their remainder: -3 % 8 is -3, which no share
        // would claim. With the absolute value it falls to share 3.
        if (std::abs(id.value()) % SHARES != GetParam()) {
            continue;
        }
        const LevelDefinition level = levels.definition(id);
        bool won = false;
        // A level without a stored seed gets 0 from operator[], so its seeds run from 0 to 99. The
        // first win ends the search.
        for (std::uint32_t seed = seeds[id]; seed < seeds[id] + TRIES && !won; ++seed) {
            const bots::PlayOutcome outcome = bots::playLevel(id, level, BotKind::Careful, seed);
            // Counts for each game played, so one stuck game fails the test even if a later seed
            // wins.
            EXPECT_FALSE(outcome.stuck) << "level " << id << ", seed " << seed;
            // For a level outside the main ones winning is not enough: the score must also reach
            // the last threshold.
            won = outcome.won && (isMainLevel(id) || outcome.score >= level.data.score.back());
        }
        EXPECT_TRUE(won) << "level " << id;
    }
}

// Range leaves out its end, so the parameters are 0 to 7, exactly the remainders of a division by
// SHARES.
INSTANTIATE_TEST_SUITE_P(All, ShippedLevelsShare, testing::Range(0, ShippedLevelsShare::SHARES));

TEST(Bots, TheCarefulOneBeatsTheRandomOneHoweverManyJobsPlay) {
    const LevelDefinition level = shippedLevels().definition(LevelId{9});
    const Measurement careful = measure(LevelId{9}, level, {.runs = 8, .jobs = 1});
    // The same 8 runs spread over 3 jobs. The equalities below demand that the way the work is
    // split does not show in the results.
    const Measurement shared = measure(LevelId{9}, level, {.runs = 8, .jobs = 3});
    const Measurement random = measure(LevelId{9}, level, {.runs = 8, .bot = BotKind::Random});

    EXPECT_EQ(careful.moves, shared.moves);
    EXPECT_EQ(careful.medianScore, shared.medianScore);
    EXPECT_EQ(careful.longestSettle, shared.longestSettle);
    EXPECT_EQ(careful.settle99, shared.settle99);
    // A move takes at least the swap, a fade and a fall.
    EXPECT_GT(careful.settle99, 500);
    EXPECT_LE(careful.settle99, careful.longestSettle);
    EXPECT_GT(careful.longestFinale, 0);
    // Fewer moves means better play here, so the careful bot must need fewer than the random one.
    EXPECT_LT(careful.moves, random.moves);
}

TEST(Bots, TheCarefulOneDoesNotSeeTheRefills) {
    rules::Play play(bots::firstTry(LevelId{45}, shippedLevels().definition(LevelId{45}), 1));
    play.start();
    play.runUntilRest();
    // Each choice is made by a new bot with the same seed 7, so its own chance is the same every
    // time and only the reseeded refills could change its mind.
    const auto choice = bots::Bot(BotKind::Careful, 7).choose(play);
    for (std::uint32_t refills = 1; refills <= 10; ++refills) {
        play.reseed(bots::scatterSeed(refills));
        EXPECT_EQ(bots::Bot(BotKind::Careful, 7).choose(play), choice);
    }
}

TEST(LevelText, PrintsTheRecordAndDrawsTheLayout) {
    const auto level = parseLevel("score = [1, 2, 3]\ncolors = 4.5\nuseBlockersA = true\n"
                                  "[board]\no B2\n. 3\n[floor]\n2 .");

    // gameMode and episode appear as 0 although the text does not set them, while fields such as
    // the move limit, which it does not set either, are left out.
    EXPECT_EQ(recordAsJson(LevelId{-3}, level.data),
              R"({"id":-3,"gameMode":0,"score":[1,2,3],"colors":4.5,"episode":0,"useBlockersA":true})");
    // Each grid is filled up with dots to nine columns, but only the two rows in use are drawn.
    EXPECT_EQ(drawLayout(level.layout), "board                         floor\n"
                                        "o  B2 .  .  .  .  .  .  .     2  .  .  .  .  .  .  .  .\n"
                                        ".  3  .  .  .  .  .  .  .     .  .  .  .  .  .  .  .  .\n");
}

} // namespace
} // namespace lumora::level_tool
