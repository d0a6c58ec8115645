/*
 * Words the title of a level and what was missing at a loss.
 */
#include "dialogs/level/level_texts.hpp"

#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "platform/arithmetic.hpp"

namespace lumora {

std::string levelTitle(const Local& local, LevelId level) {
    return isMainLevel(level) ? local.text(strings::DIALOG_START_TITLE) + " " + std::to_string(level.value())
                              : local.text(strings::DIALOG_START_BONUSTITLE);
}

int wholeRemainder(double missing) {
    // Rounding up turns 0.2 into 1, so a goal barely missed does not read as 0. A surplus of -3.5
    // becomes -3 and is then raised to 0.
    return std::max(toInt(std::ceil(missing)), 0);
}

std::string remainderText(const Local& local, GameMode task, double missing) {
    return local.textLossWithInfo(strings::TASK_INFOPREFIX, static_cast<int>(task), wholeRemainder(missing));
}

std::string lossText(const Local& local, GameMode task, double missing) {
    return remainderText(local, task, missing) + "\n" + local.text(strings::DIALOG_LOSS_INFO);
}

} // namespace lumora
