#pragma once

#include "core/record/account.hpp"
#include "core/text/local.hpp"

#include <set>

namespace lumora {

/// Free gifts: one a day, timed by the server's clock so that the device's cannot hurry it, and whatever the
/// operators write into the player's row. Each kind waits in a slot of its own.
class FreeBonus {
public:
    FreeBonus(PlayerStore& store, const ConfigStore& config, const Account& account, const CorePorts& ports,
              const Local& local)
        : store_(store), config_(config), account_(account), ports_(ports), local_(local) {}

    /// Fills the slots that are due, and answers the first gift that waits.
    std::optional<FreeBonusData> freeBonusData();
    /// A gift waits, and the player may take it.
    bool freeBonusEnabled() { return account_.purchaseAvailable() && freeBonusData().has_value(); }
    /// Once the gift has been taken.
    void resetFreeBonusData(FreeBonusType type);

    /// Takes the operators' gift of that row, which is the player's as soon as the server has cleared it.
    void updateExtraData(const PlayerRow& row);

private:
    void refreshDailyGift();
    void refreshExtraGift();
    void setupFreeBonusData(const GiftRule& rule, int quantity, FreeBonusType type);
    [[nodiscard]] std::optional<FreeBonusData>& slot(FreeBonusType type);

    PlayerStore& store_;
    const ConfigStore& config_;
    const Account& account_;
    const CorePorts& ports_;
    const Local& local_;
    /// The rows whose gift is being cleared: to see it again meanwhile is not to get it again.
    std::set<std::string> clearing_;
    Lifetime lifetime_;
};

} // namespace lumora
