/*
 * Reads the tester's switches once and gathers the report rows of a series until its last run.
 */
#include "levels/tester/level_tester.hpp"

#include "platform/arithmetic.hpp"
#include "platform/settings.hpp"

#include <utility>

namespace lumora {

LevelTester::LevelTester(const Settings& settings)
    : enabled_(settings.flag("tester.enabled")),
      fast_(settings.flag("tester.fast")),
      reports_(settings.flag("tester.reports")),
      iterations_(toInt(settings.number("tester.iterations"))) {}

bool LevelTester::finishRun(const std::string& row) {
    statsText_ += row;
    // With 3 iterations, runs 1 and 2 emit their own row and run 3 emits all three.
    if (++iteration_ < iterations_) {
        statsText_ += "\r\n";
        copied.emit(row);
        return false;
    }
    iteration_ = 0;
    // The text is emptied before the signal goes out, so a listener already meets a fresh series.
    copied.emit(std::exchange(statsText_, {}));
    return true;
}

} // namespace lumora
