/*
 * Hands reminders to the notifier once prepare has found them switched on and registered the app
 * if needed. Both kinds end in replace, which cancels the old notice of the same id before
 * scheduling the new one.
 */
#include "mobile/notifications.hpp"

#include "core/build_info.hpp"

namespace lumora {

Notifications::Notifications(Notifier& notifier, const MobileStore& store, const WallClock& clock,
                             const PlatformConfig& config)
    : notifier_(notifier), store_(store), clock_(clock), config_(config) {
    notifier.noticed.connect(lifetime_, [&notifier] { notifier.setBadge(0); });
}

void Notifications::scheduleNotifications() {
    if (!prepare()) {
        return;
    }
    notifier_.setBadge(0);
    // Ids follow the place in the list: the first reminder gets 900, the third 902. A new run thus
    // replaces the reminders of the last, and day 3 again means three days from now.
    int id = NOT_INVITATION;
    for (const auto& reminder : config_.notifications) {
        replace({id++, clock_.now() + reminder.day * MS_PER_DAY, std::string(APP_NAME), reminder.text});
    }
}

void Notifications::scheduleCustomNotification(Instant date, std::string title, std::string message,
                                               std::string actionText, int id) {
    if (prepare()) {
        replace({id, date, std::move(title), std::move(message), std::move(actionText)});
    }
}

bool Notifications::prepare() {
    if (store_->notificationsEnabled && !notifier_.registered()) {
        notifier_.registerApp();
    }
    return store_->notificationsEnabled;
}

void Notifications::replace(const LocalNotification& notification) {
    notifier_.cancel(notification.notid);
    notifier_.schedule(notification);
}

} // namespace lumora
