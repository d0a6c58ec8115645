#pragma once

#include <string>

namespace lumora {

class Settings;

/// The maker's own addresses and accounts. With an empty address nothing is sent or fetched.
struct MobileSettings {
    /// Where the pictures of promoted games lie; "{game}" in it stands for this game's id.
    std::string staticsUrl;
    /// The web site, which counts clicks on promotions.
    std::string siteUrl;
    std::string privacyUrl;
    std::string paymentsUrl;
    std::string supportAddress;
    std::string feedbackAddress;
    std::string adPublisherId;

    [[nodiscard]] static MobileSettings from(const Settings& settings);
};

} // namespace lumora
