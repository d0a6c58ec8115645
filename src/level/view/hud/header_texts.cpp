/*
 * Turns the rules' goal and limit into the short texts that a player reads, without changing them
 * or keeping anything between calls.
 */
#include "level/view/hud/header_texts.hpp"

#include "core/text/local.hpp"
#include "platform/clock.hpp"

#include <fmt/core.h>

namespace lumora {

std::string goalText(const Local& local, const rules::Goal& goal, int targetScore) {
    using enum GameMode;
    switch (goal.mode) {
    case Score: return local.number(targetScore);
    // An overshot goal shows 0, not a negative number.
    case Lava: return std::to_string(std::max(0, toInt(goal.missing())));
    case Boss:
        // Rounded up, so a life of 0.3 still shows as 1, not as 0.
        return fmt::format("{} / {}", std::max(0, toInt(std::ceil(goal.bossLife()))), goal.bossLifeMax);
    case Ice:
    case Falling:
    case Cages:
    case Tags:
    case Colors:
    case Guards:
    // The counter may pass its maximum: 43 of 40 reads "40 / 40".
    case Water: return fmt::format("{} / {}", std::min(goal.counter, goal.counterMax), goal.counterMax);
    }
    return "—";
}

std::string limitText(const rules::Limit& limit) {
    if (!limit.timed()) {
        return std::to_string(limit.left());
    }
    // Whole seconds, rounded down: 65999 ms gives 1 minute and 5 seconds, padded to "1:05".
    return fmt::format("{}:{:02}", limit.left() / MS_PER_MINUTE,
                       limit.left() % MS_PER_MINUTE / MS_PER_SECOND);
}

} // namespace lumora
