#pragma once

#include "core/record/player_store.hpp"
#include "core/text/local.hpp"

namespace lumora {

class CosmeticRandom;

/// Makes up rivals for a level on which too few friends have a score.
class DefaultRivals {
public:
    DefaultRivals(const PlayerStore& store, const CorePorts& ports, const Local& local,
                  CosmeticRandom& random)
        : store_(store), ports_(ports), local_(local), random_(random) {}

    /// Three, drawn anew each time, with scores between the level's first and third star.
    [[nodiscard]] std::vector<DefaultUser> getDefaultUsers(LevelId level) const;

private:
    const PlayerStore& store_;
    const CorePorts& ports_;
    const Local& local_;
    CosmeticRandom& random_;
};

} // namespace lumora
