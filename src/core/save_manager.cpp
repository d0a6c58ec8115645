/*
 * Builds the game's save objects around one shared record, then brings that record up. The
 * constructor hands the store, and where needed the configuration, start values and earlier
 * members, to the parts that work on them, so the order of declaration in the class decides what
 * exists when each is built. init() then fills the start values, opens the record and lets the
 * sync look for the player's row.
 */
#include "core/save_manager.hpp"

namespace lumora {

// One member to a line, as the wiring diagram that it is.
// clang-format off
SaveManager::SaveManager(const Services& services)
    : store_(services.storage, services.ports),
      config(services.storage, services.ports, services.settings, services.log),
      levelOverrides(services.storage, services.ports),
      account(store_, config, start_, services.ports, services.wallClock, services.network),
      preferences(store_),
      scores(store_, services.ports),
      coins(store_, services.ports, services.scheduler, services.network),
      lives(store_, start_, services.wallClock),
      boosters(store_),
      deliveries(store_, account, coins, boosters, lives),
      levelCounters(store_),
      friendsHelp(store_, config, services.ports),
      dayTasks(store_),
      cave(store_, config, services.random),
      dialogStates(store_, account, services.ports, services.wallClock),
      offerClock(store_, services.wallClock, services.local),
      specialOffers(config, account, scores, offerClock, services.ports),
      salePromotion(config, services.ports, services.wallClock, services.local),
      freeBonus(store_, config, account, services.ports, services.local),
      socialLists(store_),
      inbox(store_, socialLists, services.ports, services.wallClock, services.network, services.random),
      rivals(store_, services.ports, services.local, services.random),
      newAccounts_(config, start_, services.ports, services.wallClock, services.random),
      adoption_(store_, newAccounts_, coins, freeBonus, events, services.ports, services.os),
      sync(store_, adoption_, events, services.ports, services.scheduler),
      socialLink(store_, adoption_, sync, coins, services.ports) {
    // Bound to lifetime_, which is declared after config and cave and so is destroyed before
    // either.
    config.changed.connect(lifetime_, [this] { cave.updateBonusPrizes(); });
}
// clang-format on

void SaveManager::init() {
    // Comes before open(), because newAccounts_, which supplies the first-run data, is built on
    // start_.
    start_ = StartValues::from(config.values());
    store_.open(newAccounts_.firstRun());
    // Needs the open record: a stored count of 4 becomes 5.
    store_.set(&SharedUserData::startCounter, store_->startCounter + 1);
    levelOverrides.initLevels();
    cave.updateBonusPrizes();
    // Comes after open(), because connecting reads freshRowPending from the record at once.
    sync.connectToDatabase();
}

} // namespace lumora
