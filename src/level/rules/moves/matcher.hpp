#pragma once

#include "level/rules/model/rule.hpp"

#include <span>

namespace lumora::rules {

/// Finds the lines and shapes of equal gems, hits them, and leaves the specials that they earn. The larger
/// shapes go first and take their gems at once, so a later pass sees only what they have left.
class Matcher : public Rule {
public:
    using Rule::Rule;

    /// Whether `resolve` would find anything to do.
    [[nodiscard]] bool hasMatch() const;
    /// One round of matches. The specials among them are left in the chain's queue.
    void resolve();

private:
    struct Run {
        Cell first;
        Cell along;
        int length = 0;
        int type = 0;

        [[nodiscard]] Cell cell(int index) const { return first + along * index; }
    };

    [[nodiscard]] bool hasLine() const;
    void resolveShapes();
    void resolveShape(Cell anchor, std::span<const Cell> offsets, SubType special);
    [[nodiscard]] std::vector<Run> findRuns(Cell along) const;
    void resolveRun(const Run& run, SubType special);
    void countSpecial(Cell cell, SubType special);
    void countCombo();
};

} // namespace lumora::rules
