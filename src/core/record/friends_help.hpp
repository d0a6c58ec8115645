#pragma once

#include "core/config/config_store.hpp"
#include "core/record/player_store.hpp"

namespace lumora {

/// Gifts from friends that wait for a level. Several for one level count as one.
class FriendsHelp {
public:
    /// Stands for the first unplayed level at which the gift is of use.
    static constexpr LevelId NEXT_LEVEL = NO_LEVEL;

    FriendsHelp(PlayerStore& store, const ConfigStore& config, const CorePorts& ports)
        : store_(store), config_(config), ports_(ports) {}

    /// The extra moves, or 0. With `reset` the gift is used up.
    int getMovesAdditional(LevelId level, bool reset = true);
    void setMovesAdditional(LevelId level = NEXT_LEVEL);

    /// The share of its life that the boss starts with, or 1. With `reset` the gift is used up.
    double getBossliveAdditional(LevelId level, bool reset = true);
    void setBossliveAdditional(LevelId level = NEXT_LEVEL);

private:
    bool waits(std::map<LevelId, bool>& gifts, LevelId level, bool reset);
    void mark(std::map<LevelId, bool>& gifts, LevelId level);

    PlayerStore& store_;
    const ConfigStore& config_;
    const CorePorts& ports_;
};

} // namespace lumora
