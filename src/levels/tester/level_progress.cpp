/*
 * Turns the counters of a board into one score by multiplying each count by its weight and adding
 * up. The score of a change is summed term by term, with losses of specials left out, so it need
 * not equal the difference of two plain totals.
 */
#include "levels/tester/level_progress.hpp"

#include "platform/log.hpp"

#include <algorithm>
#include <string_view>

namespace lumora {
namespace {

struct KeyInfo {
    std::string_view name;
    double weight;
    // Only `debug` looks at this: a key without sides gets a single line there.
    bool sided = true;
};

// Indexed by `Key`, so the rows must keep the enum's order.
constexpr std::array<KeyInfo, LevelProgress::KEY_COUNT> KEYS{{
    {"00_GLOBAL", 2.5, false},
    {"01_BOXES", -0.5},
    {"02_SHIELDS", -0.5},
    {"03A_STONES", 0},
    {"03_CHAINS", -0.5},
    {"04_DUMMY", -1, false},
    {"05_BOOSTER_VERTICAL", 2},
    {"06_BOOSTER_HORIZONTAL", 2},
    {"07_BOOSTER_CROSS", 3},
    {"08_BOOSTER_DYNAMITE", 2},
    {"09_BOOSTER_DIAMOND", 5.5},
    {"10_BOOSTER_REPAINTER", 5.5},
    {"11_BOOSTER_PAIRS_CLASS0", 4},
    {"12_BOOSTER_PAIRS_CLASS1", 5},
    {"13_BOOSTER_PAIRS_CLASS2", 12},
    {"14_BOOSTER_PAIRS_CLASS3", 8},
    {"15_BOOSTER_PAIRS_CLASS4", 10},
    {"16_BOMBS_BLACK", -20, false},
    {"16_BOMBS_COUNTER", -20, false},
    {"17_BLOCKERS", -0.5},
    {"17_GEMS_CREATED", 0.01, false},
}};

} // namespace

void LevelProgress::reset() {
    // Both sides get the same weight, and weights set through `matrix` are lost.
    for (int key = 0; key < KEY_COUNT; ++key) {
        terms_[key].fill({0, KEYS[key].weight});
    }
}

double LevelProgress::weight() const {
    double total = 0;
    for (const auto& sides : terms_) {
        total += sides[OVER_EMPTY].value() + sides[OVER_OBJECT].value();
    }
    return total;
}

double LevelProgress::weight(const LevelProgress& old) const {
    double total = 0;
    for (int key = 0; key < KEY_COUNT; ++key) {
        total += change(old, key, OVER_EMPTY) + change(old, key, OVER_OBJECT);
    }
    return total;
}

void LevelProgress::debug(const LevelProgress& old, Log& log) const {
    for (int key = 0; key < KEY_COUNT; ++key) {
        if (KEYS[key].sided) {
            log.info("{}_OVER_EMPTY: {}", KEYS[key].name, change(old, key, OVER_EMPTY));
            log.info("{}_OVER_OBJECT: {}", KEYS[key].name, change(old, key, OVER_OBJECT));
        } else {
            log.info("{}: {}", KEYS[key].name, change(old, key, OVER_EMPTY));
        }
    }
    log.info("total: {}", weight(old));
}

// Boxes going from 10 to 8 at -0.5 score -4 - (-5) = 1. Using up a vertical special would score
// -2, but is raised to 0. The floor holds for each side alone, so a special that passes from one
// side to the other counts as newly made.
double LevelProgress::change(const LevelProgress& old, int key, Side side) const {
    const double difference = terms_[key][side].value() - old.terms_[key][side].value();
    return isSpecial(key) ? std::max(difference, 0.0) : difference;
}

} // namespace lumora
