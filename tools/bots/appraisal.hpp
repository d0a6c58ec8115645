#pragma once

#include "level/rules/play.hpp"

namespace lumora::bots {

/// What the careful bot thinks of the positions that can follow one turn. The unit is one easy step towards
/// the goal, such as a layer of ice in the open.
class Appraisal {
public:
    explicit Appraisal(const rules::Play& before);

    /// Only the differences between the moves of one turn mean anything.
    [[nodiscard]] double worth(rules::Swap swap, const rules::Play& after) const;

private:
    [[nodiscard]] double goalWorth(const rules::Play& after) const;
    [[nodiscard]] double objectWorth(const rules::Board& board, rules::Cell cell) const;
    [[nodiscard]] double placeWorth(rules::Swap swap) const;

    const rules::Play& before_;
    /// The cells in which something is still to be done.
    std::vector<rules::Cell> targets_;
    /// Gems with a higher id have come since, and are not to be looked at.
    rules::GemId newestGem_{};
};

} // namespace lumora::bots
