/*
 * Keeps what the end of a play says about it and formats that on demand, as log lines or as one
 * tab-separated row. A win and a loss are told apart by whether there is a loss reason, and both
 * formats express scores as fractional stars against the level's three thresholds.
 */
#include "level/view/tester/run_report.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace lumora {
namespace {

/// By `rules::LossReason`.
constexpr std::array<std::string_view, 5> REASONS{"MOVES_END", "TIMES_END", "BOMB_EXPLODED",
                                                  "POSSIBLE_MOVES_ENDED", "BLACKBOMB_EXPLODED"};
constexpr double NEAR_MISS = 0.75;

std::string withComma(double value) {
    std::string text = fmt::format("{:.2f}", value);
    std::ranges::replace(text, '.', ',');
    return text;
}

} // namespace

RunReport::RunReport(const LevelGameOver& over, const std::array<int, 3>& thresholds)
    : thresholds_(thresholds) {
    // One generic lambda reads both kinds of result, so the two must go on naming these fields
    // alike.
    std::visit(
        [this](const auto& result) {
            level_ = result.levelId;
            score_ = result.score;
            stats_ = result.stats;
        },
        over.result);
    if (over.loss() != nullptr) {
        lossReason_ = REASONS.at(static_cast<std::size_t>(over.loss()->reason));
    }
}

std::string RunReport::text() const {
    const std::string result = lossReason_ ? fmt::format("LOSS \n\treason: {}", *lossReason_) : "WIN ";
    return fmt::format(" \nLevel debugStats \n\tlevel: {}\n\tresult: {}\n\tprogress: {}\n\tmoves left: {}"
                       "\n\tscores before boosters: {}\n\tscores final: {}"
                       "\n\tstars before boosters: {}\n\tstars final: {}",
                       level_, result, withComma(stats_.progress), stats_.movesRemained,
                       stats_.scoreBeforeBoosters, score_, calculateStars(stats_.scoreBeforeBoosters),
                       calculateStars(score_));
}

std::string RunReport::row(int iteration) const {
    // Exactly one of the three flag columns is 1: won, lost, or lost narrowly. The test uses the
    // exact progress, so 0.749 is a plain loss although the row shows 0,75.
    const bool nearMiss = stats_.progress >= NEAR_MISS;
    return fmt::format("{}\t{}\t{:d}\t{:d}\t{:d}\t{}\t{}\t{}\t{}\t\t{}",
                       iteration == 0 ? std::to_string(level_.value()) : "", iteration + 1, !lossReason_,
                       lossReason_ && !nearMiss, lossReason_ && nearMiss, withComma(stats_.progress),
                       stats_.scoreBeforeBoosters, calculateStars(stats_.scoreBeforeBoosters),
                       stats_.movesRemained, remark());
}

// Whole stars for the thresholds reached, plus the share of the way to the next. With 1000, 2000
// and 4000, a score of 3000 gives 2 + 1000 / 2000, or 2,50. Past the last threshold the score is
// measured against that threshold, so 6000 gives 2 + 1.5, or 3,50, and 4000 itself gives 3,00. The
// thresholds must ascend.
std::string RunReport::calculateStars(double score) const {
    double below = 0;
    for (double stars = 0; const int threshold : thresholds_) {
        if (score < threshold) {
            return withComma(stars + (score - below) / (threshold - below));
        }
        below = threshold;
        ++stars;
    }
    return withComma(2 + score / below);
}

std::string RunReport::remark() const {
    if (lossReason_) {
        return fmt::format("причина проигрыша {}", *lossReason_);
    }
    return stats_.movesRemained > 0
               ? fmt::format("очки после бустеров {} ({} звезд)", score_, calculateStars(score_))
               : "";
}

} // namespace lumora
