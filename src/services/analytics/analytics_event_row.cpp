/*
 * Translates event rows into JSON for two uses, the stored cache and the upload, and reads the
 * cache back. Both start from the same columns. The upload then replaces the time with local text
 * and adds the user id, which the cache does not hold.
 */
#include "services/analytics/analytics_event_row.hpp"

#include "platform/json_fields.hpp"
#include "platform/text/strings.hpp"
#include "platform/text/w3c_date.hpp"

namespace lumora {
namespace {

constexpr int PLATFORM_ANDROID = 1;
// A name's place is the slot it stands for, in writing and in reading. Reordering the names would
// put the values of rows already cached into other slots.
constexpr std::array VERSION_COLUMNS{"version", "versionConfig", "versionProducts", "versionLevels"};
constexpr std::array NUMBER_COLUMNS{"param0i", "param1i", "param2i", "param3i"};
constexpr std::array TEXT_COLUMNS{"param0s", "param1s", "param2s", "param3s"};

Json columnsOf(const AnalyticsEventRow& row) {
    Json columns{{"updatedAt", row.updatedAt},
                 {"sessionId", row.sessionId},
                 {"event", row.event.name},
                 {"platform", PLATFORM_ANDROID}};
    for (std::size_t slot = 0; slot < VERSION_COLUMNS.size(); ++slot) {
        columns[VERSION_COLUMNS[slot]] = row.versions[slot];
    }
    for (std::size_t slot = 0; slot < NUMBER_COLUMNS.size(); ++slot) {
        // An absent number gets no column, so it is read back as absent, while a logged 0 is
        // written as 0.
        if (const auto number = row.event.numbers[slot]) {
            columns[NUMBER_COLUMNS[slot]] = toInt(*number);
        }
        putUnlessEmpty(columns, TEXT_COLUMNS[slot], row.event.texts[slot].str());
    }
    return columns;
}

AnalyticsEventRow readRow(const Json& columns) {
    AnalyticsEventRow row{.updatedAt = field<Instant>(columns, "updatedAt").value_or(0),
                          .sessionId = textField(columns, "sessionId"),
                          .event = {textField(columns, "event")}};
    for (std::size_t slot = 0; slot < VERSION_COLUMNS.size(); ++slot) {
        row.versions[slot] = field<std::uint32_t>(columns, VERSION_COLUMNS[slot]).value_or(0);
    }
    for (std::size_t slot = 0; slot < NUMBER_COLUMNS.size(); ++slot) {
        row.event.numbers[slot] = field<int>(columns, NUMBER_COLUMNS[slot]);
        row.event.texts[slot] = textField(columns, TEXT_COLUMNS[slot]);
    }
    return row;
}

/// "2017-03-05 09:07:03"
std::string localTimeText(Instant instant, const WallClock& clock) {
    // The offset is taken for the row's own instant, not for the time of sending. From a text such
    // as 2017-03-05T09:07:03.120Z, the dot and what follows go, and the T becomes a space.
    const std::string text = formatW3cDate(instant + clock.utcOffset(instant));
    return replaceAll(text.substr(0, text.find('.')), "T", " ");
}

} // namespace

std::string encodeCache(const AnalyticsEventRows& rows) {
    Json cache = Json::array();
    std::ranges::transform(rows, std::back_inserter(cache), columnsOf);
    return jsonText({{"cache", std::move(cache)}});
}

AnalyticsEventRows decodeCache(std::string_view text) {
    const Json store = parseJson(text);
    AnalyticsEventRows rows;
    for (const Json& columns : member(store, "cache")) {
        // An element without a usable event name is skipped, and the others keep their order,
        // oldest first.
        if (AnalyticsEventRow row = readRow(columns); !row.event.name.empty()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::string encodeUpload(std::span<const AnalyticsEventRow> rows, const std::string& userId,
                         const WallClock& clock) {
    Json array = Json::array();
    for (const AnalyticsEventRow& row : rows) {
        Json columns = columnsOf(row);
        columns["updatedAt"] = localTimeText(row.updatedAt, clock);
        columns["userId"] = userId;
        array.push_back(std::move(columns));
    }
    // A single row goes out bare, and any other count, even none, inside "array". signedRequest
    // picks its method by the same test, so the two must change together.
    return jsonText(rows.size() == 1 ? array.front() : Json{{"array", array}});
}

} // namespace lumora
