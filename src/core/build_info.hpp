#pragma once

#include <cstdint>
#include <string_view>

namespace lumora {

inline constexpr std::string_view APP_NAME = "Lumora";
/// One byte each for major, minor and build, from the top down.
inline constexpr std::uint32_t APP_VERSION = 0x01040000;
/// Major, minor and build of `APP_VERSION` in decimal, and a 0 in place of the byte that is not shown.
inline constexpr std::string_view APP_VERSION_STRING = "1.4.0.0";

/// Whether `text` is `version` written as `APP_VERSION_STRING` is.
[[nodiscard]] constexpr bool spellsVersion(std::string_view text, std::uint32_t version) {
    constexpr std::uint32_t BYTE = 0xFF;
    constexpr int BITS_PER_BYTE = 8;
    constexpr int BASE = 10;
    for (int shift = 3 * BITS_PER_BYTE; shift > 0; shift -= BITS_PER_BYTE) {
        std::uint32_t number = 0;
        std::size_t digits = 0;
        for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
            number = number * BASE + static_cast<std::uint32_t>(text[digits] - '0');
        }
        if (digits == 0 || digits >= text.size() || text[digits] != '.' ||
            number != ((version >> shift) & BYTE)) {
            return false;
        }
        text.remove_prefix(digits + 1);
    }
    return text == "0";
}
static_assert(spellsVersion(APP_VERSION_STRING, APP_VERSION), "the version text must follow APP_VERSION");

/// Switches the debug console on.
inline constexpr bool DEBUG_BUILD = false;
/// Lets purchases start without a network.
inline constexpr bool PURCHASE_OFFLINE = false;

inline constexpr std::string_view SOCIALNETWORK_FB = "fb";
inline constexpr std::string_view TARGET_DEVICE = "device";

inline constexpr int FRAMERATE_MAX = 60;
inline constexpr int FRAMERATE_MIN = 4;

} // namespace lumora
