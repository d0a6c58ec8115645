/*
 * Loads the string table from XML and answers lookups in one language. The constructor fills a
 * table from id to language to text, and nothing changes it afterwards. The public lookups end in
 * `text`, which asks `find` for the entry and `fill` for the placeholders. Counted phrases first
 * pick a plural form and then look up that form's id. Numbers are written by `number`, with their
 * own grouping for Russian.
 */
#include "core/text/local.hpp"

#include "core/text/parsing.hpp"
#include "core/text/plural_form_manager.hpp"
#include "platform/log.hpp"
#include "platform/text/strings.hpp"

#include <pugixml.hpp>

#include <array>

namespace lumora {
namespace {

constexpr std::string_view ENGLISH = "en";
constexpr std::string_view RUSSIAN = "ru";

using Replacements = std::array<std::string_view, 4>;

// Looks at the first preference alone: "ru-RU" gives Russian, while "de" followed by "ru" gives
// English.
std::string_view chooseLanguage(const std::vector<std::string>& preferred) {
    return !preferred.empty() && lowerCase(preferred.front()).starts_with(RUSSIAN) ? RUSSIAN : ENGLISH;
}

std::string unescape(std::string_view text) {
    // An XML attribute turns a raw line break into a space, and a double quote would end it. The
    // strings therefore spell these as a backslash with n, and as a backslash with a quote or two
    // apostrophes.
    return replaceAll(replaceAll(replaceAll(text, "\\n", "\n"), "\\\"", "\""), "''", "\"");
}

/// In one pass, so that a player who calls herself "%2" adds no placeholder.
std::string fill(std::string_view text, const Replacements& replacements) {
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool marked = text[at] == '%' && at + 1 < text.size();
        // "%1" gives slot 0 and "%4" slot 3. "%0" gives -1, which becomes a huge unsigned number
        // and fails the range check below, as does the value for a character that is not marked.
        const auto slot = marked ? static_cast<std::size_t>(text[at + 1] - '1') : replacements.size();
        // "%1 of %2" with "3" and nothing becomes "3 of %2".
        if (slot < replacements.size() && !replacements[slot].empty()) {
            result += replacements[slot];
            // Steps onto the digit, and the loop then steps past it.
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

} // namespace

Local::Local(std::string_view stringsXml, const std::vector<std::string>& preferredLanguages, Log& log)
    : log_(log), language_(chooseLanguage(preferredLanguages)) {
    pugi::xml_document document;
    // A failed parse is logged and not fatal. pugixml keeps the elements it read before the error,
    // and the loop below still loads them.
    if (const auto parsed = document.load_buffer(stringsXml.data(), stringsXml.size()); !parsed) {
        log_.warning("WARNING! Local cannot read the strings: {}", parsed.description());
    }
    for (const pugi::xml_node element : document.document_element().children("string")) {
        const std::string id = element.attribute("id").value();
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // Each attribute other than the id is taken as a language with its text. An element
            // without an id is skipped.
            if (!id.empty() && attribute != element.attribute("id")) {
                table_[id][attribute.name()] = unescape(attribute.value());
            }
        }
    }
}

// The pointer leads into the table and stays valid as long as this object. Null means that neither
// the player's language nor English has the text.
const std::string* Local::find(std::string_view stringId) const {
    const auto entry = table_.find(stringId);
    if (entry == table_.end()) {
        log_.missing("WARNING! Local.text not contain string ID={}", stringId);
        return nullptr;
    }
    const Translations& translations = entry->second;
    if (const auto own = translations.find(language_); own != translations.end()) {
        return &own->second;
    }
    if (const auto english = translations.find(ENGLISH); english != translations.end()) {
        log_.missing(
            "WARNING! Local.text not contain language=RU value for string ID={} and return EN value!",
            stringId);
        return &english->second;
    }
    log_.missing("WARNING! Local.text not contain language=EN and other for string ID={}", stringId);
    return nullptr;
}

std::string Local::text(std::string_view stringId, std::string_view replace1, std::string_view replace2,
                        std::string_view replace3, std::string_view replace4) const {
    const std::string* found = find(stringId);
    // An id that is returned in place of its text is not filled.
    return found != nullptr ? fill(*found, {replace1, replace2, replace3, replace4}) : std::string(stringId);
}

std::string Local::textPluralId(std::string_view stringPluralId, int count) const {
    const auto formId = [&](int form) { return fmt::format("{}_{}", stringPluralId, form); };
    int form = pluralForm(count, language_);
    // Steps down past forms whose text is empty. An id that is not in the table comes back as
    // itself, which is not empty, and so stops the search. Form 0 is taken unchecked.
    while (form > 0 && text(formId(form)).empty()) {
        --form;
    }
    return formId(form);
}

std::string Local::textPlural(std::string_view stringPluralId, int count) const {
    return text(textPluralId(stringPluralId, count));
}

std::string Local::textStartInfo(std::string_view stringId, int typeGame, int gameMode, int count) const {
    // The id is the prefix, the type, an underscore and the mode: type 1 in mode 2 ends in "1_2".
    // "%1" receives the number and "%2" the counted phrase.
    return text(fmt::format("{}{}_{}", stringId, typeGame, gameMode), number(count),
                textPlural(strings::id(strings::DIALOG_TARGET_PLURAL, typeGame), count));
}

std::string Local::textLossWithInfo(std::string_view stringId, int typeGame, int count) const {
    return text(strings::id(stringId, typeGame), number(count),
                textPlural(strings::id(strings::DIALOG_REMAINED_PLURAL, typeGame), count));
}

std::string Local::number(std::int64_t value) const {
    constexpr std::int64_t GROUPED_FROM = 10'000;
    constexpr std::size_t GROUP = 3;
    constexpr std::string_view NARROW_NO_BREAK_SPACE = "\u202F";
    std::string digits = std::to_string(value);
    if (language_ != "ru" || (value < GROUPED_FROM && value > -GROUPED_FROM)) {
        return digits;
    }
    const std::size_t first = value < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts a position still to come, though the
    // space takes three bytes. 1234567 is cut at 4 and then at 1, giving 1 234 567. `first` keeps
    // a separator from following the minus: -100000 is cut once, giving -100 000.
    for (std::size_t at = digits.size(); at > first + GROUP;) {
        at -= GROUP;
        digits.insert(at, NARROW_NO_BREAK_SPACE);
    }
    return digits;
}

} // namespace lumora
