#pragma once

#include "level/rules/model/goal.hpp"
#include "level/rules/model/limit.hpp"

#include <string>

namespace lumora {

class Local;

/// "12 / 40"; in a score level `targetScore`, and with lava what is left of it.
[[nodiscard]] std::string goalText(const Local& local, const rules::Goal& goal, int targetScore);
/// The moves that are left, or the time as "1:05".
[[nodiscard]] std::string limitText(const rules::Limit& limit);

} // namespace lumora
