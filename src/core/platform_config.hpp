#pragma once

#include "core/config/game_config.hpp"

#include <string>
#include <vector>

namespace lumora {

/// What the mobile layer is told about the game. It keeps a reference, and so sees `paid` change.
struct PlatformConfig {
    /// Compared with the newest version that the server knows of.
    static constexpr int BUILD_NUMBER = 131;

    struct Reminder {
        int day = 0;
        std::string label;
        std::string text;
    };

    std::string gameid = "lumora";
    int version = BUILD_NUMBER;
    /// Switches every advert off.
    bool paid = false;
    /// The catalogue's ids in the platform's store.
    std::vector<std::string> iapids;
    std::vector<Reminder> notifications;
    /// Reminders are on from the first run.
    bool autoregister = true;

    // The ids and keys of outside services are settings. A service whose key is empty is not started.
    std::string googleid;
    std::string androidlicensekey;
    std::string pushApiKey;
    std::string pushSenderId;
    std::string adNetworkAInterstitialId;
    std::string adNetworkABannerId;
    std::string adNetworkBAppId;
    std::string adNetworkBSignature;
    std::string outsideAnalyticsKey;
    std::string attributionAdvertiserId;
    std::string attributionConversionKey;
};

} // namespace lumora
