#pragma once

#include "platform/signal.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// Somebody on the social network. What the network withholds stays empty.
struct SocialUser {
    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    std::string gender;
    std::string email;
    /// The lower end of the age range.
    int ageMin = 0;
    std::string pictureUrl;
    /// Whether the picture is only the network's blank one.
    std::optional<bool> isSilhouette;
};

/// The device's link to the social network. Every answer comes later, on the main thread; or never.
class SocialNetwork {
public:
    enum class Outcome { Finished, Cancelled, Failed };

    template <typename Value>
    struct Reply {
        std::optional<Value> value;
        /// Why there is no value.
        std::string error;
    };
    using UserCallback = std::function<void(const Reply<SocialUser>&)>;
    using ListCallback = std::function<void(const Reply<std::vector<SocialUser>>&)>;
    using DialogCallback = std::function<void(Outcome, const std::string& error)>;

    struct GameRequest {
        std::string message;
        std::string title;
        /// Social ids, joined by ",".
        std::string recipients;
    };

    virtual ~SocialNetwork() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;
    virtual void init(const std::string& applicationId) = 0;
    [[nodiscard]] virtual bool isAuthenticated() const = 0;
    virtual void login(std::string_view permissions) = 0;
    virtual void logout() = 0;

    virtual void requestProfile(const Lifetime& owner, std::string_view fields, UserCallback callback) = 0;
    /// The friends who play the game.
    virtual void requestFriends(const Lifetime& owner, ListCallback callback) = 0;
    virtual void requestInvitableFriends(const Lifetime& owner, ListCallback callback) = 0;

    /// May throw if the dialog cannot be opened.
    virtual void showGameRequest(const Lifetime& owner, const GameRequest& request,
                                 DialogCallback callback) = 0;
    virtual void showAppInvite(const std::string& appLink, const std::string& imageUrl) = 0;

    /// Also when the network restores a login by itself.
    Signal<Outcome> loginEnded;
    Signal<> loggedOut;
};

} // namespace lumora
