/*
 * Builds the list of language tags from the "language" setting or, when that yields no tag, from
 * the locale variables of the environment. Duplicates are kept.
 */
#include "platform/languages.hpp"

#include "platform/settings.hpp"
#include "platform/text/strings.hpp"

#include <cstdlib>

namespace lumora {
namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The first variable that is set and not empty wins, so LC_ALL overrides LANG.
std::string_view messagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = environment(name); !value.empty()) {
            return value;
        }
    }
    return "";
}

/// "ru_RU.UTF-8" gives "ru-RU".
void addLocale(std::vector<std::string>& tags, std::string_view locale) {
    const auto name = locale.substr(0, locale.find_first_of(".@"));
    // "C.UTF-8" has been cut to "C" by now; such locales name no language.
    if (!name.empty() && name != "C" && name != "POSIX") {
        tags.push_back(replaceAll(name, "_", "-"));
    }
}

} // namespace

std::vector<std::string> reportedLanguages(const Settings& settings) {
    std::vector<std::string> tags;
    addLocale(tags, settings.text("language"));
    if (tags.empty()) {
        // LANGUAGE is a list in order of preference: "de:en" with LANG=de_DE.UTF-8 gives de, en,
        // de-DE.
        for (const auto locale : split(environment("LANGUAGE"), ':')) {
            addLocale(tags, locale);
        }
        addLocale(tags, messagesLocale());
    }
    return tags;
}

std::vector<std::string> preferredLanguages(const Settings& settings) {
    std::vector<std::string> tags = reportedLanguages(settings);
    if (tags.empty()) {
        tags.emplace_back("en");
    }
    return tags;
}

} // namespace lumora
