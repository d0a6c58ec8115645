#pragma once

#include <string>
#include <vector>

namespace lumora {

class Settings;

/// The player's languages as tags such as "ru-RU" or "en", best first and never empty: the "language"
/// setting, or else those of the locale.
[[nodiscard]] std::vector<std::string> preferredLanguages(const Settings& settings);
/// The same, but empty when neither the setting nor the locale names a language.
[[nodiscard]] std::vector<std::string> reportedLanguages(const Settings& settings);

} // namespace lumora
