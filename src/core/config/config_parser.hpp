#pragma once

#include "core/config/game_config.hpp"

#include <stdexcept>
#include <string>

namespace lumora {

/// A configuration as it was written, and what it says.
struct ConfigDocument {
    std::string xml;
    GameConfig values;
};

/// The text is not XML at all.
struct MalformedXml : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// It is XML, but the game could not run on it.
struct RefusedConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `MalformedXml` or `RefusedConfig`.
[[nodiscard]] ConfigDocument parseConfig(std::string xml);

} // namespace lumora
