#pragma once

#include "platform/signal.hpp"

#include <string>

namespace lumora {

class Settings;

/// The switches of the level tester, and the series of runs that it is in. With it on, a level that the
/// player opens plays itself, and screens and dialogs press their own buttons until the series is over.
class LevelTester {
public:
    explicit LevelTester(const Settings& settings);

    [[nodiscard]] bool aiEnabled() const { return enabled_; }
    /// Real moves take no time either, and swaps that would come back are not tried.
    [[nodiscard]] bool aiFast() const { return fast_; }
    /// Whether each result is reported. Runs are counted only then.
    [[nodiscard]] bool debugReports() const { return reports_; }

    /// The finished runs of the series. While it is above 0, the dialogs start the level again at once.
    [[nodiscard]] int iteration() const { return iteration_; }
    /// Counts a run, with its row of the report. True when it was the last of the series.
    bool finishRun(const std::string& row);

    /// For the clipboard: the row of each run, and after the last run all of them.
    Signal<std::string> copied;

private:
    bool enabled_;
    bool fast_;
    bool reports_;
    int iterations_;
    int iteration_ = 0;
    std::string statsText_;
};

} // namespace lumora
