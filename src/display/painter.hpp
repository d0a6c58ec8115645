#pragma once

#include "display/draw_list.hpp"

#include <optional>

namespace lumora {

class Node;

/// The colour and opacity of one corner, or of a whole picture.
struct Shade {
    Rgb colour = WHITE;
    double alpha = 1;
};

/// Top left, top right, bottom left, bottom right.
using CornerShades = std::array<Shade, 4>;

/// Walks the tree and batches what the nodes draw. A node draws in its own space; whatever falls outside
/// the stage or the clip is dropped here.
class Painter {
public:
    Painter(DrawList& list, Size stageSize);

    void paint(const Node& node);

    /// Whether any of that area would show: lets a node skip many quads at once.
    [[nodiscard]] bool sees(const Rect& area) const;

    /// A rectangle of plain colour.
    void fill(const Rect& area, const CornerShades& shades);
    /// Stretches the texture over the area.
    void picture(const Texture& texture, const Rect& area, Shade tint);
    void picture(const Texture& texture, const Rect& area, const CornerShades& shades);
    /// Stretches one part of the texture over the area.
    void picture(const Texture& texture, const Rect& part, const Rect& area, Shade tint);

    /// For nodes that place many loose pieces, as clips and particles do. No blend means the node's.
    /// A soft piece may be drawn at a lower resolution.
    void piece(const Texture& texture, const Matrix& placement, Shade tint, std::optional<Blend> blend = {},
               bool soft = false);
    void plainPiece(Size size, const Matrix& placement, Shade tint, std::optional<Blend> blend = {},
                    bool soft = false);

private:
    struct State {
        Matrix toStage;
        double alpha = 1;
        double brightness = 1;
        Blend blend = Blend::Normal;
        Rect scissor;
        bool idling = false;
        int idleTicks = DrawList::IDLE_TICKS;
        bool backdrop = false;
        bool bandsOnly = false;
        bool soft = false;
    };

    void paint(const Node& node, const State& parent);
    [[nodiscard]] State pieceState(const Matrix& placement, std::optional<Blend> blend, bool soft) const;
    /// The texture over the area, as one quad or as its trimmed parts.
    void whole(const State& state, const Texture& texture, const Rect& area, Shade tint);
    /// Appends a quad that has no colours yet; null when none of it would show.
    DrawList::Corners* place(const State& state, const Texture* texture,
                             const Texture::Coordinates& coordinates, const Rect& area);
    void noteBackdrop(const State& state, const std::shared_ptr<TexturePage>& page, Blend blend);
    static void shade(DrawList::Corners* corners, const State& state, Shade shade);
    static void shade(DrawList::Corners* corners, const State& state, const CornerShades& shades);

    DrawList& list_;
    State stageState_;
    const State* state_ = &stageState_;
};

} // namespace lumora
