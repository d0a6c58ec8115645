#pragma once

#include "platform/device/social_network.hpp"
#include "services/social/foreground_timeout.hpp"

namespace lumora {

class Account;
class Analytics;
class ConfigStore;
class DatabaseSync;
class Log;
class SocialLists;

/// Logs in to the social network and out of it, and notices a login that the network restores by itself.
class SocialSession {
public:
    using Done = std::function<void(bool success)>;

    static constexpr Millis LOGIN_TIMEOUT_DELAY = 20'000;
    static constexpr Millis LOGOUT_TIMEOUT_DELAY = 15'000;

    /// The parts of the player's record that a login reads, and those to which it tells its status.
    struct Record {
        const ConfigStore& config;
        const Account& account;
        SocialLists& socialLists;
        DatabaseSync& sync;
    };

    SocialSession(SocialNetwork& network, Record record, Analytics& analytics, Scheduler& scheduler,
                  Log& log);

    /// Does nothing on a device without the network.
    void init();
    [[nodiscard]] bool initialized() const { return initialized_; }
    [[nodiscard]] bool authenticated() const { return initialized_ && network_.isAuthenticated(); }

    /// Each replaces an earlier call of its kind that is still waiting.
    void loginSocial(Done done);
    void logoutSocial(Done done);

    void setActive(bool active);

    /// The network has a login that nobody is waiting for: an earlier run's, or one that came too late.
    Signal<> restored;

private:
    void awaitAutoLogin();
    void stopAutoLogin();
    void autoLogin();
    void publishStatus();

    /// False, with a report, when there is no network to ask.
    bool prepare(std::string_view step);
    void endLogin(bool success, std::string_view reason, Done done);
    void endLogout(bool success, Done done);
    void warn(std::string_view step, std::string_view reason);

    SocialNetwork& network_;
    Record record_;
    Analytics& analytics_;
    Log& log_;
    bool initialized_ = false;

    Timer autoLoginPoll_;
    ForegroundTimeout loginTimeout_;
    ForegroundTimeout logoutTimeout_;
    Lifetime autoLogin_;
    Lifetime login_;
    Lifetime logout_;
    Lifetime lifetime_;
};

} // namespace lumora
