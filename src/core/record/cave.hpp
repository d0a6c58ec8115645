#pragma once

#include "core/config/config_store.hpp"
#include "core/record/player_store.hpp"

namespace lumora {

class CosmeticRandom;

/// A ladder for every award, each with a prize drawn by chance.
[[nodiscard]] std::vector<PrizeLadder> initBonusPrizes(const std::vector<Award>& awards,
                                                       CosmeticRandom& random);

/// The cave of bonus levels: its button, its chests, and their prizes. Each claim moves a level one step down
/// its ladder of quantities; on the last step it stays, with a new prize each time.
class Cave {
public:
    Cave(PlayerStore& store, ConfigStore& config, CosmeticRandom& random)
        : store_(store), config_(config), random_(random) {}

    /// The sign of `level` does not matter. A level without a prize of its own shares the first; with no
    /// prizes at all the quantity is 0.
    [[nodiscard]] ProductAmount getBonusPrizes(LevelId level) const;
    /// Answers the same, and moves on. Giving the prize is the caller's business.
    ProductAmount claimBonusPrize(LevelId level);
    /// Follows a change of the configured awards, keeping each level's step.
    void updateBonusPrizes();

    /// By the bonus level's number.
    [[nodiscard]] bool getStateChestInMap(int id) const { return entryOf(store_->stateChestInMap, id); }
    void setStateChestInMap(int id, bool opened = true);

    [[nodiscard]] bool newChestVisible() const { return store_->newChest; }
    void setNewChestVisible(bool visible) { store_.set(&SharedUserData::newChest, visible); }
    [[nodiscard]] CaveState caveState() const { return store_->caveState; }
    void setCaveState(CaveState state) { store_.set(&SharedUserData::caveState, state); }

private:
    [[nodiscard]] std::size_t ladderIndex(LevelId level) const;

    PlayerStore& store_;
    ConfigStore& config_;
    CosmeticRandom& random_;
};

} // namespace lumora
