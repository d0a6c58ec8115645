/*
 * Checks that the picture follows the rules' board, in whole plays of shipped levels and in single
 * swaps of two specials, and tests the geometry of borders, column gaps and platforms by numbers.
 * In a whole play each case picks a level by its predicate, and a bot or a booster then acts turn
 * by turn, with a comparison before each act until a result arrives.
 */
#include "bots/bot.hpp"
#include "level/view/board/border_pieces.hpp"
#include "level/view/board/column_gaps.hpp"
#include "level/view/board/platform_track.hpp"
#include "level/view/drawn_board.hpp"

namespace lumora::test {
namespace {

using rules::Cell;

/// A shipped level that has what the case is named after.
struct Case {
    const char* name;
    bool (*suits)(const LevelData& data, const rules::BoardPlan& plan);

    // The test suite takes its parameter names from this, so the names must differ and hold only
    // letters, digits and underscores.
    friend void PrintTo(const Case& self, std::ostream* out) { *out << self.name; }
};

// The mode is a template argument because `suits` is a plain function pointer, which a lambda that
// captures the mode could not become.
template <GameMode MODE>
bool isOf(const LevelData& data, const rules::BoardPlan& /*plan*/) {
    return data.gameMode == MODE;
}

template <typename Test>
bool anyCell(const rules::BoardPlan& plan, Test test) {
    return std::ranges::any_of(rules::WINDOW_CELLS, [&](Cell cell) { return test(plan.at(cell)); });
}

constexpr Case CASES[] = {
    {"Score", isOf<GameMode::Score>},
    {"Ice", isOf<GameMode::Ice>},
    {"Falling", isOf<GameMode::Falling>},
    {"Cages", isOf<GameMode::Cages>},
    {"Lava", isOf<GameMode::Lava>},
    {"Tags", isOf<GameMode::Tags>},
    {"Colors", isOf<GameMode::Colors>},
    {"Scrolling", isOf<GameMode::Guards>},
    {"Boss", isOf<GameMode::Boss>},
    {"Water", isOf<GameMode::Water>},
    {"Platforms", [](auto&, auto& plan) { return !plan.platforms.empty(); }},
    {"Upward", [](auto&, auto& plan) { return std::ranges::count(plan.fallsUp, true) > 0; }},
    {"Guard", [](auto& data, auto& plan) { return plan.boss && data.gameMode != GameMode::Boss; }},
    {"Bombs", [](auto& data, auto&) { return data.bombsEnabled.has_value(); }},
    {"BlackBombs", [](auto& data, auto&) { return data.blackBombsEnabled.has_value(); }},
    {"Walls", [](auto&, auto& plan) { return anyCell(plan, [](auto& cell) { return cell.wallTop; }); }},
    {"Blockers", [](auto&, auto& plan) { return anyCell(plan, [](auto& cell) { return !!cell.blocker; }); }},
};

class WholePlay : public ::testing::TestWithParam<Case> {
protected:
    /// Skips the first levels, which have no boosters.
    [[nodiscard]] LevelId firstThatSuits() const {
        for (LevelId id = LevelId{15}; id <= LevelId{t.levels.levelsTotal()}; ++id) {
            const LevelData& data = t.levels.levelData(id);
            // A play is built for each candidate just to obtain its plan. If none suits, the throw
            // fails the case, which would otherwise test nothing.
            if (GetParam().suits(data, rules::Play({id, data, t.levels.layout(id)}).board().plan())) {
                return id;
            }
        }
        throw std::runtime_error("no level suits");
    }

    void act(int turn) {
        const auto offers = [this](ProductId booster) {
            return std::ranges::count(t.levels.boosters(), booster) > 0;
        };
        // Turns 3, 7, 11 and so on undo, and turn 5 shuffles, where the level offers it. Otherwise
        // the turn falls through to a swap by the bot.
        if (turn % 4 == 3 && offers(BOOSTER_UNDO) && t.play().moveData().backwardMovesPresent) {
            t.tapBooster(BOOSTER_UNDO);
        } else if (turn == 5 && offers(BOOSTER_SHUFFLE)) {
            t.tapBooster(BOOSTER_SHUFFLE);
        } else {
            t.swap(bot.choose(t.play()).value());
        }
        // An accepted action leaves the level busy. One that did nothing would still take a swap,
        // and could keep the play from reaching its end.
        EXPECT_FALSE(t.level.takesSwap()) << "turn " << turn << " did nothing";
    }

    TestLevel t{{}};
    bots::Bot bot{bots::BotKind::Careful, 1};
};

TEST_P(WholePlay, ThePictureMatchesTheBoardAtEveryRest) {
    constexpr Millis SPRINGS_AND_FADES = 520;
    t.start({.id = firstThatSuits(), .boosters = {BOOSTER_START_CROSS, BOOSTER_START_DIAMOND}});
    for (int turn = 0; t.results.empty(); ++turn) {
        // The comparison reports any picture that is still faint or off its place, so the last
        // motions must run out first.
        t.run(SPRINGS_AND_FADES);
        if (t.level.takesSwap()) {
            ASSERT_TRUE(pictureMatchesBoard(t)) << "turn " << turn;
            act(turn);
        }
        t.rest();
    }
    EXPECT_EQ(t.results.size(), 1U);
    // Checked both ways: a field in this mode must have scrolled by the end, and no other may
    // have.
    EXPECT_EQ(t.play().board().scrollY() > 0, t.play().params().gameMode == GameMode::Guards);
    EXPECT_EQ(t.missing, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Shipped, WholePlay, ::testing::ValuesIn(CASES), ::testing::PrintToStringParamName());

TEST(Picture, EveryPairOfSpecialsLeavesNothingBehind) {
    std::vector<std::string> levels;
    const std::array specials{"|:1", "-:2", "+:3", "*:4", "$", "R:5"};
    for (std::size_t first = 0; first < specials.size(); ++first) {
        // Starting at `first` takes each unordered pair once, equal ones included: 6 + 5 + 4 + 3 +
        // 2 + 1 = 21 levels, whose ids are counted up from the first.
        for (std::size_t second = first; second < specials.size(); ++second) {
            levels.push_back(
                levelText("moveLimit = 9", fmt::format("1 1 2 1 3/S3 {} {} S3 2/2 5 3 4 5/4 3 2 5 1",
                                                       specials[first], specials[second])));
        }
    }
    TestLevel t(levels);
    for (LevelId id = FIRST_LEVEL; id <= LevelId{static_cast<int>(levels.size())}; ++id) {
        t.start({id});
        t.swap({{1, 1}, {2, 1}});
        t.rest();
        t.run(1500);
        // One move of 9 is gone, so the swap was accepted, though the specials need not form a
        // line.
        EXPECT_EQ(t.play().limit().left(), 8) << levels[static_cast<std::size_t>(id - FIRST_LEVEL)];
        EXPECT_TRUE(pictureMatchesBoard(t)) << levels[static_cast<std::size_t>(id - FIRST_LEVEL)];
        EXPECT_TRUE(t.find("EffectLayer").children().empty())
            << levels[static_cast<std::size_t>(id - FIRST_LEVEL)];
        EXPECT_TRUE(t.find("FloatingScores").children().empty())
            << levels[static_cast<std::size_t>(id - FIRST_LEVEL)];
        EXPECT_FALSE(t.sounds.soundPlaying("sfx_flash_shortloop"))
            << levels[static_cast<std::size_t>(id - FIRST_LEVEL)];
    }
    EXPECT_EQ(t.missing, std::vector<std::string>());
}

TEST(Border, ANotchHasTwoInnerCornersAndShortenedStrips) {
    rules::BoardPlan plan;
    for (const Cell cell : {Cell{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}) {
        plan.edit(cell).outlined = true;
    }
    using enum BorderPiece::Kind;
    // The notch is cell 1,1, open only at the bottom. An inner corner takes 64 of a side of 228,
    // so the top strip between two corners is 228 - 2 * 64 = 100 long and each side strip 228 - 64
    // = 164.
    const std::vector<BorderPiece> notch{{INNER_CORNER, {0, 0}, {1, 1}},
                                         {STRIP, {64, 0}, {1, 1}, 0, 100},
                                         {INNER_CORNER, {228, 0}, {-1, 1}},
                                         {STRIP, {228, 64}, {1, 1}, radians(90), 164},
                                         {STRIP, {0, 228}, {1, 1}, radians(270), 164}};
    EXPECT_EQ(borderPiecesAt(plan, {1, 1}), notch);
    EXPECT_EQ(borderPiecesAt(plan, {-1, -1}), (std::vector<BorderPiece>{{OUTER_CORNER, {228, 228}, {1, 1}}}));
    // Pieces are placed from the cells outside the outline, so an outlined cell has none.
    EXPECT_TRUE(borderPiecesAt(plan, {1, 0}).empty());
}

TEST(ColumnGaps, AGemShowsOnlyOnTheSideOfTheGapNearerToItsCentre) {
    // Rows 2 and 5 are gaps, row 0 lies above the frame, and rows 1, 3, 4 and 6 have cells.
    constexpr std::array CELLS{false, true, false, true, true, false, true};
    constexpr RowSpan FRAME{1, 7};
    struct Case {
        double y;
        std::optional<RowSpan> rows;
    };
    // A gem reaches half a row to each side of y, and a span excludes its end. At 1.5 it touches
    // no gap and has no limit. At 2.4 it lies over gap row 2, nearer to the top, and shows in row
    // 1 only; at 2.6 it shows in rows 3 and 4. Exactly in the middle, at 5.5, the upper side wins.
    for (const auto& [y, rows] :
         {Case{1.5, std::nullopt}, Case{3.5, std::nullopt}, Case{4.1, std::nullopt}, Case{0.5, std::nullopt},
          Case{1.7, RowSpan{1, 2}}, Case{2.4, RowSpan{1, 2}}, Case{2.6, RowSpan{3, 5}},
          Case{3.2, RowSpan{3, 5}}, Case{5.5, RowSpan{3, 5}}, Case{5.6, RowSpan{6, 7}}}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(gemRows(CELLS, FRAME, y), rows);
    }
    // Where the column begins below the frame's top, new gems come out of its first cell.
    constexpr std::array LOWER{false, false, false, true, true};
    EXPECT_EQ(gemRows(LOWER, {0, 5}, 2.8), (RowSpan{3, 5}));
    // The gem covers no cell at all here, so its span is empty and it is hidden.
    EXPECT_EQ(gemRows(LOWER, {0, 5}, 0.9), (RowSpan{0, 0}));
}

TEST(PlatformTrack, AJumpLeavesAheadAndComesBackFromBehind) {
    const rules::Platform row{{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}, {{2, 0}, {0, 0}, true}};
    // Halfway between the centres 114 and 342.
    EXPECT_EQ(PlatformTrack(row, 0).poseAt(0.5), (Pose{{228, 114}}));

    const PlatformTrack jump(row, 2);
    // The jump goes from column 2 back to column 0, yet it heads right like the steps before it.
    // At 0.25 it is 57 past its old centre of 570, and at 0.5 it is at 0, half a cell short of the
    // new centre.
    EXPECT_EQ(jump.heading(), rules::RIGHT);
    EXPECT_EQ(jump.poseAt(0.25), (Pose{{570 + 57, 114}, 1 - 0.75 / 4, 1 - 1.0 / 8}));
    EXPECT_EQ(jump.poseAt(0.5), (Pose{{0, 114}, 0.25, 0}));
    EXPECT_EQ(jump.poseAt(1), (Pose{{114, 114}}));
}

} // namespace
} // namespace lumora::test
