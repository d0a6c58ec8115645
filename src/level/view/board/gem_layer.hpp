#pragma once

#include "level/view/board/gem_view.hpp"
#include "level/view/board/move_hint.hpp"

#include <unordered_map>

namespace lumora {

/// The objects of the board. Every frame it puts each one to rest in its cell and then lets the timeline move
/// it, so the picture cannot drift from the rules, whatever they have done in between.
class GemLayer final : public Node {
public:
    GemLayer(const PlayViewKit& kit, const BoardTextures& textures, const MoveHint& hint);

    void update(FrameTime time);
    void hear(const event::LavaBorn& born);
    void hear(const event::SwapStarted& started);

    /// Null for an object that is not shown.
    [[nodiscard]] const GemView* find(rules::GemId id) const;

private:
    struct Entry {
        GemView view;
        /// In this frame.
        bool seen = false;
        bool falling = false;
    };

    void show(const rules::Gem& gem, const Pose& pose);
    void showObjects();
    void dropUnseen();
    /// Calls `move(entry, motion, progress)` for each motion whose object is still shown.
    template <typename Move>
    void follow(const std::vector<rules::Motion>& motions, Move move);
    void followSwaps();
    void followFalls();
    void followSlidesAndShuffles();
    void followPlatforms();
    void followHint();
    [[nodiscard]] Entry* entryOf(rules::GemId id);

    const PlayViewKit& kit_;
    const rules::Play& play_;
    const BoardTextures& textures_;
    const MoveHint& hint_;
    Node& images_;
    Node& overlays_;
    std::unordered_map<rules::GemId, Entry> entries_;
};

} // namespace lumora
