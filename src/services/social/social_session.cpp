/*
 * Runs logins and logouts against the network and keeps the login status in `SocialLists` up to
 * date. A watch, made of a listener and a poll, looks for a login that the player did not ask for
 * here and emits `restored` once when it finds one. A login or logout by the player first stops
 * that watch, then ends through the network's signal or a time-out, whichever comes first.
 * `init()` has to succeed before either is accepted.
 */
#include "services/social/social_session.hpp"

#include "core/config/config_store.hpp"
#include "core/record/account.hpp"
#include "core/social/social_lists.hpp"
#include "core/sync/database_sync.hpp"
#include "platform/log.hpp"

namespace lumora {
namespace {

using Outcome = SocialNetwork::Outcome;

constexpr std::string_view FBAPP_AUTH_PERMISSIONS = "public_profile,email,user_friends";
constexpr Millis AUTO_LOGIN_POLL = MS_PER_SECOND;

} // namespace

SocialSession::SocialSession(SocialNetwork& network, Record record, Analytics& analytics,
                             Scheduler& scheduler, Log& log)
    : network_(network),
      record_(record),
      analytics_(analytics),
      log_(log),
      autoLoginPoll_(scheduler),
      loginTimeout_(scheduler),
      logoutTimeout_(scheduler) {}

// Without support `initialized_` stays false, and `prepare` then refuses logins and logouts.
void SocialSession::init() {
    if (!network_.isSupported()) {
        return;
    }
    initialized_ = true;
    network_.init(record_.config->socialAppId);
    // Connected first, so that whoever else hears of a change already reads the new status.
    network_.loginEnded.connect(lifetime_, [this](Outcome) { publishStatus(); });
    network_.loggedOut.connect(lifetime_, [this] { publishStatus(); });

    // The watch starts before the first check, because the check stops it on success. The other
    // way round it would keep running and restore the same login again.
    awaitAutoLogin();
    autoLogin();
}

// A new call drops the listener and the time-out of an earlier attempt. A player who is already
// logged in counts as a success.
void SocialSession::loginSocial(Done done) {
    if (!prepare("loginSocial")) {
        return done(false);
    }
    login_.renew();
    loginTimeout_.cancel();
    if (authenticated()) {
        log_.warning("WARNING! SocialManager loginSocial - user already logged-in");
        warn("loginSocial", "already log-in");
        return done(true);
    }
    // Connected before `login` is called, so that an immediate answer is not missed. The reason is
    // read only on failure, so "failed" does no harm when the outcome is `Finished`.
    network_.loginEnded.connect(login_, [this, done](Outcome outcome) {
        endLogin(outcome == Outcome::Finished, outcome == Outcome::Cancelled ? "cancel by user" : "failed",
                 done);
    });
    loginTimeout_.start(LOGIN_TIMEOUT_DELAY, [this, done = std::move(done)] {
        // Should the network still come through, the game must not show as connected with nothing loaded.
        awaitAutoLogin();
        endLogin(false, "timeout", done);
    });
    network_.login(FBAPP_AUTH_PERMISSIONS);
}

// The network's signal can only mean success here; failure comes from the time-out or from
// `prepare`. Being logged out already counts as success.
void SocialSession::logoutSocial(Done done) {
    if (!prepare("logoutSocial")) {
        return done(false);
    }
    logout_.renew();
    logoutTimeout_.cancel();
    if (!authenticated()) {
        warn("logoutSocial", "already log-out");
        return done(true);
    }
    network_.loggedOut.connect(logout_, [this, done] { endLogout(true, done); });
    logoutTimeout_.start(LOGOUT_TIMEOUT_DELAY, [this, done = std::move(done)] { endLogout(false, done); });
    network_.logout();
}

void SocialSession::setActive(bool active) {
    loginTimeout_.setActive(active);
    logoutTimeout_.setActive(active);
}

// The poll finds a login that shows up without a `loginEnded` signal.
void SocialSession::awaitAutoLogin() {
    autoLogin_.renew();
    network_.loginEnded.connect(autoLogin_, [this](Outcome) { autoLogin(); });
    autoLoginPoll_.every(AUTO_LOGIN_POLL, [this] { autoLogin(); });
}

void SocialSession::stopAutoLogin() {
    autoLogin_.end();
    autoLoginPoll_.cancel();
}

// While nobody is logged in this does nothing and the watch goes on. The status is published
// before `restored`, so its listeners read the new one.
void SocialSession::autoLogin() {
    if (authenticated()) {
        stopAutoLogin();
        publishStatus();
        record_.sync.syncUserDelay();
        restored.emit();
    }
}

void SocialSession::publishStatus() {
    record_.socialLists.setLoginStatus(authenticated());
}

// Stopping the watch keeps a login by the player from also being taken for a restored one, which
// would start a second load.
bool SocialSession::prepare(std::string_view step) {
    if (!initialized_) {
        analytics_.error({"SocialManager", step, "not initialized"}, {record_.account.lastLoginDate()});
        return false;
    }
    stopAutoLogin();
    publishStatus();
    record_.sync.syncUserDelay();
    return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the listener that this ends.
void SocialSession::endLogin(bool success, std::string_view reason, Done done) {
    // The listener and the time-out are ended before `done`, which may start a new attempt that
    // must keep its own.
    login_.end();
    loginTimeout_.cancel();
    if (!success) {
        warn("onLoginEvent", reason);
    }
    done(success);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the listener that this ends.
void SocialSession::endLogout(bool success, Done done) {
    // Ended before `done` for the same reason as in `endLogin`.
    logout_.end();
    logoutTimeout_.cancel();
    if (!success) {
        warn("onLogoutEvent", "out of time");
    }
    done(success);
}

void SocialSession::warn(std::string_view step, std::string_view reason) {
    analytics_.warning({"SocialManager", step, reason}, {record_.account.lastLoginDate()});
}

} // namespace lumora
