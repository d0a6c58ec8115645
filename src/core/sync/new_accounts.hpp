#pragma once

#include "core/config/config_store.hpp"
#include "core/record/shared_user_data.hpp"
#include "core/record/start_values.hpp"

namespace lumora {

class CosmeticRandom;

/// What an account starts with: on the first run, and when the player changes to another.
class NewAccounts {
public:
    NewAccounts(const ConfigStore& config, const StartValues& start, const CorePorts& ports,
                const WallClock& clock, CosmeticRandom& random)
        : config_(config), start_(start), ports_(ports), clock_(clock), random_(random) {}

    [[nodiscard]] SharedUserData firstRun() const;
    /// Becomes the account of that row, but for its id and its coins.
    void replace(SharedUserData& data, const PlayerRow& row) const;
    /// Becomes an account that has no row yet, but for its id.
    void resetAll(SharedUserData& data) const;

    [[nodiscard]] std::string defaultName() const { return start_.defaultName(clock_.now()); }
    [[nodiscard]] bool isDefaultName(std::string_view name) const { return start_.isDefaultName(name); }

private:
    [[nodiscard]] LocalProgress freshProgress() const;

    const ConfigStore& config_;
    const StartValues& start_;
    const CorePorts& ports_;
    const WallClock& clock_;
    CosmeticRandom& random_;
};

} // namespace lumora
