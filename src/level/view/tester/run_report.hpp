#pragma once

#include "level/view/level_events.hpp"

#include <string>

namespace lumora {

/// How a play went, for a level's designer: as lines for the log, and as a row for a spreadsheet whose
/// decimal mark is the comma.
class RunReport {
public:
    RunReport(const LevelGameOver& over, const std::array<int, 3>& thresholds);

    [[nodiscard]] std::string text() const;
    /// `iteration` counts the runs before this one.
    [[nodiscard]] std::string row(int iteration) const;

private:
    /// Stars with their fraction.
    [[nodiscard]] std::string calculateStars(double score) const;
    [[nodiscard]] std::string remark() const;

    std::array<int, 3> thresholds_;
    LevelId level_ = NO_LEVEL;
    double score_ = 0;
    StatsData stats_;
    /// None after a win.
    std::optional<std::string_view> lossReason_;
};

} // namespace lumora
