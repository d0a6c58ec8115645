/*
 * Counts timed bombs down, finds the bombs that are due, and stages their explosion. countDown()
 * and extend() share adjust(), one taking a move and the other adding some. Two flags can hold a
 * count back: hazards.bombsUpdate for all bombs, and updateCounter for a single one. explode()
 * only adds effects and sets the pending end time and reason.
 */
#include "level/rules/hazards/bombs.hpp"

#include "level/rules/model/draws.hpp"

namespace lumora::rules {

std::optional<LossReason> Bombs::countDown() {
    bool spent = false;
    // After extend() the flag is false, so this countdown is skipped and the flag set again for
    // the next.
    if (play_.params.bombsEnabled && std::exchange(play_.hazards.bombsUpdate, true)) {
        adjust(-1, std::numeric_limits<int>::max());
        spent = !spentBombs().empty();
    }
    // Checked even when the countdown is skipped, and its reason goes before that of a spent timed
    // bomb.
    if (blackBombAtExit()) {
        return LossReason::BlackBombExploded;
    }
    return spent ? std::optional(LossReason::BombExploded) : std::nullopt;
}

bool Bombs::blackBombAtExit() {
    if (!play_.params.blackBombsEnabled) {
        return false;
    }
    const std::vector<Cell> cells = blackBombsAtExits();
    for (const Cell cell : cells) {
        board_.gem(cell)->active = true;
    }
    return !cells.empty();
}

void Bombs::extend() {
    play_.hazards.bombsUpdate = false;
    adjust(play_.bonus.bombMovesPerUserBonus, URGENT_BELOW);
}

void Bombs::explode(LossReason reason) {
    constexpr std::size_t MOST_SHOWN = 3;
    std::vector<Cell> cells = blackBombsAtExits();
    for (const Cell cell : shuffled(play_.random, spentBombs())) {
        cells.push_back(cell);
    }
    // Black bombs come first, then spent ones in random order. Of five cells, the first gets the
    // large explosion, two get small ones and two none.
    for (std::size_t index = 0; index < std::min(cells.size(), MOST_SHOWN); ++index) {
        events_.add(event::EffectStarted{
            index == 0 ? event::Effect::BombExplosion : event::Effect::SmallBombExplosion, cells[index]});
    }
    play_.pending.explosionEndTime = play_.now + play_.timings.bombExplosion;
    play_.pending.explosionReason = reason;
}

void Bombs::adjust(int moves, int below) {
    for (const Cell cell : board_.freeCells([](const Gem& gem) { return gem.subType == SubType::Bomb; })) {
        Gem& bomb = *board_.gem(cell);
        // The exchange comes first, so a new bomb is passed over once and counts from the next
        // call. With URGENT_BELOW, a counter of 4 gains moves and one of 5 does not.
        if (std::exchange(bomb.updateCounter, true) && bomb.counter < below) {
            // Adding in double avoids integer overflow, and the count stops at 0.
            bomb.counter = std::max(0, toInt(static_cast<double>(bomb.counter) + moves));
            events_.add(event::GemChanged{cell, bomb});
        }
    }
}

std::vector<Cell> Bombs::blackBombsAtExits() const {
    std::vector<Cell> cells = board_.exitCells();
    std::erase_if(cells, [this](Cell cell) {
        const Gem* gem = board_.freeGem(cell);
        return !gem || gem->subType != SubType::BlackBomb;
    });
    return cells;
}

std::vector<Cell> Bombs::spentBombs() const {
    return board_.freeCells([](const Gem& gem) { return gem.subType == SubType::Bomb && gem.counter <= 0; });
}

} // namespace lumora::rules
