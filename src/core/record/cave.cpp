/*
 * Keeps one prize ladder per configured award in the player's record. Reading and claiming find
 * the ladder the same way; a claim then advances it or redraws its prize. A rebuild follows the
 * order of the awards, because a ladder's index also picks its award.
 */
#include "core/record/cave.hpp"

#include "core/rounded_draw.hpp"

namespace lumora {
namespace {

PrizeLadder drawLadder(const Award& award, CosmeticRandom& random) {
    return {award.level, award.prize[roundedDraw(random, award.prize.size())], award.qty};
}

int lastStep(const std::vector<int>& quantities) {
    return static_cast<int>(quantities.size()) - 1;
}

} // namespace

std::vector<PrizeLadder> initBonusPrizes(const std::vector<Award>& awards, CosmeticRandom& random) {
    std::vector<PrizeLadder> ladders;
    ladders.reserve(awards.size());
    for (const Award& award : awards) {
        ladders.push_back(drawLadder(award, random));
    }
    return ladders;
}

std::size_t Cave::ladderIndex(LevelId level) const {
    const auto& ladders = store_->bonusPrizes;
    const auto found = std::ranges::find(ladders, std::abs(level.value()), &PrizeLadder::level);
    return found == ladders.end() ? 0 : static_cast<std::size_t>(found - ladders.begin());
}

ProductAmount Cave::getBonusPrizes(LevelId level) const {
    if (store_->bonusPrizes.empty()) {
        return {};
    }
    const PrizeLadder& ladder = store_->bonusPrizes[ladderIndex(level)];
    // A stored step of 7 on a ladder of three quantities reads the last one.
    const int quantity =
        ladder.qty.empty() ? 0 : ladder.qty[std::clamp(ladder.count, 0, lastStep(ladder.qty))];
    return {ladder.prize, quantity};
}

ProductAmount Cave::claimBonusPrize(LevelId level) {
    // Read before the ladder moves, so the caller gets the step being left.
    const ProductAmount prize = getBonusPrizes(level);
    if (store_->bonusPrizes.empty()) {
        return prize;
    }
    const std::size_t index = ladderIndex(level);
    PrizeLadder& ladder = store_->bonusPrizes[index];
    if (ladder.count < lastStep(ladder.qty)) {
        ++ladder.count;
    } else if (index < config_->awardBonusLevels.size()) {
        ladder = drawLadder(config_->awardBonusLevels[index], random_);
        // The redrawn ladder carries no step over, so the last is set again, counted by the new
        // quantities.
        ladder.count = lastStep(ladder.qty);
    }
    store_.flush();
    return prize;
}

void Cave::updateBonusPrizes() {
    // A closed store ends the check first, so the change is not taken before it can be applied.
    if (!store_.isOpen() || !config_.takeAwardsChanged()) {
        return;
    }
    const auto before = std::exchange(store_->bonusPrizes, {});
    for (const Award& award : config_->awardBonusLevels) {
        const auto old = std::ranges::find(before, award.level, &PrizeLadder::level);
        // A step of 4 becomes 2 when the new award has three quantities.
        const int step = old == before.end() ? 0 : std::min(old->count, lastStep(award.qty));
        store_->bonusPrizes.push_back({award.level, award.prize.front(), award.qty, step});
    }
    store_.flush();
}

void Cave::setStateChestInMap(int id, bool opened) {
    store_->stateChestInMap[id] = opened;
    store_.flush();
}

} // namespace lumora
