#pragma once

#include "check/level_check.hpp"
#include "level/rules/play.hpp"

#include <fmt/core.h>

namespace lumora::level_tool {

/// A level under examination: as it is written, and as the rules have set it up.
struct Examination {
    LevelId id;
    const LevelDefinition& level;
    const rules::Play& play;
    Faults& faults;

    template <typename... Arguments>
    void require(bool holds, fmt::format_string<Arguments...> fault, Arguments&&... arguments) const {
        if (!holds) {
            faults.push_back(fmt::format(fault, std::forward<Arguments>(arguments)...));
        }
    }
};

/// The record, and whether the elements agree with it and with each other.
void checkElements(const Examination& exam);
/// Whether every cell fills and the goal can be met.
void checkBoard(const Examination& exam);
/// Plays through the lessons in every way that they allow.
void checkTutorial(const Examination& exam);

} // namespace lumora::level_tool
