#pragma once

#include "core/config/level_override_store.hpp"
#include "core/offers/sale_promotion.hpp"
#include "core/offers/special_offers.hpp"
#include "core/record/boosters.hpp"
#include "core/record/cave.hpp"
#include "core/record/day_task_store.hpp"
#include "core/record/deliveries.hpp"
#include "core/record/dialog_states.hpp"
#include "core/record/friends_help.hpp"
#include "core/record/level_counters.hpp"
#include "core/record/lives.hpp"
#include "core/record/preferences.hpp"
#include "core/social/default_rivals.hpp"
#include "core/social/inbox.hpp"
#include "core/sync/social_link.hpp"

namespace lumora {

/// Owns the three local stores, and the small classes through which the game reads and changes them. Hand a
/// caller the one that it needs: `save.coins`, `save.lives`. Every change is on the disk when its call
/// returns.
class SaveManager {
public:
    struct Services {
        Storage& storage;
        Scheduler& scheduler;
        const WallClock& wallClock;
        CosmeticRandom& random;
        const Reachability& network;
        const Settings& settings;
        const Local& local;
        const CorePorts& ports;
        Log& log;
        Os os;
    };

    /// Only reads: it writes nothing, and calls no port.
    explicit SaveManager(const Services& services);

    /// Opens the record and starts to look for its row. Needs a configuration, and the ports connected.
    void init();
    [[nodiscard]] bool initialized() const { return store_.isOpen(); }

private:
    // Declared first, because what follows is built on them.
    PlayerStore store_;
    StartValues start_;

public:
    SaveEvents events;
    ConfigStore config;
    LevelOverrideStore levelOverrides;

    Account account;
    Preferences preferences;
    Scores scores;
    Coins coins;
    Lives lives;
    Boosters boosters;
    Deliveries deliveries;
    LevelCounters levelCounters;
    FriendsHelp friendsHelp;
    DayTaskStore dayTasks;
    Cave cave;
    DialogStates dialogStates;

    OfferClock offerClock;
    SpecialOffers specialOffers;
    SalePromotion salePromotion;
    FreeBonus freeBonus;

    SocialLists socialLists;
    Inbox inbox;
    DefaultRivals rivals;

private:
    NewAccounts newAccounts_;
    RowAdoption adoption_;
    Lifetime lifetime_;

public:
    DatabaseSync sync;
    SocialLink socialLink;
};

} // namespace lumora
