#pragma once

#include "platform/device/social_network.hpp"

namespace lumora {

/// A test account, as its file describes it.
struct SocialAccountFile {
    /// Kept here so that a login outlasts the run, as it does on a phone.
    bool loggedIn = false;
    SocialUser profile;
    std::vector<SocialUser> friends;
    std::vector<SocialUser> invitable;

    /// A made-up player with a few made-up friends.
    [[nodiscard]] static SocialAccountFile sample(std::string id);
    /// Nothing, with the reason in `error`, when the text is not such a file.
    [[nodiscard]] static SocialNetwork::Reply<SocialAccountFile> parse(std::string_view text);
    [[nodiscard]] std::string text() const;
};

} // namespace lumora
