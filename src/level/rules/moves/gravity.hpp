#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Moves gems into the empty cells: first straight along each column, passing over holes, then step by step
/// round whatever is fixed.
class Gravity : public Rule {
public:
    using Rule::Rule;

    /// Lets every column fall, and refills it.
    void compact();
    /// One step of slides. False when neither direction of the sweep moves anything.
    bool slide();

private:
    void compactColumn(int x);
    bool sweep();
    [[nodiscard]] std::optional<Cell> slideTarget(Cell cell, int sweepStep) const;
    [[nodiscard]] bool canFall(Cell cell) const;
    [[nodiscard]] bool isVacant(Cell cell) const;
    [[nodiscard]] double slideTime() const;
    [[nodiscard]] Motion move(Cell from, Cell to, Span span);
};

} // namespace lumora::rules
