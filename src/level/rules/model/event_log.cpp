/*
 * Hands over the kept events and leaves the log empty; disabling it also drops those not yet
 * taken.
 */
#include "level/rules/model/event_log.hpp"

namespace lumora::rules {

void EventLog::warn(std::string text) {
    add(event::Warning{"WARNING! " + std::move(text)});
}

std::vector<Event> EventLog::take() {
    return std::exchange(events_, {});
}

void EventLog::disable() {
    enabled_ = false;
    events_.clear();
}

} // namespace lumora::rules
