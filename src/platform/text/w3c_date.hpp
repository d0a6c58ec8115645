#pragma once

#include "platform/clock.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// Reads "2026-06-01T12:00:00.000Z". The fraction, the seconds or the whole time may be left out, and the
/// zone may be an offset such as "+03:00"; with none it is UTC.
[[nodiscard]] std::optional<Instant> parseW3cDate(std::string_view text);
/// Always in the full form, in UTC.
[[nodiscard]] std::string formatW3cDate(Instant instant);

} // namespace lumora
