#pragma once

#include "mobile/adverts/fs_ad_strategy.hpp"
#include "mobile/state/iap_sale_data.hpp"

namespace lumora {

/// What the mobile layer remembers between runs. The fields are named as they are stored.
struct KVSaveData {
    /// Absent until the first launch has been noted.
    std::optional<bool> firstlaunch;
    Instant firstlaunchtime = 0;
    bool payinguser = false;
    bool notificationsEnabled = false;

    std::optional<DatedSale> iapsaledata;
    std::optional<std::vector<InstallAgeSale>> iappushdata;

    std::optional<FSAdStrategy> fsadstrategy;
    std::optional<Instant> lastFullscreenAdTime;
    Instant lastRewardedAdTime = 0;

    /// By store id: false once it has been asked for, true once a purchase of it was delivered.
    std::map<std::string, bool> delivered;
};

} // namespace lumora
