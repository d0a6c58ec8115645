#pragma once

#include "core/ports/database_client.hpp"
#include "services/database/event_rows.hpp"
#include "services/database/friend_row.hpp"
#include "services/database/player_search.hpp"
#include "services/database/request_slot.hpp"

namespace lumora {

class Settings;

/// The database that the settings name, which is the embedded one unless `database.url` is set.
[[nodiscard]] DatabaseAddress databaseAddress(const Settings& settings);

/// The client of the hosted database. It remembers which row is the player's, and gives each operation a
/// slot of its own. The protocol has no log-in: whoever knows a row's id can write to it.
class Database final : public DatabaseClient {
public:
    Database(HttpClient& http, Scheduler& scheduler, DatabaseAddress address);

    void init(const PlayerRow& userData, DatabaseCallback<InitAnswer> callback,
              AdvIdLookup advIdLookup = AdvIdLookup::Use) override;
    [[nodiscard]] bool initialized() const override { return !userId_.empty(); }
    void forceInit(const std::string& objectId) override;
    void stop() override;

    void load(DatabaseCallback<PlayerRow> callback, int retries = 0) override;
    void save(DatabaseCallback<> callback, const PlayerRow& changes, int retries = 0) override;
    void forceSave(DatabaseCallback<std::string> callback, const PlayerRow& row, int retries = 0) override;
    void extraSave(DatabaseCallback<> callback, const PlayerRow& changes, int retries = 0) override;
    void findUserSocial(const std::string& fbId,
                        DatabaseCallback<std::optional<PlayerRow>> callback) override;

    void increment(DatabaseCallback<std::optional<CoinTotals>> callback, CoinTotals amounts) override;
    void loadCoins(DatabaseCallback<CoinTotals> callback) override;
    [[nodiscard]] const std::string& lastUpdatedAt() const override { return link_.lastUpdatedAt; }

    void messagesSave(DatabaseCallback<> callback, const std::vector<std::string>& playerObjectIDs,
                      const std::string& messageText, const MessageSender& from) override;
    void messagesStopSaving() override;
    void messagesLoad(DatabaseCallback<std::vector<MessageRow>> callback) override;
    void messagesStopLoading() override { messageLoad_.abandon(); }
    void messagesDelete(DatabaseCallback<> callback,
                        const std::vector<std::string>& messageObjectIDs) override;

    void configLoad(DatabaseCallback<ServerConfig> callback) override;
    void configStopLoading() override { configLoad_.abandon(); }

    /// The fifty most lately seen of those social accounts. An empty list is answered at once.
    void friendsSocial(DatabaseCallback<std::vector<FriendRow>> callback,
                       const std::vector<std::string>& fbIds);
    /// The fifty most lately seen other players who have no social account.
    void friends(DatabaseCallback<std::vector<FriendRow>> callback, const std::string& ownId);
    void eventSave(const std::string& playerId, const EventRow& row, DatabaseCallback<> callback = {});

private:
    using enum RequestSlot::Policy;

    /// Whether the player's row is known; if it is not, the caller has been told.
    template <typename Value>
    bool requireRow(std::string_view operation, const DatabaseCallback<Value>& callback) const;
    void saveThrough(RequestSlot& slot, DatabaseCallback<> callback, const PlayerRow& changes, int retries);

    DatabaseLink link_;
    std::string userId_;

    PlayerSearch search_{link_};
    RequestSlot load_{link_, Replace};
    RequestSlot save_{link_, Queue};
    RequestSlot extraSave_{link_, Queue};
    RequestSlot coins_{link_, Queue};
    RequestSlot findSocial_{link_, SideBySide};
    RequestSlot friends_{link_, Replace};
    RequestSlot friendsSocial_{link_, Replace};
    RequestSlot messageSave_{link_, Queue};
    RequestSlot messageLoad_{link_, Replace};
    RequestSlot messageDelete_{link_, Queue};
    RequestSlot configLoad_{link_, Replace};
    RequestSlot eventSave_{link_, SideBySide};
};

} // namespace lumora
