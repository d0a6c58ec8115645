#pragma once

#include <string_view>

namespace lumora {

enum class Os { Undefined, Ios, Android, Windows };

/// The system that a device's manufacturer text names. When it names several, the last in `Os` wins.
[[nodiscard]] Os parseOS(std::string_view manufacturer);
/// The word by which the configuration, the database and analytics know it.
[[nodiscard]] std::string_view osName(Os os);

} // namespace lumora
