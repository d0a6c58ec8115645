#pragma once

#include "platform/settings.hpp"

#include <string>
#include <string_view>

namespace lumora {

/// The address of the back end inside the game. Its domain is reserved, so no network can resolve it.
inline constexpr std::string_view EMBEDDED_ORIGIN = "http://embedded.invalid";

/// The server that an address setting names, without a closing "/"; the embedded one when it is empty.
[[nodiscard]] inline std::string backendOrigin(const Settings& settings, std::string_view key) {
    const std::string& url = settings.text(key);
    return url.empty() ? std::string(EMBEDDED_ORIGIN) : url.substr(0, url.find_last_not_of('/') + 1);
}

} // namespace lumora
