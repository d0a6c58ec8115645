#pragma once

#include <array>
#include <cstddef>

namespace lumora {

class Log;

/// A board as the level tester sees it: counters, each with the weight that makes it a part of one score.
class LevelProgress {
public:
    /// What is counted twice over: on bare cells, and on cells that have ice or water.
    enum Side { OVER_EMPTY, OVER_OBJECT };

    enum Key {
        GLOBAL,
        BOXES,
        SHIELDS,
        STONES,
        CHAINS,
        DUMMY,
        /// The specials, in the order of their subtypes.
        BOOSTER_VERTICAL,
        BOOSTER_HORIZONTAL,
        BOOSTER_CROSS,
        BOOSTER_DYNAMITE,
        BOOSTER_DIAMOND,
        BOOSTER_REPAINTER,
        /// Neighbouring specials, by how much they do together.
        BOOSTER_PAIRS_CLASS0,
        BOOSTER_PAIRS_CLASS1,
        BOOSTER_PAIRS_CLASS2,
        BOOSTER_PAIRS_CLASS3,
        BOOSTER_PAIRS_CLASS4,
        BOMBS_BLACK,
        BOMBS_COUNTER,
        BLOCKERS,
        GEMS_CREATED,
        KEY_COUNT,
    };

    /// The weights of a stone on the side where it is in the way, and on the other.
    static constexpr double STONES_MIN_K = 0;
    static constexpr double STONES_MAX_K = 14;

    LevelProgress() { reset(); }
    /// The default weights, and nothing counted.
    void reset();

    /// A key that has no sides uses the first.
    [[nodiscard]] double& data(Key key, Side side = OVER_EMPTY) { return terms_[key][side].data; }
    [[nodiscard]] double& matrix(Key key, Side side = OVER_EMPTY) { return terms_[key][side].weight; }

    [[nodiscard]] double weight() const;
    /// The score of the change since `old`. Specials count when they are made, but cost nothing to use.
    [[nodiscard]] double weight(const LevelProgress& old) const;
    /// Writes the terms of that change, and their total.
    void debug(const LevelProgress& old, Log& log) const;

    [[nodiscard]] static constexpr bool isSpecial(int key) {
        return key >= BOOSTER_VERTICAL && key <= BOOSTER_PAIRS_CLASS4;
    }

private:
    struct Term {
        double data = 0;
        double weight = 0;

        [[nodiscard]] double value() const { return data * weight; }
    };

    [[nodiscard]] double change(const LevelProgress& old, int key, Side side) const;

    std::array<std::array<Term, 2>, KEY_COUNT> terms_;
};

} // namespace lumora
