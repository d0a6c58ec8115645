#pragma once

#include "core/text/string_ids.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class Log;

/// Every text that the game shows, in the player's language. A lookup never fails: it falls back on English,
/// and then on the id itself. The ids are in `strings::`; `strings::id(prefix, suffix)` completes a prefix.
class Local {
public:
    /// The language is Russian when the system's first choice is, and English otherwise.
    Local(std::string_view stringsXml, const std::vector<std::string>& preferredLanguages, Log& log);

    /// "en" or "ru".
    [[nodiscard]] const std::string& language() const { return language_; }

    /// Fills "%1" to "%4". An empty replacement leaves its placeholder as it is.
    [[nodiscard]] std::string text(std::string_view stringId, std::string_view replace1 = {},
                                   std::string_view replace2 = {}, std::string_view replace3 = {},
                                   std::string_view replace4 = {}) const;

    /// The id of the family's form that fits the count.
    [[nodiscard]] std::string textPluralId(std::string_view stringPluralId, int count) const;
    /// The text of that form, with no placeholder filled.
    [[nodiscard]] std::string textPlural(std::string_view stringPluralId, int count) const;
    /// A level's goal, for a level type (0 moves, 1 time), a game mode, and the moves or seconds allowed.
    [[nodiscard]] std::string textStartInfo(std::string_view stringId, int typeGame, int gameMode,
                                            int count) const;
    /// What was left to do, for a kind of task and its amount.
    [[nodiscard]] std::string textLossWithInfo(std::string_view stringId, int typeGame, int count) const;

    /// A whole number as the language writes it. In Russian one of five digits or more is set in groups of
    /// three, parted by a narrow space that no line breaks at: 12 500.
    [[nodiscard]] std::string number(std::int64_t value) const;

private:
    using Translations = std::map<std::string, std::string, std::less<>>;

    [[nodiscard]] const std::string* find(std::string_view stringId) const;

    Log& log_;
    std::string language_;
    std::map<std::string, Translations, std::less<>> table_;
};

} // namespace lumora
