#pragma once

#include "core/ports/database_client.hpp"
#include "services/database/request_slot.hpp"

namespace lumora {

/// Finds the player's row at start-up: by social id, then by row id, then by advertising id. A lookup that
/// finds nothing passes on to the next, and the last one to the creation of a row.
class PlayerSearch {
public:
    explicit PlayerSearch(DatabaseLink& link) : slot_(link, RequestSlot::Policy::Replace) {}

    /// Replaces a search that still runs.
    void start(PlayerRow userData, AdvIdLookup advIdLookup, DatabaseCallback<InitAnswer> callback);
    void stop() { slot_.abandon(); }

private:
    using Step = void (PlayerSearch::*)();
    using Reader = DatabaseResult<std::optional<PlayerRow>> (*)(const DatabaseReply&);

    void bySocialId();
    void byRowId();
    void byAdvertisingId();
    void create();

    void lookUp(DatabaseRequest request, Reader read, std::function<void(PlayerRow)> found, Step otherwise);
    void answer(InitAnswer::Result result, PlayerRow row);
    void tell(const DatabaseResult<InitAnswer>& result) const;

    RequestSlot slot_;
    PlayerRow userData_;
    AdvIdLookup advIdLookup_ = AdvIdLookup::Use;
    DatabaseCallback<InitAnswer> callback_;
};

} // namespace lumora
