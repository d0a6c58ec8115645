#pragma once

#include "platform/signal.hpp"

#include <string>

namespace lumora {

struct UserDataChange {
    bool changedIsPaid = false;
    /// Some best score was taken from the database.
    bool changedScore = false;
};

/// What the database has done to the player's record.
struct SaveEvents {
    /// Either may come several times, and a success may follow an error much later.
    Signal<> databaseInitialized;
    Signal<> databaseInitializedError;
    /// The new `baseId`, which may be empty.
    Signal<std::string> userIdChanged;
    /// When the paying flag has changed, and after every sync.
    Signal<UserDataChange> userDataUpdated;
};

} // namespace lumora
