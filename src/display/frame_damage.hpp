#pragma once

#include "display/draw_list.hpp"

#include <cstdint>
#include <vector>

namespace lumora {

/// A run of quads in a draw list: `count` of them from `first` on.
struct QuadRun {
    std::size_t first;
    std::size_t count;

    bool operator==(const QuadRun&) const = default;
};

/// The runs of a batch's quads that may touch pixels within `area`, in stage pixels, in their order. The
/// others leave that area as it is, so that drawing an area again need not pass them to the graphics card,
/// which holds on to every quad given until the frame is done.
[[nodiscard]] std::vector<QuadRun> quadsTouching(const DrawList& list, const DrawList::Batch& batch,
                                                 const Rect& area);

/// Finds where a frame differs from the one drawn before it, so that only those parts of the stage need be
/// drawn again over a kept copy of the last. A quad that is in both frames, in the same place and in the same
/// order among the others that stay, leaves its pixels as they were; only the places of quads that came,
/// went or moved are drawn again. New pixels on a page, a change of the backdrop or of the stage's size, or
/// so much change that little would be spared, ask for the whole stage.
class FrameDamage {
public:
    /// At most this many areas are drawn again; more are joined.
    static constexpr std::size_t MOST_AREAS = 16;
    /// Beyond this share of the stage, the whole is drawn.
    static constexpr double MOST_SHARE = 0.6;

    /// The areas of the stage, in whole stage pixels, that differ from the frame last given; null when the
    /// whole stage is to be drawn. An empty list means nothing differs. `shownScale` is the window's pixels
    /// to a stage pixel, as the frame is drawn.
    [[nodiscard]] const std::vector<Rect>* next(const DrawList& frame, double shownScale);
    /// The next frame is drawn whole: the kept copy is gone.
    void forget() { keys_.clear(); }

private:
    struct Key {
        std::uint64_t digest;
        Rect bounds;
    };
    [[nodiscard]] static std::vector<Key> keysOf(const DrawList& frame, double shownScale);
    [[nodiscard]] static std::uint64_t backdropOf(const DrawList& frame);
    [[nodiscard]] bool changed(const std::vector<Key>& now);
    void join(Size stage);

    std::vector<Key> keys_;
    std::uint64_t backdrop_ = 0;
    Size stage_;
    std::vector<Rect> areas_;
};

} // namespace lumora
