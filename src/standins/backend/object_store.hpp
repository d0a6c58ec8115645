#pragma once

#include "platform/clock.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/sqlite/sqlite.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace lumora::backend {

/// The rows of the embedded database, each a JSON object in a class. As on the hosted one, classes and
/// columns come into being when they are first written, and a column keeps the type that it was born with.
/// Refusals are thrown as `RestError`.
class ObjectStore {
public:
    using Json = nlohmann::json;

    static const char* const SCHEMA;
    /// Only players and their messages are kept for good; of any other class, this many of the newest rows.
    static constexpr int EVENT_ROWS_KEPT = 1000;

    ObjectStore(sqlite::Connection connection, const WallClock& clock);

    /// Answers the new row's id and time.
    Json create(std::string_view className, const Json& columns);
    /// Answers the time, and the new value of every column that was incremented.
    Json update(std::string_view className, std::string_view id, const Json& changes);
    void remove(std::string_view className, std::string_view id);
    [[nodiscard]] Json fetch(std::string_view className, std::string_view id) const;
    /// The most lately written last.
    [[nodiscard]] std::vector<Json> rows(std::string_view className) const;

    [[nodiscard]] Json configParams() const;
    void updateConfigParams(const Json& changes);

private:
    /// Answers the columns whose value it had to work out.
    Json apply(std::string_view className, Json& row, const Json& changes);
    void enforceColumn(std::string_view className, const std::string& column, const Json& value);
    void write(std::string_view className, const Json& row);
    void dropOldEventRows(std::string_view className);
    std::string freshId();

    sqlite::Connection connection_;
    const WallClock& clock_;
    CosmeticRandom random_;
};

} // namespace lumora::backend
