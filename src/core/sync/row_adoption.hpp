#pragma once

#include "core/offers/free_bonus.hpp"
#include "core/os.hpp"
#include "core/record/coins.hpp"
#include "core/record/save_events.hpp"
#include "core/sync/new_accounts.hpp"

namespace lumora {

/// The ways in which a row of the database enters the player's record. Each flushes, and tells the listeners
/// only when the record is whole again.
class RowAdoption {
public:
    RowAdoption(PlayerStore& store, const NewAccounts& accounts, Coins& coins, FreeBonus& gifts,
                SaveEvents& events, const CorePorts& ports, Os os)
        : store_(store),
          accounts_(accounts),
          coins_(coins),
          gifts_(gifts),
          events_(events),
          ports_(ports),
          os_(os) {}

    /// The record as a row, to look for or to create.
    [[nodiscard]] PlayerRow createUserdataForDatabase() const;

    /// The row was made from this record, which may have moved on since: it gives its id, and gets the news.
    void initUserNew(const PlayerRow& row);
    /// The row is this player's: the better of each side wins, and is written back.
    void initUserMerge(const PlayerRow& row);
    /// The row is another account's, and the player goes on with that.
    void initUserReplace(const PlayerRow& row);
    /// The merge of a running game, which leaves the ids, the coins and the gift alone.
    void sync(const PlayerRow& row);

    /// The player signs in to an existing account, and brings this one's progress along. Writes the merged
    /// values and the profile to the row.
    void join(const PlayerRow& row, const SocialProfile& profile, DatabaseCallback<> written);
    /// Leaves this account for a new one, which has no row yet.
    void startFresh(const SocialProfile& profile);

private:
    struct Watched {
        std::string baseId;
        bool isPaid;
    };

    [[nodiscard]] Watched watch() const;
    void commit(const Watched& before);
    void takeIdAndCoins(const PlayerRow& row);
    void writeBack(PlayerRow changes, const PlayerRow& row);

    PlayerStore& store_;
    const NewAccounts& accounts_;
    Coins& coins_;
    FreeBonus& gifts_;
    SaveEvents& events_;
    const CorePorts& ports_;
    Os os_;
    Lifetime lifetime_;
};

} // namespace lumora
