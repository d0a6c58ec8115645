#pragma once

#include "core/config/config_store.hpp"
#include "core/record/player_store.hpp"
#include "core/record/start_values.hpp"
#include "platform/http/reachability.hpp"

namespace lumora {

/// Who the player is, and what follows from having paid or cheated.
class Account {
public:
    Account(PlayerStore& store, const ConfigStore& config, const StartValues& start, const CorePorts& ports,
            const WallClock& clock, const Reachability& network)
        : store_(store), config_(config), start_(start), ports_(ports), clock_(clock), network_(network) {}

    /// The id of the player's row in the database; empty while there is none.
    [[nodiscard]] const std::string& baseId() const { return store_->baseId; }
    /// The linked social account; empty when there is none.
    [[nodiscard]] const std::string& fbID() const { return store_->fbId; }
    [[nodiscard]] const std::string& userName() const { return store_->name; }
    [[nodiscard]] const std::string& avatar() const { return store_->avatar; }
    [[nodiscard]] bool hasDefaultName() const { return start_.isDefaultName(userName()); }
    /// An empty name keeps the old one.
    void changeNameAndAvatar(const std::string& name, const std::string& avatar);

    [[nodiscard]] bool isPayingUser() const;
    void setPayingUser();
    [[nodiscard]] bool isCheaterUser() const { return store_->isCheater; }
    /// Online, and not marked as a cheater.
    [[nodiscard]] bool purchaseAvailable() const;
    [[nodiscard]] bool adsEnabled(AdsType type) const;

    /// Whole days since this account's first day.
    [[nodiscard]] int lastLoginDate() const;

    /// Whether the database has this device's description.
    [[nodiscard]] bool deviceDataSended() const { return store_->deviceDataSended; }
    void setDeviceDataSended(bool sent) { store_.set(&SharedUserData::deviceDataSended, sent); }

private:
    PlayerStore& store_;
    const ConfigStore& config_;
    const StartValues& start_;
    const CorePorts& ports_;
    const WallClock& clock_;
    const Reachability& network_;
};

} // namespace lumora
