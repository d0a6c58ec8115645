/*
 * Turns text into level setups, drives a play frame by frame until it rests, and turns the board
 * back into text for comparison. A quiet setup puts spare rows under the drawn board and has no
 * spawners, so a test can spend a move without touching what it looks at. Every action forgets the
 * old events, acts and then collects new ones frame by frame, and seen and count read from that
 * store.
 */
#include "level/rules/test_play.hpp"

#include "levels/level_file.hpp"

#include <fmt/core.h>

#include <iterator>
#include <sstream>

namespace lumora::rules {

// Stands in the namespace of Cell because the test library finds a printer through the namespace
// of its argument.
void PrintTo(Cell cell, std::ostream* out) {
    *out << cell.x << ',' << cell.y;
}

} // namespace lumora::rules

namespace lumora::test {

namespace {

constexpr int QUIET_ROWS = 6;
// Window rows 6 to 8: a wall of filler, then two rows with two groups of four gems each, every
// group one swap short of a match.
constexpr std::string_view SPARE_ROWS = "x x x x x x x x x\n6 6 7 6 x 7 7 6 7\n4 4 5 4 x 5 5 4 5\n";
// The row above is used up before the row below it, so that nothing falls. With no spawners there
// are gems for three spare moves; the fourth group stays, so a legal swap is left.
constexpr Swap SPARE_MOVES[] = {{{3, 7}, {2, 7}}, {{8, 7}, {7, 7}}, {{3, 8}, {2, 8}}};

std::string linesOf(std::string_view text, char separator) {
    std::string lines(text);
    std::ranges::replace(lines, separator, '\n');
    return lines + '\n';
}

/// Fills the rows of every grid up with holes, so that a test need only draw its left part.
std::string padded(const std::string& sections) {
    std::istringstream lines(sections);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream symbols(line);
        auto count = std::distance(std::istream_iterator<std::string>(symbols), {});
        // Headers and settings contain `[` or `=` and stay as they are, and so do empty lines. `X
        // 1 2` has three symbols and gets six holes.
        for (; count > 0 && count < FIELD_SIZE_W && line.find_first_of("[=") == std::string::npos; ++count) {
            line += " .";
        }
        result += line + '\n';
    }
    return result;
}

std::string symbolOf(const Gem& gem) {
    using namespace layout_code;
    const int subType = static_cast<int>(gem.subType);
    if (gem.isPlain()) {
        return std::to_string(gem.type);
    }
    // Has to come before the question about colour, since chained and caged gems have a colour too
    // and would lose their layer count.
    if (gem.isChained() || gem.isCaged()) {
        const int first = static_cast<int>(gem.isCaged() ? SubType::Cage1 : SubType::Chain1);
        return fmt::format("{}{}:{}", gem.isCaged() ? 'C' : 'H', subType - first + 1, gem.type);
    }
    if (gem.hasColor()) {
        // The mark is found by the number of the subtype, so this string must keep the order of
        // SubType.
        return fmt::format("{}:{}", " |-+*$R@?!tm"[subType], gem.type);
    }
    for (const auto& [first, letter] :
         {std::pair{BOX, 'B'}, {SHIELD, 'S'}, {TOTEM, 'T'}, {FALLING_ITEM, 'F'}}) {
        if (isOf(gem.type, first)) {
            // The kinds of a family have consecutive numbers, so BOX + 1 becomes B2.
            return fmt::format("{}{}", letter, gem.type - first + 1);
        }
    }
    switch (gem.type) {
    case DIAMOND_TYPE: return "$";
    case BLACK_BOMB_TYPE: return "!!";
    case DUMMY: return "D";
    case FILLER: return "x";
    case LAVA_A: return "LA";
    case LAVA_B: return "LB";
    case LAVA_UPGRADED: return "LU";
    // Any type without a letter of its own is drawn like a stone.
    default: return "#";
    }
}

std::string draw(int rowCount, const std::function<std::string(Cell)>& symbolAt) {
    std::string picture;
    for (int y = 0; y < rowCount; ++y) {
        std::string row;
        for (int x = 0; x < FIELD_SIZE_W; ++x) {
            row += symbolAt({x, y}) + ' ';
        }
        // Holes at the end of a row are cut off, but one is kept so that an empty row still shows
        // as `.` between others. The last line then drops such rows from the end of the picture.
        picture += row.substr(0, std::max<std::size_t>(1, row.find_last_not_of(". ") + 1)) + " / ";
    }
    return picture.substr(0, picture.find_last_not_of("./ ") + 1);
}

std::string symbolOf(const Square& square) {
    if (square.gem) {
        return symbolOf(*square.gem);
    }
    return square.playable() ? "_" : square.underBoss() ? "X" : ".";
}

} // namespace

PlaySetup setupOf(std::string_view record, std::string_view board) {
    std::string text = linesOf(record, ';');
    // Adds a default only where the record does not have the word. `Limit` is found in both
    // moveLimit and timeLimit, so a timed level gets no move limit as well.
    for (const auto& [field, line] : {std::pair{"Limit", "moveLimit = 20\n"},
                                      {"score", "score = [100000, 200000, 300000]\n"},
                                      {"colors ", "colors = 7\n"}}) {
        text += record.find(field) == std::string_view::npos ? line : "";
    }
    // Slashes become line ends before parsing, so the board text may carry more sections and
    // settings, such as `[floor]` or `spawners = 5`.
    LevelDefinition level = parseLevel(text + "[board]\n" + padded(linesOf(board, '/')));
    return {.levelId = LevelId{1}, .levelData = std::move(level.data), .layout = std::move(level.layout)};
}

PlaySetup quietSetupOf(std::string_view record, std::string_view board, std::string_view more) {
    std::string rows = linesOf(board, '/');
    // Fills the board up to six rows, so that the spare rows land where SPARE_MOVES expects them.
    // Extra sections belong in `more`, because their lines would be counted as rows here.
    for (auto count = std::ranges::count(rows, '\n'); count < QUIET_ROWS; ++count) {
        rows += ".\n";
    }
    return setupOf(record, fmt::format("{}{}spawners = none\n{}", rows, SPARE_ROWS, more));
}

std::string pictureOf(const Board& board, int rowCount) {
    return draw(rowCount, [&](Cell cell) { return symbolOf(board.at(cell)); });
}

// Matches already in the drawn board are played out here, before the test makes its first move.
TestPlay::TestPlay(const PlaySetup& setup) : Play(setup) {
    start();
    rest();
}

void TestPlay::move(Cell start, Cell end) {
    events_.clear();
    EXPECT_TRUE(swap({start, end})) << pictureOf(board());
    rest();
}

void TestPlay::spareMove() {
    const Swap spare = SPARE_MOVES[spareMovesMade_++ % std::size(SPARE_MOVES)];
    move(spare.start, spare.end);
}

void TestPlay::use(Booster booster, std::optional<Cell> target) {
    events_.clear();
    EXPECT_TRUE(useBooster(booster, target));
    rest();
}

void TestPlay::goOn() {
    events_.clear();
    EXPECT_TRUE(continueAfterLoss());
    rest();
}

void TestPlay::rest() {
    EXPECT_TRUE(runUntilRest()) << "stuck";
    collect();
}

// Shows what a swap hits before anything falls: `o` is a plain gem, `x` an emptied cell, and the
// rest keep their symbols.
std::string TestPlay::strike(Cell start, Cell end) {
    events_.clear();
    EXPECT_TRUE(swap({start, end})) << pictureOf(board());
    // The frame in which the hits land also moves the gems, so the board is told from the events.
    Board struck = board();
    runUntil([this] {
        return !timeline().falls.empty() || !timeline().slides.empty() || isPlayersTurn() ||
               outcome() != Outcome::Open;
    });
    for (const event::GemChanged& changed : seen<event::GemChanged>()) {
        struck.edit(changed.cell).gem = changed.gem;
    }
    // Removals come last, so a gem that was first changed and then removed ends up gone.
    for (const event::GemRemoved& removed : seen<event::GemRemoved>()) {
        struck.edit(removed.cell).gem.reset();
    }
    return draw(QUIET_ROWS, [&](Cell cell) -> std::string {
        const Square& square = struck.at(cell);
        if (square.playable() && (!square.gem || square.gem->isPlain())) {
            return square.gem ? "o" : "x";
        }
        return symbolOf(square);
    });
}

void TestPlay::frame() {
    tick(now() + FRAME, FRAME);
    collect();
}

// Returns the time that passed on the play's own clock, in whole frames, so it can be late by up
// to one frame. Events are collected before the first question, and a condition that already holds
// gives 0. When patience runs out the test fails instead of hanging.
double TestPlay::runUntil(const std::function<bool()>& done) {
    constexpr double PATIENCE = 600000;
    const double begin = now();
    for (collect(); !done() && now() - begin < PATIENCE;) {
        frame();
    }
    EXPECT_TRUE(done());
    return now() - begin;
}

std::string TestPlay::picture() const {
    // Leaves out the spare rows, so spare moves do not show in the expected pictures.
    return pictureOf(board(), QUIET_ROWS);
}

std::vector<std::string> TestPlay::warnings() const {
    std::vector<std::string> texts;
    for (const event::Warning& warning : seen<event::Warning>()) {
        texts.push_back(warning.text);
    }
    return texts;
}

void TestPlay::collect() {
    // Adds to what is there; only the actions above clear the store.
    std::ranges::move(takeEvents(), std::back_inserter(events_));
}

} // namespace lumora::test
