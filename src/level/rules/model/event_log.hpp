#pragma once

#include "level/rules/events.hpp"

#include <utility>

namespace lumora::rules {

/// Keeps a play's events until somebody takes them. The rules never call out, so no listener can change a
/// board in the middle of a step.
class EventLog {
public:
    explicit EventLog(bool enabled) : enabled_(enabled) {}

    template <typename Happening>
    void add(Happening happening) {
        if (enabled_) {
            events_.emplace_back(std::move(happening));
        }
    }

    void warn(std::string text);
    [[nodiscard]] std::vector<Event> take();
    void disable();

private:
    std::vector<Event> events_;
    bool enabled_;
};

} // namespace lumora::rules
