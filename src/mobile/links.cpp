/*
 * Opens an app's store page, with the id percent-encoded, or the privacy page, with a built-in
 * notice when no address is set.
 */
#include "mobile/links.hpp"

#include "platform/text/url.hpp"

namespace lumora {

void Links::showAppInStore(std::string_view appId) {
    opener_.open(std::string(LinkOpener::STORE_PAGE) + percentEncode(appId));
}

void Links::openPrivacyPolicy() {
    opener_.open(privacyUrl_.empty() ? std::string(LinkOpener::PRIVACY_NOTICE) : privacyUrl_);
}

} // namespace lumora
