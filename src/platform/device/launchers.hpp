#pragma once

#include "platform/signal.hpp"

#include <string>
#include <string_view>

// The services that take the player out of the game.

namespace lumora {

class LinkOpener {
public:
    /// Followed by an app's id, the address of its page in the platform's store.
    static constexpr std::string_view STORE_PAGE = "market://details?id=";
    /// A few lines on the player's data, for an edition that has no privacy policy on the web.
    static constexpr std::string_view PRIVACY_NOTICE = "about:privacy";

    virtual ~LinkOpener() = default;
    /// A web page, a store page or the privacy notice.
    virtual void open(const std::string& url) = 0;
};

/// Plain text.
struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

class MailComposer {
public:
    virtual ~MailComposer() = default;

    [[nodiscard]] virtual bool canSendMail() const = 0;
    virtual void compose(const Mail& mail) = 0;
    /// What became of it, in a word.
    Signal<std::string> finished;
};

/// It never prompts by itself.
class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;

    virtual void configure(std::string appId, std::string title, std::string message) = 0;
    virtual void openRatingPage() = 0;
};

} // namespace lumora
