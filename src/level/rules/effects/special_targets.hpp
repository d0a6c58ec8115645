#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Lists the cells that a special hits, in the order in which it hits them. Every list is made before the
/// first hit, and a cell that stands in it twice is hit twice.
class SpecialTargets : public Rule {
public:
    /// `water` says that the special carries water.
    SpecialTargets(PlayState& play, bool water) : Rule(play), water_(water) {}

    /// Whether a blast takes time to travel, or hits all its cells at once.
    enum class Pace { AtOnce, Travelling };

    // These add to the list. None takes the cell from which it starts.
    SpecialTargets& vertical(Cell from, Pace pace = Pace::Travelling);
    SpecialTargets& horizontal(Cell from, Pace pace = Pace::Travelling);
    SpecialTargets& square(Cell centre, int radius);
    /// Every gem of `color`; if there is none, of a colour that the diamond picks.
    SpecialTargets& diamondColor(Cell diamond, int color);
    /// Every gem that a repainter may take of `color`; if that is its own or none, of one that it picks.
    SpecialTargets& repaintColor(const Special& repainter, int color);
    SpecialTargets& plainOfColor(int color);
    SpecialTargets& everyGemBut(Cell first, Cell second);
    SpecialTargets& everyColorGemBut(Cell first, Cell second);
    SpecialTargets& shuffle();

    [[nodiscard]] std::vector<Target> take() { return std::move(targets_); }

private:
    void ray(Cell from, Cell step, Pace pace);
    template <typename Test>
    SpecialTargets& where(Test test);
    /// 0 for a cell that no repainter takes.
    [[nodiscard]] int repaintableColor(Cell cell) const;
    /// The first such colour round `centre`, or on the board, that is not `except`; 0 without one.
    [[nodiscard]] int colorAround(Cell centre, int except) const;
    [[nodiscard]] int colorAnywhere(int except) const;

    bool water_;
    std::vector<Target> targets_;
};

} // namespace lumora::rules
