#include "platform/settings.hpp"

namespace lumora {
namespace {

using enum SettingInfo::Kind;

constexpr SettingInfo SETTINGS[] = {
    {"language", Text, "", "The language of the texts, such as en or ru; by default the locale's"},
    {"audio.enabled", Flag, "true", "Whether the sound device is opened"},
    {"log.verbose", Flag, "false", "Whether notes are printed as well as warnings"},

    {"database.url", Url, "", "Scheme, host and port of the hosted database; by default the embedded one"},
    {"database.app_id", Text, "", "The application id that the hosted database expects"},

    {"analytics.url", Url, "", "Where analytics rows are posted; by default they stay on this machine"},
};

} // namespace

std::span<const SettingInfo> knownSettings() {
    return SETTINGS;
}

} // namespace lumora
