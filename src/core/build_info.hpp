#pragma once

#include <cstdint>
#include <string_view>

namespace lumora {

inline constexpr std::string_view APP_NAME = "Lumora";
/// One byte each for major, minor and build, from the top down.
inline constexpr std::uint32_t APP_VERSION = 0x01040000;
inline constexpr std::string_view APP_VERSION_STRING = "1.4.0.0";

/// Switches the debug console on.
inline constexpr bool DEBUG_BUILD = false;
/// Lets purchases start without a network.
inline constexpr bool PURCHASE_OFFLINE = false;

inline constexpr std::string_view SOCIALNETWORK_FB = "fb";
inline constexpr std::string_view TARGET_DEVICE = "device";

inline constexpr int FRAMERATE_MAX = 60;
inline constexpr int FRAMERATE_MIN = 4;

} // namespace lumora
