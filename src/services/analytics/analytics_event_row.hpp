#pragma once

#include "core/ports/analytics.hpp"
#include "platform/clock.hpp"

#include <array>
#include <deque>
#include <span>

namespace lumora {

/// Indexed by `VersionType`.
using AnalyticsVersions = std::array<std::uint32_t, 4>;

/// One event, with the circumstances in which it was logged.
struct AnalyticsEventRow {
    Instant updatedAt = 0;
    std::string sessionId;
    AnalyticsVersions versions{};
    /// Its numbers are whole.
    AnalyticsEvent event;
};

using AnalyticsEventRows = std::deque<AnalyticsEventRow>;

[[nodiscard]] std::string encodeCache(const AnalyticsEventRows& rows);
/// Leaves out whatever is not a row with a name.
[[nodiscard]] AnalyticsEventRows decodeCache(std::string_view text);

/// The `data` of an upload: the bare row if there is only one, and times on the local clock.
[[nodiscard]] std::string encodeUpload(std::span<const AnalyticsEventRow> rows, const std::string& userId,
                                       const WallClock& clock);

} // namespace lumora
