#pragma once

#include "core/record/player_store.hpp"

namespace lumora {

/// How many of each booster the player owns.
class Boosters {
public:
    /// A reward may name any product, and is stored all the same; but a wild id must not grow the record.
    static constexpr ProductId MAX_ID{255};

    explicit Boosters(PlayerStore& store) : store_(store) {}

    [[nodiscard]] int getBustersField(ProductId type) const;
    void setBustersField(ProductId type, int count);
    /// A negative amount takes some away.
    void add(ProductId type, int amount);

private:
    PlayerStore& store_;
};

} // namespace lumora
