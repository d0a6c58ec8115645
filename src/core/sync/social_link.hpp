#pragma once

#include "core/sync/database_sync.hpp"

namespace lumora {

/// Decides which account the player goes on with after a social login:
///
///                          | a row has that social id | none has
///     none was linked      | merge with that row      | this account gets the id
///     another was linked   | switch to that row       | start a new account
class SocialLink {
public:
    using Callback = std::function<void(bool success)>;

    SocialLink(PlayerStore& store, RowAdoption& adoption, DatabaseSync& sync, Coins& coins,
               const CorePorts& ports)
        : store_(store), adoption_(adoption), sync_(sync), coins_(coins), ports_(ports) {}

    /// Answers exactly once: at once for the id that is linked already, with a failure when a newer link
    /// takes its place.
    void setFbID(const SocialProfile& profile, Callback callback);

private:
    void onSearched(const DatabaseResult<std::optional<PlayerRow>>& found);
    void mergeWith(const PlayerRow& row);
    void addToThisAccount();
    void switchTo(const PlayerRow& row);
    void startNewAccount();

    void abandonRequests();
    /// Nothing that was meant for the former row may reach, or come back from, the next.
    void pointClientAt(const std::string& objectId);
    void fail(std::string_view step);
    void answer(bool success);

    PlayerStore& store_;
    RowAdoption& adoption_;
    DatabaseSync& sync_;
    Coins& coins_;
    const CorePorts& ports_;
    SocialProfile profile_;
    Callback callback_;
    Lifetime link_;
};

} // namespace lumora
