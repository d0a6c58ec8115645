/*
 * Copies the maker's addresses and accounts from the settings into one plain struct, by fixed
 * keys.
 */
#include "mobile/mobile_settings.hpp"

#include "platform/settings.hpp"

namespace lumora {

MobileSettings MobileSettings::from(const Settings& settings) {
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // field goes in the same place here.
    return {.staticsUrl = settings.text("promo.picture_url"),
            .siteUrl = settings.text("promo.site_url"),
            .privacyUrl = settings.text("links.privacy_url"),
            .paymentsUrl = settings.text("links.payments_url"),
            .supportAddress = settings.text("mail.support"),
            .feedbackAddress = settings.text("mail.feedback"),
            .adPublisherId = settings.text("ads.a.publisher_id")};
}

} // namespace lumora
