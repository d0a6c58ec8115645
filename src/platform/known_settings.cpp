#include "platform/settings.hpp"

namespace lumora {
namespace {

using enum SettingInfo::Kind;

constexpr SettingInfo SETTINGS[] = {
    {"language", Text, "", "The language of the texts, such as en or ru; by default the locale's"},
    {"audio.enabled", Flag, "true", "Whether the sound device is opened"},
    {"log.verbose", Flag, "false", "Whether notes are printed as well as warnings"},

    {"database.url", Url, "", "Scheme, host and port of the hosted database; by default the embedded one"},
    {"database.app_id", Text, "LumoraLocalServerApplicationId0000000001",
     "The application id that the hosted database expects"},

    {"analytics.url", Url, "", "Scheme, host and port of the analytics server; by default the embedded one"},
    {"analytics.key", Text, "LumoraLocalSigning01", "The key with which analytics uploads are signed"},
    {"social.picture_url", Url, "",
     "Scheme and host of the social network's pictures; by default there are none"},
};

} // namespace

std::span<const SettingInfo> knownSettings() {
    return SETTINGS;
}

} // namespace lumora
