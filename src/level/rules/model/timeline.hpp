#pragma once

#include "level/rules/model/board.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace lumora::rules {

/// A stretch of time that is queued with a delay and a duration, and gets its instants from the first frame
/// that sees it. All are whole milliseconds.
class Span {
public:
    Span() = default;
    Span(double delay, double duration) : start_(std::trunc(delay)), duration_(std::trunc(duration)) {}

    /// The delay counts from `instant`. Only the first call has an effect.
    void begin(double instant) {
        if (!begun_) {
            start_ = std::trunc(instant + start_);
            begun_ = true;
        }
    }

    /// 0 until the delay is over, 1 at the end, and more after it.
    [[nodiscard]] double progress(double now) const {
        if (!begun_ || now <= start_) {
            return 0;
        }
        return duration_ > 0 ? (now - start_) / duration_ : std::numeric_limits<double>::infinity();
    }

    [[nodiscard]] bool complete(double now) const { return progress(now) >= 1; }

private:
    double start_ = 0;
    double duration_ = 0;
    bool begun_ = false;
};

/// An object on its way. The board already has it at its destination.
struct Motion {
    GemId gem{};
    /// A new gem comes from outside the window.
    Cell from;
    Cell to;
    Span span;
    /// A new gem, which fades in as it comes.
    bool born = false;
    bool landed = false;
};

/// Something that has left the board and is still fading.
struct Removal {
    std::variant<Gem, Blocker> object;
    Cell cell;
    Span span;
};

/// A blocker that has lost a layer.
struct Wobble {
    Cell cell;
    /// The way in which it turns first: 1 or -1.
    int direction = 1;
    Span span;
};

/// A cell that counts as water already, but whose tile has yet to appear.
struct WaterSpawn {
    Cell cell;
    Span span;
};

/// An object that a platform carries; the indices are into the plan's platforms.
struct PlatformRide {
    GemId gem{};
    int platform = 0;
    int element = 0;
};

struct PlatformStep {
    /// The indices of the platforms that run.
    std::vector<int> platforms;
    std::vector<PlatformRide> rides;
    Span span;
};

/// The field on its way up. The board has moved already, so it is drawn lower at first.
struct Scroll {
    /// The rows that have left the window, the top one first. As many have come in at the bottom.
    std::vector<Board::Row> leaving;
    /// The layout ends here, so the bottom border comes in too.
    bool last = false;
    Span span;
    /// Entry n is the fading out of the nth leaving row and the fading in of the nth new one. The last scroll
    /// has one more, for the bottom border.
    std::vector<Span> rowFades;
};

/// Everything that is under way on the board, for the view to draw. An object that is in no list rests in
/// its cell.
struct Timeline {
    /// A fall is over only at this progress, so that the gem may ease into its cell.
    static constexpr double FALL_END = 1.1;

    std::vector<Motion> swaps;
    /// The swapped gems go out and come back, and the board never saw them move.
    bool swapReturns = false;
    std::vector<Motion> falls;
    std::vector<Motion> slides;
    /// While an arrangement is still being sought, these wait at progress 0.
    std::vector<Motion> shuffles;
    bool shuffleRuns = false;
    std::vector<Removal> removals;
    std::vector<Wobble> wobbles;
    std::vector<WaterSpawn> waterSpawns;
    std::optional<PlatformStep> platformStep;
    std::optional<Scroll> scroll;
    /// The beaten boss; its cells open at the end.
    std::optional<Span> bossFade;
    /// The undo booster's swirl, from its use until play goes on.
    std::optional<Span> undo;
};

} // namespace lumora::rules
