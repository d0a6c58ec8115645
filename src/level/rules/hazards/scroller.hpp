#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Moves the field of a guard level up whenever no guard is left in view.
class Scroller : public Rule {
public:
    using Rule::Rule;

    /// The first row below the window that holds a guard, counted from the window's top.
    [[nodiscard]] static std::optional<int> nextGuardRow(const Board& board);

    /// False when there is nothing to scroll to, or no need.
    bool scroll();

private:
    void startMotion(int rowCount, bool last);
};

} // namespace lumora::rules
