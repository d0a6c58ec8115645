/*
 * Plays a level many times on several threads and sums up the outcomes. The threads draw run
 * numbers from a shared counter and store each outcome under its number; the figures are worked
 * out only when all threads have finished.
 */
#include "measurement.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>

namespace lumora::level_tool {

std::string Measurement::asJson() const {
    // The placeholders have no names, so the arguments must keep their order; doubled braces print
    // as single ones.
    return fmt::format(R"({{"id":{},"runs":{},"wins":{},"stuck":{},"moves":{},"seconds":{:.3f},)"
                       R"("threeStars":{},"medianScore":{:.0f},"longestSettleMs":{:.0f},"settle99Ms":{:.0f},)"
                       R"("longestFinaleMs":{:.0f}}})",
                       id, runs, wins, stuck, moves, seconds, threeStars, medianScore, longestSettle,
                       settle99, longestFinale);
}

Measurement measure(LevelId id, const LevelDefinition& level, const MeasureOptions& options) {
    std::vector<bots::PlayOutcome> outcomes(options.runs);
    std::atomic<int> nextRun = 0;
    const auto work = [&] {
        const auto start = std::chrono::steady_clock::now();
        // Each number is handed out once, so no two threads write to the same outcome and the
        // vector needs no lock.
        for (int run = nextRun++; run < options.runs; run = nextRun++) {
            outcomes[run] = bots::playLevel(id, level, options.bot, options.seed + run);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<std::future<double>> jobs(std::min(options.jobs, options.runs));
    std::ranges::generate(jobs, [&] { return std::async(std::launch::async, work); });

    Measurement result{.id = id, .runs = options.runs};
    for (auto& job : jobs) {
        // Waits for the job and rethrows what it threw. Two jobs of 10 seconds each count as 20.
        result.seconds += job.get();
    }
    std::vector<double> winningScores;
    std::vector<double> settles;
    for (const bots::PlayOutcome& outcome : outcomes) {
        settles.insert(settles.end(), outcome.settles.begin(), outcome.settles.end());
        result.longestFinale = std::max(result.longestFinale, outcome.finale);
        result.moves += outcome.moves;
        result.stuck += outcome.stuck ? 1 : 0;
        if (outcome.won) {
            ++result.wins;
            result.threeStars += outcome.score >= level.data.score.back() ? 1 : 0;
            winningScores.push_back(outcome.score);
        }
    }
    std::ranges::sort(winningScores);
    // With an even number of wins this is the upper of the middle two: of 4 scores, the third.
    result.medianScore = winningScores.empty() ? 0 : winningScores[winningScores.size() / 2];
    std::ranges::sort(settles);
    if (!settles.empty()) {
        result.longestSettle = settles.back();
        // Of 200 settles this takes index 197, which leaves two above it. An empty list would wrap
        // below zero, hence the test.
        result.settle99 = settles[(settles.size() * 99 - 1) / 100];
    }
    return result;
}

} // namespace lumora::level_tool
