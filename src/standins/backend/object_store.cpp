/*
 * Keeps objects as JSON text in SQLite, grouped by class. create() and update() both let apply()
 * work the changes into a row and then write() it, inside one transaction, so the row and any
 * newly recorded column types are committed together. The type of a column is fixed by its first
 * value, and a later mismatch is thrown as a RestError. Configuration parameters have a table of
 * their own without such checks.
 */
#include "standins/backend/object_store.hpp"

#include "platform/text/url.hpp"
#include "platform/text/w3c_date.hpp"
#include "standins/backend/rest_error.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace lumora::backend {
namespace {

using Json = nlohmann::json;

// Names that a caller may not write. create() and update() set the id and the dates directly in
// the row, past this check.
constexpr std::array<std::string_view, 5> RESERVED_COLUMNS{"objectId", "createdAt", "updatedAt", "length",
                                                           "className"};

RestError notFound() {
    return {RestError::ObjectNotFound, "Object not found."};
}

// An operation is an object such as {"__op": "Increment", "amount": 5}; a plain value is not one.
bool isOperation(const Json& value, std::string_view name) {
    return value.is_object() && value.value("__op", "") == name;
}

// A total that is missing or not a number counts as 0. Whole results below 2^53 are exact as
// doubles and are stored as integers: 1.5 + 0.5 gives 2, not 2.0, while 1.5 + 1 stays 2.5.
Json sum(const Json& total, const Json& amount) {
    constexpr double LARGEST_EXACT = 0x1.0p53;
    const double value = (total.is_number() ? total.get<double>() : 0.0) + amount.get<double>();
    const bool whole = std::abs(value) < LARGEST_EXACT && value == std::trunc(value);
    return whole ? Json(static_cast<std::int64_t>(value)) : Json(value);
}

// The column's name is not looked at: any increment other than 0 counts.
bool movesCoins(const Json& changes) {
    return std::ranges::any_of(changes, [](const Json& change) {
        return isOperation(change, "Increment") && change.at("amount") != 0;
    });
}

} // namespace

// Ids are unique across all classes. AUTOINCREMENT never reuses a revision, so a higher one always
// means a later write. Existing tables are kept when a file is opened again.
const char* const ObjectStore::SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS objects(
        revision INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, class TEXT NOT NULL,
        json TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS objects_by_class ON objects(class, revision);
    CREATE TABLE IF NOT EXISTS columns(class TEXT, name TEXT, type TEXT NOT NULL, PRIMARY KEY(class, name));
    CREATE TABLE IF NOT EXISTS config(name TEXT PRIMARY KEY, json TEXT NOT NULL);
)";

ObjectStore::ObjectStore(sqlite::Connection connection, const WallClock& clock)
    : connection_(std::move(connection)), clock_(clock), random_(clock.now()) {}

Json ObjectStore::create(std::string_view className, const Json& columns) {
    const std::string now = formatW3cDate(clock_.now());
    const Json reply{{"objectId", freshId()}, {"createdAt", now}};
    Json row = reply;
    row["updatedAt"] = now;

    // Opened before apply(), which may record new column types: if a later column is refused,
    // those must not remain.
    sqlite::Transaction transaction(connection_);
    apply(className, row, columns);
    write(className, row);
    // Runs after the write, so that the new row counts among those kept.
    dropOldEventRows(className);
    transaction.commit();
    return reply;
}

Json ObjectStore::update(std::string_view className, std::string_view id, const Json& changes) {
    // Throws for an unknown id before anything is changed.
    Json row = fetch(className, id);

    sqlite::Transaction transaction(connection_);
    // The reply carries only the totals that increments produced, since the caller knows the other
    // values, and the new date.
    Json reply = apply(className, row, changes);
    reply["updatedAt"] = row["updatedAt"] = formatW3cDate(clock_.now());
    write(className, row);
    transaction.commit();

    // The game forgets coins once they are confirmed, so those must be on the disk before it hears.
    if (movesCoins(changes)) {
        connection_.query("PRAGMA wal_checkpoint(FULL)").next();
    }
    return reply;
}

void ObjectStore::remove(std::string_view className, std::string_view id) {
    if (connection_.execute("DELETE FROM objects WHERE class = ? AND id = ?", {className, id}) == 0) {
        throw notFound();
    }
}

Json ObjectStore::fetch(std::string_view className, std::string_view id) const {
    auto found = connection_.query("SELECT json FROM objects WHERE class = ? AND id = ?", {className, id});
    if (!found.next()) {
        throw notFound();
    }
    return Json::parse(found.text(0));
}

std::vector<Json> ObjectStore::rows(std::string_view className) const {
    std::vector<Json> rows;
    // The order is that of the last write: write() gives a changed row a new revision, which moves
    // it to the end.
    auto found = connection_.query("SELECT json FROM objects WHERE class = ? ORDER BY revision", {className});
    while (found.next()) {
        rows.push_back(Json::parse(found.text(0)));
    }
    return rows;
}

Json ObjectStore::configParams() const {
    Json params = Json::object();
    for (auto found = connection_.query("SELECT name, json FROM config"); found.next();) {
        params[found.text(0)] = Json::parse(found.text(1));
    }
    return params;
}

void ObjectStore::updateConfigParams(const Json& changes) {
    for (const auto& [name, value] : changes.items()) {
        // Unlike in apply(), a null does not delete here; it is stored as the parameter's value.
        if (isOperation(value, "Delete")) {
            connection_.execute("DELETE FROM config WHERE name = ?", {name});
        } else {
            connection_.execute("REPLACE INTO config VALUES(?, ?)", {name, value.dump()});
        }
    }
}

// Changes the row in place and returns only what increments produced. A row with 100 coins and an
// increment of -30 ends at 70, and the result is {"coins": 70}.
Json ObjectStore::apply(std::string_view className, Json& row, const Json& changes) {
    if (!changes.is_object()) {
        throw RestError(RestError::InvalidJson, "The body is not an object.");
    }
    Json computed = Json::object();
    for (const auto& [column, change] : changes.items()) {
        // Null is treated as a deletion, so it never reaches enforceColumn(), which would
        // otherwise record "null" as the column's type. A type recorded earlier outlives the
        // deletion.
        if (change.is_null() || isOperation(change, "Delete")) {
            row.erase(column);
            continue;
        }
        const bool increment = isOperation(change, "Increment");
        // Reading a missing column adds a null to the row, which sum() takes as 0, so the first
        // increment starts the count.
        const Json value = increment ? sum(row[column], change.at("amount")) : change;
        enforceColumn(className, column, value);
        row[column] = value;
        if (increment) {
            computed[column] = value;
        }
    }
    return computed;
}

void ObjectStore::enforceColumn(std::string_view className, const std::string& column, const Json& value) {
    if (!isPlainName(column) || std::ranges::count(RESERVED_COLUMNS, column) > 0) {
        throw RestError(RestError::InvalidKeyName, fmt::format("Invalid field name: {}.", column));
    }
    // JSON integers and fractions share the type name "number", so a column may go from 5 to 2.5
    // but not to "5".
    const std::string_view type = value.type_name();
    auto known =
        connection_.query("SELECT type FROM columns WHERE class = ? AND name = ?", {className, column});
    if (!known.next()) {
        connection_.execute("INSERT INTO columns VALUES(?, ?, ?)", {className, column, type});
    } else if (known.text(0) != type) {
        throw RestError(RestError::IncorrectType,
                        fmt::format("schema mismatch for {}.{}; expected {} but got {}", className, column,
                                    known.text(0), type));
    }
}

void ObjectStore::write(std::string_view className, const Json& row) {
    // The unique id makes this an insert or a replacement. SQLite replaces by deleting and
    // inserting, hence the new revision.
    connection_.execute("REPLACE INTO objects(id, class, json) VALUES(?, ?, ?)",
                        {row.at("objectId").get_ref<const std::string&>(), className, row.dump()});
}

void ObjectStore::dropOldEventRows(std::string_view className) {
    if (className != "Player" && className != "Message") {
        // The subquery finds the newest row that is one too many. If 3 were kept, revisions 1 to 5
        // would give 2, so 1 and 2 go. With 3 rows or fewer it yields NULL, and nothing is
        // deleted. Player and Message rows are never dropped.
        connection_.execute(
            "DELETE FROM objects WHERE class = ?1 AND revision <= (SELECT revision FROM objects "
            "WHERE class = ?1 ORDER BY revision DESC LIMIT 1 OFFSET ?2)",
            {className, std::int64_t{EVENT_ROWS_KEPT}});
    }
}

std::string ObjectStore::freshId() {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::size_t ID_LENGTH = 10;
    std::string id(ID_LENGTH, ' ');
    // Draws again until no object of any class has the id; otherwise write() would replace that
    // object.
    do {
        std::ranges::generate(id, [&] { return ALPHABET[random_.below(ALPHABET.size())]; });
    } while (connection_.query("SELECT 1 FROM objects WHERE id = ?", {id}).next());
    return id;
}

} // namespace lumora::backend
