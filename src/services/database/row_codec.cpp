/*
 * Translates between the game's rows and the database's JSON columns, in both directions. Player
 * rows share one list of plain columns for reading and writing, while social id, best level, gift
 * and scores are handled apart. Numbers of the player's own row are read strictly: one bad value
 * refuses the row. Other players' rows are dropped singly instead, and the server's settings are
 * read leniently. Events are only written, with their columns and their class both chosen by the
 * type in the variant.
 */
#include "services/database/row_codec.hpp"

#include "core/build_info.hpp"
#include "platform/json_fields.hpp"
#include "platform/text/numbers.hpp"

#include <fmt/core.h>

#include <charconv>

namespace lumora {
namespace {

/// The columns that are read and written alike, each with its place in the row.
void forEachPlainColumn(auto& row, auto visit) {
    // The row is const when written and changeable when read, and the visitor gets the optional
    // field itself. A column added here is therefore both saved and loaded.
    visit("name", row.name);
    visit("avatar", row.avatar);
    visit("email", row.email);
    visit("firstName", row.firstName);
    visit("lastName", row.lastName);
    visit("ageRange", row.ageRange);
    visit("gender", row.gender);
    visit("advId", row.advId);
    visit("os", row.os);
    visit("isPaid", row.isPaid);
    visit("isCheater", row.isCheater);
    visit("moneyInc", row.moneyInc);
    visit("moneyDec", row.moneyDec);
}

/// A total spent is kept as a negative number; every other number of a row counts something.
WholeRange rangeOf(std::string_view column) {
    return column == "moneyDec" ? NOT_POSITIVE : NOT_NEGATIVE;
}

/// Reads the numbers of one row or reply. A member that is missing is absent; one that is there but holds no
/// whole number in its range spoils the reply, which is then refused whole, as a failed request would be.
class StrictNumbers {
public:
    explicit StrictNumbers(const Json& object) : object_(object) {}

    // A missing member and a bad one both give nothing, and only spoiled() tells them apart. A
    // caller that accepts missing members must check it before it uses the values. A moneyDec of 5
    // spoils the reply, since that total may not be positive.
    std::optional<int> read(std::string_view name) {
        const auto found = object_.find(name);
        if (found == object_.end()) {
            return std::nullopt;
        }
        const auto number = wholeNumber(*found, rangeOf(name));
        if (!number && spoiled_.empty()) {
            spoiled_ = name;
        }
        return number;
    }

    /// The first member that spoiled it, or empty.
    [[nodiscard]] const std::string& spoiled() const { return spoiled_; }

private:
    // Borrowed, so the JSON must outlive the reader.
    const Json& object_;
    std::string spoiled_;
};

DatabaseError unreadable(std::string_view member) {
    return {DatabaseErrorKind::Database, fmt::format("The reply's {} is no whole number in range", member)};
}

std::string scoreColumn(LevelId level) {
    return "s" + std::to_string(level.value());
}

/// The level that a column's name holds the score of: "s" or "S", and then digits.
std::optional<LevelId> scoreLevel(std::string_view column) {
    int level = 0;
    // Both "s12" and "S12" give level 12. A column such as "score" gives none, as "c" is no digit,
    // and so does a bare "s" or a number too large for an int.
    const bool found =
        (column.starts_with('s') || column.starts_with('S')) &&
        std::from_chars(column.data() + 1, column.data() + column.size(), level).ec == std::errc{};
    return found ? std::optional(LevelId{level}) : std::nullopt;
}

/// A number that an operator may have typed as a text.
std::optional<int> typedNumber(const Json& value) {
    // A text that is no number counts as absent. It does not refuse the row, as a bad value in
    // StrictNumbers would.
    if (const auto text = valueOf<std::string>(value)) {
        const auto number = parseNumber(*text);
        return number ? std::optional(toInt(*number)) : std::nullopt;
    }
    // A number is cut to its whole part.
    return value.is_number() ? std::optional(toInt(value.get<double>())) : std::nullopt;
}

/// Nothing when a score is no whole number, or below 0.
std::optional<FriendRow> readFriend(const Json& row) {
    FriendRow result{textField(row, "objectId"), textField(row, "fbId"), textField(row, "name")};
    // The columns are walked by name, since a friend's row may hold scores for levels beyond those
    // that readPlayer asks for.
    for (const auto& [column, value] : row.items()) {
        if (const LevelId level = scoreLevel(column).value_or(NO_LEVEL); level > NO_LEVEL) {
            // One bad score gives up the whole friend: with "s3" at 900 and "s4" at -1 nothing is
            // returned, and readReadableResults leaves the row out.
            const auto score = wholeNumber(value, NOT_NEGATIVE);
            if (!score) {
                return std::nullopt;
            }
            result.scores[level] = *score;
            result.levelMax = std::max(result.levelMax, level);
        }
    }
    return result;
}

// The sender's column is a pointer to a player, so the id is taken from inside it. The values are
// matched to the fields of MessageRow by position.
MessageRow readMessage(const Json& row) {
    return {textField(row, "objectId"),
            textField(member(row, "fromPlayer"), "objectId"),
            textField(row, "text"),
            {textField(row, "fromFbId"), textField(row, "fromName"), textField(row, "fromUrl")}};
}

template <typename Row>
std::vector<Row> readResults(const Json& reply, Row (*read)(const Json&)) {
    std::vector<Row> rows;
    // The request asked for results, so a reply without a list has been refused before this point.
    for (const Json& row : member(reply, "results")) {
        rows.push_back(read(row));
    }
    return rows;
}

/// Another player's row that cannot be read is left out, so that nobody can empty everyone's list.
template <typename Row>
std::vector<Row> readReadableResults(const Json& reply, std::optional<Row> (*read)(const Json&)) {
    std::vector<Row> rows;
    for (const Json& row : member(reply, "results")) {
        if (auto readable = read(row)) {
            rows.push_back(*std::move(readable));
        }
    }
    return rows;
}

// The won flag is not a column: it shows only in the class that ClassOf picks.
Json columnsOf(const LevelResultRow& row) {
    return {{"levelNum", row.levelNum}, {"levelVersion", row.levelVersion}, {"score", row.score},
            {"stars", row.stars},       {"progress", row.progress},         {"continues", row.continues},
            {"powerup", row.powerup}};
}

Json columnsOf(const ErrorRow& row) {
    // The parts are bound by position, so the order of the event's members matters. The event must
    // carry at least four texts, as the code below reads texts[0] to texts[3].
    const auto& [name, numbers, texts] = row.event;
    // The three data versions are stored as texts, so version 12 is written as "12".
    Json columns{{"eventType", name},
                 {"class", texts[0].str()},
                 {"action", texts[1].str()},
                 {"errorText", texts[2].str()},
                 {"os", row.os},
                 {"target", TARGET_DEVICE},
                 {"socialNetwork", SOCIALNETWORK_FB},
                 {"appVersion", row.appVersion},
                 {"configVersion", std::to_string(row.configVersion)},
                 {"productsVersion", std::to_string(row.productsVersion)},
                 {"levelsVersion", std::to_string(row.levelsVersion)}};
    putUnlessEmpty(columns, "errorData0", texts[3].str());
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        // The fourth text has taken "errorData0", so numbers[0] goes to "errorData1". An absent
        // number leaves a gap in the names, and the later ones keep their places.
        putIfPresent(columns, "errorData" + std::to_string(index + 1), numbers[index]);
    }
    return columns;
}

Json columnsOf(const PurchaseRow& row) {
    // The same flag picks the column here and the class in ClassOf: 500 coins bought with money
    // are "goldAdded" in "IAPs", while 500 left after buying an item are "goldLeft" in
    // "ItemsPurchased".
    Json columns{{"maxDoneLevel", row.maxDoneLevel},
                 {"location", row.location},
                 {"product", row.product},
                 {row.paidWithMoney ? "goldAdded" : "goldLeft", row.gold}};
    putIfPresent(columns, "levelNum", row.levelNum);
    return columns;
}

Json columnsOf(const DeviceRow& row) {
    // An absent text is written as an explicit null, so the row always has all three columns.
    const auto orNull = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(); };
    return {{"name", orNull(row.name)}, {"os", orNull(row.os)}, {"uniqueId", orNull(row.uniqueId)}};
}

struct ClassOf {
    std::string_view operator()(const LevelResultRow& row) const {
        return row.won ? "Victories" : "Failures";
    }
    std::string_view operator()(const ErrorRow&) const { return "Errors"; }
    std::string_view operator()(const PurchaseRow& row) const {
        return row.paidWithMoney ? "IAPs" : "ItemsPurchased";
    }
    std::string_view operator()(const DeviceRow&) const { return "Devices"; }
};

} // namespace

// Serves both creation and partial updates: a field that is not set gives no column, so an update
// leaves the stored value alone. The objectId is not written, as it belongs in the path.
Json playerColumns(const PlayerRow& row) {
    Json columns = Json::object();
    // An empty one would count as a social account, and hide the player from the base friends.
    putUnlessEmpty(columns, "fbId", row.fbId);
    forEachPlainColumn(row, [&](const char* name, const auto& value) { putIfPresent(columns, name, value); });
    putIfPresent(columns, "extraDiamonds", row.extraDiamonds);
    if (row.bestLevel) {
        columns["bestLevel"] = row.bestLevel->value();
    }
    for (const auto& [level, score] : row.scores) {
        // The same bounds as the loop in readPlayer, so what is written here can be read back;
        // scores of other levels are silently left out.
        if (level >= NO_LEVEL && level <= PlayerRow::LAST_SCORED_LEVEL) {
            columns[scoreColumn(level)] = score;
        }
    }
    return columns;
}

Json eventColumns(const EventRow& row) {
    // The overload of columnsOf is chosen at compile time for each alternative, so a new event
    // type does not build until it has one.
    return std::visit([](const auto& each) { return columnsOf(each); }, row);
}

std::string_view eventClass(const EventRow& row) {
    return std::visit(ClassOf{}, row);
}

DatabaseResult<PlayerRow> readPlayer(const Json& row) {
    PlayerRow player{textField(row, "objectId"), textField(row, "fbId")};
    StrictNumbers numbers(row);
    forEachPlainColumn(player, [&]<typename Value>(const char* name, std::optional<Value>& value) {
        // Only the int columns go through the strict reader. Texts and flags cannot spoil the row.
        if constexpr (std::is_same_v<Value, int>) {
            value = numbers.read(name);
        } else {
            value = field<Value>(row, name);
        }
    });
    if (const auto best = numbers.read("bestLevel")) {
        player.bestLevel = LevelId{*best};
    }
    // Operators type the gift by hand, as a number or as a text.
    player.extraDiamonds = typedNumber(member(row, "extraDiamonds"));
    // Each level's column is asked for by name, so only the small "s" counts here, unlike in
    // readFriend.
    for (LevelId level = NO_LEVEL; level <= PlayerRow::LAST_SCORED_LEVEL; ++level) {
        if (const auto score = numbers.read(scoreColumn(level))) {
            player.scores[level] = *score;
        }
    }
    // Checked once, after all numbers have been read. A score of -3 in "s4" refuses the whole row
    // and names "s4" in the error, so a damaged row is not merged as if the score were missing.
    if (!numbers.spoiled().empty()) {
        return unreadable(numbers.spoiled());
    }
    return player;
}

// Both totals must be there and in range; a reply with only one of them gives nothing.
// readStoredTotals is the milder reading, for a row that may never have had a total.
std::optional<CoinTotals> readCoinTotals(const Json& reply) {
    StrictNumbers numbers(reply);
    const auto gained = numbers.read("moneyInc");
    const auto spent = numbers.read("moneyDec");
    return gained && spent ? std::optional(CoinTotals{*gained, *spent}) : std::nullopt;
}

DatabaseResult<CoinTotals> readStoredTotals(const Json& row) {
    StrictNumbers numbers(row);
    // The server counts a missing total as 0 when it increments it.
    const CoinTotals totals{numbers.read("moneyInc").value_or(0), numbers.read("moneyDec").value_or(0)};
    // This check must come before the totals are used, because value_or has turned a bad number
    // into 0 just like a missing one.
    if (!numbers.spoiled().empty()) {
        return unreadable(numbers.spoiled());
    }
    return totals;
}

ServerConfig readServerConfig(const Json& reply) {
    const Json& params = member(reply, "params");
    const Json& mobile = member(params, "config_android");
    // The mobile settings are passed on as JSON text, and anything but an object counts as absent.
    // Nothing in this reply can make the reading fail.
    return {
        .mobileSettings = mobile.is_object() ? std::optional(jsonText(mobile)) : std::nullopt,
        .levelsUrl = field<std::string>(member(params, "levels"), "url"),
        .configUrl = field<std::string>(member(params, "config"), "url"),
        .levelsXmlUrl = textField(params, "levelsXmlUrl"),
        .configXmlUrl = textField(params, "configXmlUrl"),
    };
}

// Tells three cases apart: an empty optional when nothing matched, the row, or an error when the
// first match is unreadable. Later matches are not looked at, so the order that the request asked
// for decides which row wins.
DatabaseResult<std::optional<PlayerRow>> readFirstPlayer(const Json& reply) {
    const Json& results = member(reply, "results");
    if (results.empty()) {
        return std::optional<PlayerRow>();
    }
    auto row = readPlayer(results.front());
    if (!row) {
        return row.error();
    }
    return std::optional(*row);
}

std::vector<FriendRow> readFriends(const Json& reply) {
    return readReadableResults(reply, readFriend);
}

std::vector<MessageRow> readMessages(const Json& reply) {
    return readResults(reply, readMessage);
}

std::string trimString(std::string_view text) {
    constexpr std::string_view PADDING = " \t\n\r\f|";
    // For " |42| " the first kept character is at 2 and the last at 3, so two characters are taken
    // and "42" remains. A text of nothing but padding gives an empty string, and padding between
    // other characters stays.
    const std::size_t first = text.find_first_not_of(PADDING);
    return first == text.npos ? ""
                              : std::string(text.substr(first, text.find_last_not_of(PADDING) - first + 1));
}

} // namespace lumora
