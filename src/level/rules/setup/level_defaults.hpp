#pragma once

#include "level/rules/model/event_log.hpp"
#include "level/rules/model/level_params.hpp"
#include "level/rules/play_setup.hpp"

namespace lumora::rules {

/// Fills in what a level's record leaves out.
[[nodiscard]] LevelParams completeParams(const PlaySetup& setup);

/// The same for a guard's attacks, which only a level with a guard on its board needs.
[[nodiscard]] GuardParams completeGuardParams(const LevelData& data, int bombsStartTime, EventLog& events);

/// `value`, unless it is absent or 0: then `fallback`, with the warning.
template <typename Value>
[[nodiscard]] Value required(const std::optional<Value>& value, Value fallback, EventLog& events,
                             const char* warning) {
    if (value.value_or(Value{}) == Value{}) {
        events.warn(warning);
        return fallback;
    }
    return *value;
}

} // namespace lumora::rules
