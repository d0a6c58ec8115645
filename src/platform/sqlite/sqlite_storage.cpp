/*
 * Keeps each named store as one row, and replaces a whole batch of them in a single transaction. A
 * read lets SQLite's errors through, while a flush turns them into a failed result, a reported
 * trouble and at most one log line for each run of failures.
 */
#include "platform/sqlite/sqlite_storage.hpp"

#include "platform/log.hpp"

#include <utility>

namespace lumora {
namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS stores (name TEXT PRIMARY KEY, json TEXT NOT NULL)";

} // namespace

SqliteStorage::SqliteStorage(const std::filesystem::path& file, Log& log)
    : connection_(sqlite::Connection::open(file, SCHEMA, log)), file_(file), log_(log) {
    if (connection_.begunAfresh()) {
        report(StorageTrouble::SetAside);
    }
}

// A failed read throws: taken for an empty store, it would have a new player saved over the old one.
std::optional<std::string> SqliteStorage::read(std::string_view name) const {
    auto rows = connection_.query("SELECT json FROM stores WHERE name = ?", {name});
    return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
}

std::optional<std::string> SqliteStorage::peek(const std::filesystem::path& file, std::string_view name) {
    try {
        // The connection is a temporary that is gone after this statement; the rows keep the
        // database open until they are finalized.
        auto rows =
            sqlite::Connection::readOnly(file).query("SELECT json FROM stores WHERE name = ?", {name});
        return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
    } catch (const sqlite::Error&) {
        return std::nullopt;
    }
}

FlushResult SqliteStorage::flushAll(const std::vector<StoreText>& stores, Durability durability) {
    try {
        // SQLite does not let this level change inside a transaction, so it comes before `BEGIN`.
        // It is set on every flush, or one synced flush would make the ordinary ones after it wait
        // for the disk too.
        connection_.execute(durability == Durability::Synced ? "PRAGMA synchronous = FULL"
                                                             : "PRAGMA synchronous = NORMAL");
        sqlite::Transaction transaction(connection_);
        for (const auto& store : stores) {
            connection_.execute("INSERT INTO stores (name, json) VALUES (?, ?) "
                                "ON CONFLICT (name) DO UPDATE SET json = excluded.json",
                                {store.name, store.json});
        }
        transaction.commit();
        failing_ = false;
        return {.ok = true, .size = totalSize(stores)};
    } catch (const sqlite::Error& error) {
        // The transaction has been rolled back by now, as its scope ended before this handler.
        // `report` emits once in all, but the log speaks once for each run: fail, fail, succeed,
        // fail gives two warnings.
        report(StorageTrouble::NotSaved);
        if (!std::exchange(failing_, true)) {
            log_.warning("Progress cannot be saved to {} ({}). What was saved before is safe.", file_,
                         error.what());
        }
        return {.ok = false, .size = totalSize(stores), .error = error.what()};
    }
}

} // namespace lumora
