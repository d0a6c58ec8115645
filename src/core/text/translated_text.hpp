#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lumora {

/// A message that the operators write themselves, with translations for as many languages as they like.
struct TranslatedText {
    std::string text;
    /// By language code, such as "ru".
    std::map<std::string, std::string, std::less<>> translations;

    [[nodiscard]] const std::string& in(std::string_view language) const {
        const auto found = translations.find(language);
        return found == translations.end() ? text : found->second;
    }

    bool operator==(const TranslatedText&) const = default;
};

} // namespace lumora
