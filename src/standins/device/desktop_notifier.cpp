#include "standins/device/desktop_notifier.hpp"

#include "platform/json_fields.hpp"

namespace lumora {
namespace {

constexpr const char* STORE_NAME = "DesktopNotifications";
/// Polled and not timed, because the calendar can jump: the computer sleeps, or its clock is set.
constexpr double POLL_PERIOD_MS = 1000;

} // namespace

DesktopNotifier::DesktopNotifier(Desktop& desktop, Storage& storage, const WallClock& clock,
                                 Scheduler& scheduler)
    : desktop_(desktop), storage_(storage), clock_(clock), poll_(scheduler) {
    load();
    poll_.every(POLL_PERIOD_MS, [this] { showDue(); });
}

void DesktopNotifier::schedule(const LocalNotification& notification) {
    if (registered_) {
        pending_.push_back(notification);
        save();
    }
}

void DesktopNotifier::cancel(int notid) {
    if (std::erase_if(pending_, [notid](const auto& pending) { return pending.notid == notid; }) > 0) {
        save();
    }
}

void DesktopNotifier::showDue() {
    for (const auto& notification : std::vector(pending_)) {
        if (notification.date <= clock_.now()) {
            cancel(notification.notid);
            desktop_.showNotification(notification.title, notification.message);
            noticed.emit();
        }
    }
}

void DesktopNotifier::load() {
    const Json store = parseJson(storage_.read(STORE_NAME).value_or("{}"));
    for (const Json& entry : member(store, "pending")) {
        if (const auto date = field<Instant>(entry, "date"); date > clock_.now()) {
            pending_.push_back({field<int>(entry, "notid").value_or(0), *date, textField(entry, "title"),
                                textField(entry, "message"), textField(entry, "actionText")});
        }
    }
}

void DesktopNotifier::save() {
    Json list = Json::array();
    for (const auto& [notid, date, title, message, actionText] : pending_) {
        list.push_back({{"notid", notid},
                        {"date", date},
                        {"title", title},
                        {"message", message},
                        {"actionText", actionText}});
    }
    storage_.flush(STORE_NAME, jsonText({{"pending", list}}));
}

} // namespace lumora
