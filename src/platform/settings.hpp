#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace lumora {

/// One row of the table of known settings.
struct SettingInfo {
    enum class Kind { Text, Flag, Number, Url };

    std::string_view key;
    Kind kind;
    std::string_view fallback;
    std::string_view help;
};

/// Every address, id, key and switch that can be set; the table is in known_settings.cpp.
[[nodiscard]] std::span<const SettingInfo> knownSettings();

/// The value of each known setting. Values are checked as they come in, so reading one cannot fail; asking
/// for a key that the table lacks is a programming error, and throws `std::out_of_range`.
class Settings {
public:
    Settings();

    /// Throws `StartupError` for an unknown key, or a value that is not of the setting's kind.
    void set(std::string_view key, std::string_view value);
    /// Takes "key=value".
    void assign(std::string_view assignment);
    /// Takes the text of a settings file: "key = value" lines, with comment lines that begin with "#".
    void assignLines(std::string_view lines, std::string_view fileName);

    [[nodiscard]] const std::string& text(std::string_view key) const;
    [[nodiscard]] bool flag(std::string_view key) const;
    [[nodiscard]] double number(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace lumora
