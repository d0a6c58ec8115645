#pragma once

#include "core/platform_config.hpp"
#include "mobile/state/mobile_store.hpp"
#include "platform/device/notifier.hpp"

namespace lumora {

/// The reminders that invite the player back, and the one notification that the game schedules itself.
class Notifications {
public:
    /// The reminders count up from here.
    static constexpr int NOT_INVITATION = 900;
    static constexpr int NOT_CUSTOM = 100;

    Notifications(Notifier& notifier, const MobileStore& store, const WallClock& clock,
                  const PlatformConfig& config);

    /// Once in every run, so that playing pushes all the reminders forward.
    void scheduleNotifications();

    /// Replaces the one of the same id.
    void scheduleCustomNotification(Instant date, std::string title, std::string message,
                                    std::string actionText = {}, int id = NOT_CUSTOM);
    void cancelCustomNotification(int id = NOT_CUSTOM) { notifier_.cancel(id); }

private:
    /// False when the player has notifications switched off.
    bool prepare();
    void replace(const LocalNotification& notification);

    Notifier& notifier_;
    const MobileStore& store_;
    const WallClock& clock_;
    const PlatformConfig& config_;
    Lifetime lifetime_;
};

} // namespace lumora
