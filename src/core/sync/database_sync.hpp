#pragma once

#include "core/sync/row_adoption.hpp"

namespace lumora {

/// Finds the player's row at the start, and merges with it from time to time afterwards.
class DatabaseSync {
public:
    /// After this long the game goes on offline; a later answer is still taken.
    static constexpr Millis CTD_TIMEOUT_DELAY = 12'000;
    static constexpr Millis SYNC_TIMEOUT = 60'000;

    DatabaseSync(const PlayerStore& store, RowAdoption& adoption, SaveEvents& events, const CorePorts& ports,
                 Scheduler& scheduler)
        : store_(store),
          adoption_(adoption),
          events_(events),
          ports_(ports),
          guard_(scheduler),
          gate_(scheduler) {}

    void connectToDatabase();

    /// Merges, at most once a minute. The first call only starts that minute.
    void syncUser();
    /// Keeps merges out of the way of a purchase or a login for the next minute.
    void syncUserDelay();

private:
    void connectToDatabaseComplete(const DatabaseResult<InitAnswer>& answer);
    void adopt(const InitAnswer& answer);
    void armGate();

    const PlayerStore& store_;
    RowAdoption& adoption_;
    SaveEvents& events_;
    const CorePorts& ports_;
    Timer guard_;
    Timer gate_;
    bool syncEnabled_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
