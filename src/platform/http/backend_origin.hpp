#pragma once

#include "platform/settings.hpp"

#include <string>
#include <string_view>

namespace lumora {

/// The address of the back end inside the game. Its domain is reserved, so no network can resolve it.
inline constexpr std::string_view EMBEDDED_ORIGIN = "http://embedded.invalid";

/// An address without the "/" that it may end in, so that a path can follow.
[[nodiscard]] inline std::string originOf(const std::string& url) {
    return url.substr(0, url.find_last_not_of('/') + 1);
}

/// The server that an address setting names; the embedded one when it is empty.
[[nodiscard]] inline std::string backendOrigin(const Settings& settings, std::string_view key) {
    const std::string& url = settings.text(key);
    return url.empty() ? std::string(EMBEDDED_ORIGIN) : originOf(url);
}

} // namespace lumora
