#pragma once

#include <string_view>

/// What bubbles up from `SocialManager`.
namespace lumora {

/// A login that the player asked for has loaded the profile and the friends.
struct SocialManagerLoginComplete {
    static constexpr std::string_view NAME = "SocialManagerLoginComplete";
};

/// A logout that the player asked for has ended.
struct SocialManagerLogoutComplete {
    static constexpr std::string_view NAME = "SocialManagerLogoutComplete";
};

/// A login or logout that the player asked for has failed.
struct SocialManagerFbConnectionError {
    static constexpr std::string_view NAME = "SocialManagerFbConnectionError";
    /// "onLoginError", "onLogoutError", or "onLogoutSuccessWithError" for a login that had to be undone.
    std::string_view errorText;
};

/// The player is now logged in, or out, of the social network, asked for or not.
struct SocialManagerStatusChanged {
    static constexpr std::string_view NAME = "SocialManagerStatusChanged";
    bool status = false;
};

/// The profile or a list of friends is new.
struct SocialManagerStatusAndDataChanged {
    static constexpr std::string_view NAME = "SocialManagerStatusAndDataChanged";
};

} // namespace lumora
