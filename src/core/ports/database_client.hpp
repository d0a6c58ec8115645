#pragma once

#include "core/ports/database_result.hpp"
#include "core/ports/database_rows.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lumora {

/// How the search for the player's row ended.
struct InitAnswer {
    enum class Result {
        /// `row` is what was sent, with its new id.
        New,
        /// The player's own row was found.
        Merge,
        /// The social id belongs to another row.
        Replace,
        /// The row was known already, and nothing was sent.
        Inited,
    };

    Result result = Result::Inited;
    PlayerRow row;
};

/// Whether the advertising id may lead to a row. It must not while a fresh account waits for its own.
enum class AdvIdLookup { Use, Skip };

/// The hosted database, as the player's record sees it.
///
/// Writes of one kind are sent one after the other, in the order of the calls, and each is answered exactly
/// once. A read replaces a running read of its kind, whose callback then never comes. Callbacks may be empty.
/// They come later, except for `NotInited`, `InputData` and `Inited`, which come before the call returns.
class DatabaseClient {
public:
    /// Most recipients or messages in one batch; the rest are left out.
    static constexpr std::size_t BATCH_LIMIT = 50;

    virtual ~DatabaseClient() = default;

    /// Finds the row by social id, row id or advertising id, or else creates it. A failed lookup answers
    /// its error and ends the search; the creation answers every error and tries again until it succeeds.
    virtual void init(const PlayerRow& userData, DatabaseCallback<InitAnswer> callback,
                      AdvIdLookup advIdLookup = AdvIdLookup::Use) = 0;
    /// Whether the player's row is known.
    [[nodiscard]] virtual bool initialized() const = 0;
    /// Makes that row the player's; an empty id makes it unknown again.
    virtual void forceInit(const std::string& objectId) = 0;
    /// Ends a running `init` silently. Loads, saves, coin and message requests fail at once with `Lan`.
    virtual void stop() = 0;

    virtual void load(DatabaseCallback<PlayerRow> callback, int retries = 0) = 0;
    virtual void save(DatabaseCallback<> callback, const PlayerRow& changes, int retries = 0) = 0;
    /// Creates a row and answers its id, which the caller adopts through `forceInit`.
    virtual void forceSave(DatabaseCallback<std::string> callback, const PlayerRow& row, int retries = 0) = 0;
    /// A save that neither waits for the others nor is ended by `stop`.
    virtual void extraSave(DatabaseCallback<> callback, const PlayerRow& changes, int retries = 0) = 0;
    /// Answers no row when nobody has that social id. Every search is answered, `stop` or not.
    virtual void findUserSocial(const std::string& fbId,
                                DatabaseCallback<std::optional<PlayerRow>> callback) = 0;

    /// Adds the amounts and answers the new totals, or none when the reply lacks one or holds one that is no
    /// whole number in range: the server has counted the amounts all the same. It is never sent twice: a
    /// request that failed may have been counted, which only the caller can tell, through `loadCoins`.
    virtual void increment(DatabaseCallback<std::optional<CoinTotals>> callback, CoinTotals amounts) = 0;
    /// Reads the totals (0 for a missing one), in turn with the increments. It is always answered; a total
    /// that is no whole number in range fails it.
    virtual void loadCoins(DatabaseCallback<CoinTotals> callback) = 0;
    /// The server's clock: the W3C date-time of the last update that it confirmed, or empty.
    [[nodiscard]] virtual const std::string& lastUpdatedAt() const = 0;

    virtual void messagesSave(DatabaseCallback<> callback, const std::vector<std::string>& playerObjectIDs,
                              const std::string& messageText, const MessageSender& from) = 0;
    virtual void messagesStopSaving() = 0;
    virtual void messagesLoad(DatabaseCallback<std::vector<MessageRow>> callback) = 0;
    virtual void messagesStopLoading() = 0;
    virtual void messagesDelete(DatabaseCallback<> callback,
                                const std::vector<std::string>& messageObjectIDs) = 0;

    virtual void configLoad(DatabaseCallback<ServerConfig> callback) = 0;
    virtual void configStopLoading() = 0;
};

} // namespace lumora
