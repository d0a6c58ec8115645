/*
 * Paces a queue of cells: a successful take restarts the wait from `now`, so a late frame releases
 * no backlog.
 */
#include "level/rules/model/play_state.hpp"

namespace lumora::rules {

std::optional<Cell> Conversions::takeDue(double now, double interval) {
    if (now - time <= interval) {
        return std::nullopt;
    }
    time = now;
    const Cell cell = cells.front();
    cells.erase(cells.begin());
    return cell;
}

} // namespace lumora::rules
