#pragma once

#include <string_view>

namespace lumora {

/// What the stand-ins say in the device's place, which is why it is not among the game's own strings.
struct StandInTexts {
    const char* ok;
    const char* cancel;
    const char* later;
    const char* rate;
    const char* buy;
    const char* testPurchase;
    const char* noMoneyCharged;
    const char* testAdvert;
    const char* advertPlace;
    const char* noStorePage;
    const char* privacy;
    const char* privacyNotice;
    const char* openInBrowser;
    const char* writeTo;
    const char* testNetwork;
    /// Followed by the name of the account's file.
    const char* noInvitation;

    /// Russian for "ru", and English for any other code.
    [[nodiscard]] static const StandInTexts& in(std::string_view language);
};

} // namespace lumora
