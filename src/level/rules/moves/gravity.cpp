/*
 * Moves gems on the board at once and records each move as a motion in the timeline for the view
 * to draw. `compact` drops gems straight down their columns; `slide` then makes one step at a
 * time, so it has to be called again until it returns false. Both let the spawner refill after the
 * gems have moved. "Down" is each column's own gravity, which may point either way.
 */
#include "level/rules/moves/gravity.hpp"

#include "level/rules/moves/spawner.hpp"

namespace lumora::rules {

void Gravity::compact() {
    for (int x = 0; x < FIELD_SIZE_W; ++x) {
        compactColumn(x);
    }
    Spawner(play_).refill();
}

bool Gravity::slide() {
    // Each sweep flips the direction, so the second call tries the other side, and only when the
    // first has moved nothing.
    return sweep() || sweep();
}

// Walks from the bottom against gravity, with `landing` as the place where the next falling gem
// comes to rest. With the default timings, the second gem to fall in a column, by three cells,
// waits 90 + 30 = 120 ms and falls for 192 + 3 * 64 = 384 ms.
void Gravity::compactColumn(int x) {
    const Column& column = board_.column(x);
    const Timings& timings = play_.timings;
    const Cell above{0, -column.gravity};
    Cell landing{x, column.bottomY()};
    int fallen = 0;

    for (Cell cell = landing; cell.inWindow(); cell = cell + above) {
        if (!board_.at(cell).gem) {
            continue;
        }
        if (!canFall(cell)) {
            // A gem that cannot fall blocks the column, so those above it land on top of it and
            // not in gaps below.
            landing = cell;
        } else if (cell != landing) {
            const Span span(timings.fallDelay + timings.fallStagger * fallen++,
                            timings.leastFall + timings.perCell * stepsBetween(cell, landing));
            play_.timeline.falls.push_back(move(cell, landing, span));
        }
        do {
            landing = landing + above;
        } while (landing.inWindow() && !board_.at(landing).playable());
    }
}

bool Gravity::sweep() {
    // The direction alternates, so that neither side of an obstacle is always the one to be drained.
    const int step = std::exchange(play_.slideDirection, !play_.slideDirection) ? 1 : -1;
    std::vector<Motion>& slides = play_.timeline.slides;
    // A gem that slides in the direction of the sweep lands in a column still to be visited;
    // without this check it could move twice in one step.
    const auto hasSlid = [&](Cell cell) {
        return std::ranges::find(slides, cell, &Motion::to) != slides.end();
    };

    for (int x = step > 0 ? 0 : FIELD_SIZE_W - 1; x >= 0 && x < FIELD_SIZE_W; x += step) {
        const Column& column = board_.column(x);
        // Starts one cell above the bottom and goes up, so a gem can drop into the cell that the
        // gem below it has just left.
        for (Cell cell{x, column.bottomY() - column.gravity}; cell.inWindow(); cell.y -= column.gravity) {
            if (!canFall(cell)) {
                continue;
            }
            if (const std::optional<Cell> target = slideTarget(cell, step); target && !hasSlid(cell)) {
                slides.push_back(move(cell, *target, Span(0, slideTime())));
            }
        }
    }
    // This tells whether the sweep moved anything only if `slides` was empty before it; motions
    // left over from an earlier step would count too.
    if (slides.empty()) {
        return false;
    }
    ++play_.turn.slideSteps;
    Spawner(play_).refill(slideTime());
    return true;
}

std::optional<Cell> Gravity::slideTarget(Cell cell, int sweepStep) const {
    const int gravity = board_.column(cell.x).gravity;
    std::optional<Cell> straight;
    // Looks through holes and empty cells as far as the next gem, and keeps the farthest playable
    // cell. Straight falls go before diagonal ones.
    for (Cell below{cell.x, cell.y + gravity}; below.inWindow() && !board_.at(below).gem;
         below.y += gravity) {
        if (board_.at(below).playable()) {
            straight = below;
        }
    }
    if (straight) {
        return straight;
    }
    for (const int side : {-sweepStep, sweepStep}) {
        const Cell diagonal = cell + Cell{side, gravity};
        if (isVacant(diagonal) && board_.column(diagonal.x).gravity == gravity) {
            return diagonal;
        }
    }
    return std::nullopt;
}

bool Gravity::canFall(Cell cell) const {
    const Gem* gem = board_.freeGem(cell);
    return gem && gem->canFall();
}

bool Gravity::isVacant(Cell cell) const {
    return board_.at(cell).playable() && !board_.at(cell).gem;
}

// By default step 0 takes 163.2 ms and step 1 takes 138.2; step 5 would take 38.2 and is held at
// 50.
double Gravity::slideTime() const {
    const Timings& timings = play_.timings;
    return std::max(timings.leastSlide, timings.firstSlide - timings.slideSpeedUp * play_.turn.slideSteps);
}

// `from` must hold a gem, since its id is read at `to` after the exchange.
Motion Gravity::move(Cell from, Cell to, Span span) {
    board_.exchange(from, to);
    return {board_.gem(to)->id, from, to, span};
}

} // namespace lumora::rules
