#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Makes the objects of rows that come into the window, at the set-up and in a scroll.
class RowBuilder : public Rule {
public:
    using Rule::Rule;

    /// From `firstRow` to the bottom of the window.
    void buildFrom(int firstRow);

private:
    [[nodiscard]] int colorFor(Cell cell);
    [[nodiscard]] std::optional<Gem> objectOf(int code, int color) const;
};

} // namespace lumora::rules
