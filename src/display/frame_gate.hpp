#pragma once

#include "display/draw_list.hpp"

#include <array>
#include <cstdint>

namespace lumora {

/// Decides, for each painted frame, whether it is worth showing. The game ticks at its full rate whatever is
/// shown; what is only drawn and presented is spared. A frame like the one shown last is never drawn again;
/// one in which nothing but idle animations moved waits until as many ticks have passed since the last frame
/// shown as the quickest pace of those that moved (`DrawList::IDLE_TICKS`, unless a node asked for a slower
/// one), so idle screens draw at a fraction of the rate while every other motion, and every answer to the
/// player, is shown at once.
class FrameGate {
public:
    /// `answering` is set when the player did something since the last tick. `shownScale` is the window's
    /// pixels to a stage pixel, as the frame will be shown.
    [[nodiscard]] bool show(const DrawList& frame, bool answering, double shownScale);

private:
    struct Digest {
        std::uint64_t all = 0;
        std::uint64_t steady = 0;
        /// The idle quads of each pace, by its ticks.
        std::array<std::uint64_t, DrawList::SLOWEST_IDLE_TICKS + 1> idle{};
        bool fresh = false;

        bool operator==(const Digest&) const = default;
    };
    [[nodiscard]] static Digest digestOf(const DrawList& frame, double shownScale);

    Digest shown_;
    bool anyShown_ = false;
    int ticksSinceShown_ = 0;
};

} // namespace lumora
