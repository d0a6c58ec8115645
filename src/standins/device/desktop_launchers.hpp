#pragma once

#include "platform/device/launchers.hpp"
#include "platform/device/native_dialogs.hpp"
#include "standins/device/desktop.hpp"
#include "standins/device/responder.hpp"
#include "standins/device/stand_in_texts.hpp"

namespace lumora {

/// Opens web pages, store pages and mail with the desktop's own programs, and asks for a rating in an
/// alert. Where it cannot open something it says so, rather than leave a button that does nothing.
class DesktopLaunchers final : public LinkOpener, public MailComposer, public RatingPrompt {
public:
    /// A desktop knows no store pages, so they are opened at `storeUrl` followed by the app's id.
    DesktopLaunchers(Desktop& desktop, NativeDialogs& dialogs, const StandInTexts& texts,
                     Scheduler& scheduler, std::string storeUrl);

    void open(const std::string& url) override;

    [[nodiscard]] bool canSendMail() const override { return hasMailAccount; }
    void compose(const Mail& mail) override;

    void configure(std::string appId, std::string title, std::string message) override;
    void openRatingPage() override;

    bool hasMailAccount = true;
    Responder composing;

private:
    [[nodiscard]] std::string webAddressOf(const std::string& url) const;

    Desktop& desktop_;
    NativeDialogs& dialogs_;
    const StandInTexts& texts_;
    std::string storeUrl_;
    std::string appId_;
    Alert ratingAlert_;
    Lifetime lifetime_;
};

} // namespace lumora
