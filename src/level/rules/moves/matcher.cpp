/*
 * Turns matches on the board into hits and new specials. `hasMatch` only asks whether there is
 * something to do; `resolve` does it in a fixed order: shapes of seven and five cells, runs down
 * the columns, runs along the rows, items at their exits, and last the combo. Each stage reads the
 * board as the one before has left it, so the order decides which special a group of gems yields.
 * The combo is judged by what the stages leave in the play's shared state, its fading removals and
 * its queue of specials.
 */
#include "level/rules/moves/matcher.hpp"

#include "level/rules/effects/cell_hits.hpp"
#include "level/rules/effects/obstacles.hpp"
#include "level/rules/moves/color_source.hpp"
#include "level/rules/turn/scorekeeper.hpp"
#include "level/rules/turn/win_check.hpp"

namespace lumora::rules {

namespace {

constexpr int SHORT_RUN = 3;
constexpr int LONG_RUN = 4;

// The cells of each shape beside its anchor, in the order in which they are hit.
constexpr Cell T_OF_SEVEN[][6] = {{{2, 0}, {1, 0}, {-2, 0}, {-1, 0}, {0, 2}, {0, 1}},
                                  {{2, 0}, {1, 0}, {-2, 0}, {-1, 0}, {0, -2}, {0, -1}},
                                  {{0, 2}, {0, 1}, {0, -2}, {0, -1}, {2, 0}, {1, 0}},
                                  {{0, 2}, {0, 1}, {0, -2}, {0, -1}, {-2, 0}, {-1, 0}}};
// The anchor is the middle of the five, so that is where the special appears.
constexpr Cell STRAIGHT_FIVE[][4] = {{{2, 0}, {1, 0}, {-2, 0}, {-1, 0}}, {{0, 2}, {0, 1}, {0, -2}, {0, -1}}};
// The anchor is the corner, with two cells along each arm.
constexpr Cell L_OF_FIVE[][4] = {{{0, 2}, {0, 1}, {2, 0}, {1, 0}},
                                 {{0, 2}, {0, 1}, {-2, 0}, {-1, 0}},
                                 {{0, -2}, {0, -1}, {2, 0}, {1, 0}},
                                 {{0, -2}, {0, -1}, {-2, 0}, {-1, 0}}};
// The anchor is where the stem of two cells meets the middle of the bar.
constexpr Cell T_OF_FIVE[][4] = {{{0, 2}, {0, 1}, {-1, 0}, {1, 0}},
                                 {{0, -2}, {0, -1}, {-1, 0}, {1, 0}},
                                 {{0, -1}, {0, 1}, {-1, 0}, {-2, 0}},
                                 {{0, -1}, {0, 1}, {1, 0}, {2, 0}}};

// Type 0 stands for a cell that cannot match. Callers rule it out first, or else a group of such
// cells would fit.
bool fits(const Board& board, Cell anchor, int type, std::span<const Cell> offsets) {
    for (const Cell offset : offsets) {
        if (board.matchType(anchor + offset) != type) {
            return false;
        }
    }
    return true;
}

} // namespace

bool Matcher::hasMatch() const {
    return hasLine() || !Obstacles(play_).itemsAtExits().empty();
}

void Matcher::resolve() {
    play_.turn.slideSteps = 0;
    // Emptied before the first hit, so that whatever `countCombo` finds in the queue was added
    // during this call.
    play_.chain.queue.clear();
    play_.chain.byHammer = false;
    board_.clearDontDeleteMarks();

    if (hasLine()) {
        resolveShapes();
        // A run down a column earns a horizontal line, and one along a row a vertical line.
        for (const Run& run : findRuns(DOWN)) {
            resolveRun(run, SubType::HorizontalLine);
        }
        for (const Run& run : findRuns(RIGHT)) {
            resolveRun(run, SubType::VerticalLine);
        }
    }
    Obstacles(play_).releaseItems();
    countCombo();
}

// Takes each cell as the middle of three, which is enough to find a run of any length.
bool Matcher::hasLine() const {
    constexpr Cell ACROSS[] = {LEFT, RIGHT};
    constexpr Cell ALONG[] = {UP, DOWN};
    for (const Cell cell : WINDOW_CELLS) {
        const int type = board_.matchType(cell);
        if (type != 0 && (fits(board_, cell, type, ACROSS) || fits(board_, cell, type, ALONG))) {
            return true;
        }
    }
    return false;
}

void Matcher::resolveShapes() {
    const auto pass = [this](const auto& variants, SubType special) {
        for (const Cell anchor : WINDOW_CELLS) {
            const int type = board_.matchType(anchor);
            for (const auto& offsets : variants) {
                if (type != 0 && fits(board_, anchor, type, offsets)) {
                    resolveShape(anchor, offsets, special);
                    break;
                }
            }
        }
    };
    // Larger shapes go first because they contain smaller ones: the T of seven has a straight five
    // as its bar, which would otherwise be taken as a diamond.
    pass(T_OF_SEVEN, SubType::Repainter);
    pass(STRAIGHT_FIVE, SubType::Diamond);
    pass(L_OF_FIVE, SubType::Cross);
    pass(T_OF_FIVE, SubType::Dynamite);
}

void Matcher::resolveShape(Cell anchor, std::span<const Cell> offsets, SubType special) {
    // One cell of water makes the whole shape count as water. This is read before any hit, as hits
    // change the board.
    const bool water = board_.at(anchor).water || std::ranges::any_of(offsets, [&](Cell offset) {
                           return board_.at(anchor + offset).water;
                       });
    CellHits hits(play_);
    // Diamonds have no colour to give to a special that needs one.
    if (board_.matchType(anchor) == DIAMOND_TYPE && special != SubType::Diamond) {
        hits.hit(anchor, {.fromCombo = true, .water = water});
    } else {
        hits.makeSpecial(anchor, special, water);
    }
    for (const Cell offset : offsets) {
        hits.hit(anchor + offset, {.fromCombo = true, .water = water});
    }
    countSpecial(anchor, special);
}

// Splits each line into runs that share no cell. `across` is `along` with its coordinates swapped,
// and leads from one line to the next.
std::vector<Matcher::Run> Matcher::findRuns(Cell along) const {
    std::vector<Run> runs;
    const Cell across{along.y, along.x};
    for (Cell lineStart; lineStart.inWindow(); lineStart = lineStart + across) {
        for (Cell first = lineStart; first.inWindow();) {
            const int type = board_.matchType(first);
            int length = 1;
            // The length stops at four, so seven equal cells in a line give a run of four and one
            // of three, while six give a run of four and two cells that count for nothing.
            while (type != 0 && length < LONG_RUN && board_.matchType(first + along * length) == type) {
                ++length;
            }
            if (length >= SHORT_RUN) {
                runs.push_back({first, along, length, type});
            }
            first = first + along * length;
        }
    }
    return runs;
}

void Matcher::resolveRun(const Run& run, SubType special) {
    bool water = false;
    for (int index = 0; index < run.length; ++index) {
        water = water || board_.at(run.cell(index)).water;
    }
    const bool earnsSpecial = run.length == LONG_RUN && run.type != DIAMOND_TYPE;
    // The special appears where the player swapped. Without a known swap it goes to the run's
    // second cell: a run over columns 2 to 5 gets it in column 3.
    const Swap specialCells = play_.turn.lastSwap.value_or(Swap{run.cell(1), run.cell(1)});
    CellHits hits(play_);
    for (int index = 0; index < run.length; ++index) {
        const Cell cell = run.cell(index);
        // The runs were all listed before the first was resolved, so a gem may have gone by now.
        if (!board_.gem(cell)) {
            continue;
        }
        if (earnsSpecial && (cell == specialCells.start || cell == specialCells.end)) {
            hits.makeSpecial(cell, special, water);
            countSpecial(cell, special);
        } else {
            hits.hit(cell, {.fromCombo = true, .water = water});
        }
    }
}

void Matcher::countSpecial(Cell cell, SubType special) {
    ++play_.stats.boosterCreated[static_cast<int>(special)];
    events_.add(event::SpecialCreated{cell, special});
}

void Matcher::countCombo() {
    // Removals that are still fading from earlier count here as well, so the length of the fade
    // affects the combo.
    const bool fading = !play_.timeline.removals.empty();
    if (!fading && play_.chain.queue.empty()) {
        return;
    }
    play_.turn.effectiveMove = true;
    events_.add(event::ComboResolved{++play_.turn.comboCounter});
    // Once the limit is used up and the level is won, each further combo raises the balancer
    // again, up to its cap, which makes another cascade less likely.
    if (play_.limit.reached() && checkWin(play_).success) {
        ColorSource(play_).calmDown();
    }
    if (fading) {
        Scorekeeper(play_).praise();
    }
}

} // namespace lumora::rules
