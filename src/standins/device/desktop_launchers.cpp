#include "standins/device/desktop_launchers.hpp"

#include "platform/text/strings.hpp"
#include "platform/text/url.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

std::string mailtoAddress(const Mail& mail) {
    return fmt::format(
        "mailto:{}?{}", replaceAll(percentEncode(mail.to), "%40", "@"),
        encodeForm({{"subject", mail.subject}, {"body", replaceAll(mail.body, "\n", "\r\n")}}));
}

} // namespace

DesktopLaunchers::DesktopLaunchers(Desktop& desktop, NativeDialogs& dialogs, const StandInTexts& texts,
                                   Scheduler& scheduler, std::string storeUrl)
    : composing(scheduler),
      desktop_(desktop),
      dialogs_(dialogs),
      texts_(texts),
      storeUrl_(std::move(storeUrl)) {}

void DesktopLaunchers::open(const std::string& url) {
    const auto address = webAddressOf(url);
    if (url == PRIVACY_NOTICE) {
        dialogs_.showAlert(texts_.privacy, texts_.privacyNotice);
    } else if (!isWebUrl(address)) {
        dialogs_.showAlert("", texts_.noStorePage);
    } else if (!desktop_.openUrl(address)) {
        dialogs_.showAlert("", fmt::format("{}\n{}", texts_.openInBrowser, address));
    }
}

std::string DesktopLaunchers::webAddressOf(const std::string& url) const {
    return url.starts_with(STORE_PAGE) ? storeUrl_ + url.substr(STORE_PAGE.size()) : url;
}

void DesktopLaunchers::compose(const Mail& mail) {
    const auto fail = [this, to = mail.to] {
        dialogs_.showAlert("", fmt::format("{}\n{}", texts_.writeTo, to));
        finished.emit("failed");
    };
    composing.answer(
        [this, fail, address = mailtoAddress(mail)] {
            desktop_.openUrl(address) ? finished.emit("opened") : fail();
        },
        fail);
}

void DesktopLaunchers::configure(std::string appId, std::string title, std::string message) {
    appId_ = std::move(appId);
    ratingAlert_ = {std::move(title), std::move(message), texts_.rate, texts_.later};
}

void DesktopLaunchers::openRatingPage() {
    // Nobody is asked for a rating that there is no place to give.
    if (storeUrl_.empty()) {
        dialogs_.showAlert("", texts_.noStorePage);
        return;
    }
    dialogs_.ask(lifetime_, ratingAlert_, [this](bool agreed) {
        if (agreed) {
            open(std::string(STORE_PAGE) + percentEncode(appId_));
        }
    });
}

} // namespace lumora
