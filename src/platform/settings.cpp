/*
 * Keeps every setting as text, starting from the defaults of `knownSettings` and changed through
 * `set`, which checks a value before storing it. `assignLines` feeds single lines to `assign`,
 * which splits them for `set`, so all input passes the same checks. `flag` and `number` parse the
 * text anew at each read.
 */
#include "platform/settings.hpp"

#include "platform/startup_error.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"
#include "platform/text/url.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace lumora {
namespace {

std::optional<bool> parseFlag(std::string_view value) {
    if (value == "true" || value == "on" || value == "yes" || value == "1") {
        return true;
    }
    if (value == "false" || value == "off" || value == "no" || value == "0") {
        return false;
    }
    return std::nullopt;
}

/// What the value should have been; empty if it is that.
std::string_view unmetDemand(SettingInfo::Kind kind, std::string_view value) {
    switch (kind) {
    case SettingInfo::Kind::Text: break;
    case SettingInfo::Kind::Flag: return parseFlag(value) ? "" : "true or false";
    case SettingInfo::Kind::Number: return parseNumber(value) ? "" : "a number";
    // Empty passes, so that an address can be unset.
    case SettingInfo::Kind::Url: return value.empty() || isWebUrl(value) ? "" : "an http or https address";
    }
    return "";
}

} // namespace

Settings::Settings() {
    for (const auto& setting : knownSettings()) {
        values_.emplace(setting.key, setting.fallback);
    }
}

// No message repeats the value, which may be a key.
void Settings::set(std::string_view key, std::string_view value) {
    const auto known = knownSettings();
    const auto setting = std::ranges::find(known, key, &SettingInfo::key);
    if (setting == known.end()) {
        throw StartupError(fmt::format("there is no setting \"{}\" (--help lists them)", key));
    }
    if (const auto demand = unmetDemand(setting->kind, value); !demand.empty()) {
        throw StartupError(fmt::format("the setting \"{}\" must be {}", key, demand));
    }
    // The constructor stored every known key, so this lookup cannot miss.
    values_.find(key)->second = value;
}

void Settings::assign(std::string_view assignment) {
    // Only the first sign splits: "a=b=c" is key "a" with value "b=c".
    const auto equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw StartupError("a setting is written KEY=VALUE");
    }
    set(trim(assignment.substr(0, equals)), trim(assignment.substr(equals + 1)));
}

// Stops at the first bad line; the lines before it stay applied. A # starts a comment only at the
// beginning of a line, and after a value it is part of that value.
void Settings::assignLines(std::string_view lines, std::string_view fileName) {
    int number = 0;
    for (const auto piece : split(lines, '\n')) {
        // Counts blank and comment lines too, so that the number in an error matches the file.
        ++number;
        const auto line = trim(piece);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            assign(line);
        } catch (const StartupError& error) {
            throw StartupError(fmt::format("{}:{}: {}", fileName, number, error.what()));
        }
    }
}

// An unknown key here is a mistake in the program, not in the user's input, hence another
// exception than `set` throws.
const std::string& Settings::text(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        throw std::out_of_range(fmt::format("unknown setting \"{}\"", key));
    }
    return found->second;
}

bool Settings::flag(std::string_view key) const {
    // Throws `std::bad_optional_access` if the text is no flag, as when the key is of another
    // kind.
    return parseFlag(text(key)).value();
}

double Settings::number(std::string_view key) const {
    return parseNumber(text(key)).value();
}

} // namespace lumora
