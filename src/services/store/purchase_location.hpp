#pragma once

#include <string_view>

namespace lumora {

/// Where the player is when buying something, as analytics is told.
inline constexpr std::string_view PURCHASE_LOCATION_MAP = "levelMap";
inline constexpr std::string_view PURCHASE_LOCATION_START = "startLevel";
inline constexpr std::string_view PURCHASE_LOCATION_LEVEL = "inLevel";
inline constexpr std::string_view PURCHASE_LOCATION_LEVELDEFEAT = "preDefeat";

} // namespace lumora
