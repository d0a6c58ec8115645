#pragma once

#include "level/view/board/border_pieces.hpp"
#include "level/view/play_view_kit.hpp"

namespace lumora {

/// The frame round the board, worked out once for the whole layout. Each row of it fades with the row of
/// cells that it lies in. A hole that the board closes round is dark inside, so that the scenery behind it
/// never passes for a gem or a tile.
class BorderLayer final : public Node {
public:
    explicit BorderLayer(const PlayViewKit& kit);

protected:
    void draw(Painter& painter) const override;

private:
    struct Placed {
        BorderPiece::Kind kind;
        /// From the left end of its row.
        Matrix placement;
    };

    [[nodiscard]] Matrix placementOf(const BorderPiece& piece, int column) const;
    /// By layout row, the columns of the holes from which no way leads out of the layout but across it.
    [[nodiscard]] static std::vector<std::vector<int>> enclosedHoles(const rules::BoardPlan& plan);

    const rules::Play& play_;
    /// The rim, which takes the colour of the tiles, and the gold on it, which must not.
    std::array<Texture, BorderPiece::KIND_COUNT> rims_;
    std::array<Texture, BorderPiece::KIND_COUNT> trims_;
    Texture hole_;
    std::vector<std::vector<int>> holes_;
    /// The first lies above the layout's row 0.
    std::vector<std::vector<Placed>> rows_;
};

} // namespace lumora
