#include "bots/bot.hpp"

#include "bots/appraisal.hpp"

namespace lumora::bots {

using rules::Play;
using rules::Swap;

namespace {

/// Enough to choose between moves that are nearly as good, so that a fixed board is not always played alike.
constexpr double WHIM = 0.3;
/// With the fast timings, any one step of a turn is over in this time.
constexpr double TRIAL_STEP = 5;
constexpr int MAX_TRIAL_STEPS = 500;

/// Stops where a person's foresight does: the blasts are over, and the gems have begun to fall.
void playUntilGemsFall(Play& trial, Swap swap) {
    trial.swap(swap);
    for (int step = 0; step < MAX_TRIAL_STEPS; ++step) {
        trial.tick(trial.now() + TRIAL_STEP, TRIAL_STEP);
        if (!trial.timeline().falls.empty() || trial.isPlayersTurn() || trial.goal().met() ||
            trial.outcome() != rules::Outcome::Open) {
            return;
        }
    }
}

} // namespace

Bot::Bot(BotKind kind, std::uint32_t seed) : kind_(kind), random_(scatterSeed(seed)) {}

std::optional<Swap> Bot::choose(const Play& play) {
    const std::vector<Swap> swaps = play.legalSwaps();
    if (swaps.empty()) {
        return std::nullopt;
    }
    if (kind_ == BotKind::Random) {
        return swaps[random_.integer(static_cast<double>(swaps.size())) % swaps.size()];
    }
    return bestOf(swaps, play);
}

Swap Bot::bestOf(const std::vector<Swap>& swaps, const Play& play) {
    Play imagined = play;
    imagined.stopReporting();
    imagined.setTimings(rules::Timings::fast());
    imagined.reseed(scatterSeed(random_.currentSeed()));

    const Appraisal appraisal(play);
    Swap best = swaps.front();
    double bestWorth = std::numeric_limits<double>::lowest();
    Play trial = imagined;
    for (const Swap swap : swaps) {
        trial = imagined;
        playUntilGemsFall(trial, swap);
        if (const double worth = appraisal.worth(swap, trial) + random_.real(WHIM); worth > bestWorth) {
            best = swap;
            bestWorth = worth;
        }
    }
    return best;
}

std::uint32_t scatterSeed(std::uint64_t number) {
    constexpr std::uint64_t ODD_MIXER = 0x9e3779b97f4a7c15;
    std::uint64_t mixed = (number + 1) * ODD_MIXER;
    mixed = (mixed ^ (mixed >> 32)) * ODD_MIXER;
    return static_cast<std::uint32_t>((mixed >> 32) % (RandomSeed::MODULUS - 1)) + 1;
}

} // namespace lumora::bots
