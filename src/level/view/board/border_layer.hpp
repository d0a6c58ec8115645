#pragma once

#include "level/view/board/border_pieces.hpp"
#include "level/view/play_view_kit.hpp"

namespace lumora {

/// The frame round the board, worked out once for the whole layout. Each row of it fades with the row of
/// cells that it lies in.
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

    const rules::Play& play_;
    /// The rim, which takes the colour of the tiles, and the gold on it, which must not.
    std::array<Texture, BorderPiece::KIND_COUNT> rims_;
    std::array<Texture, BorderPiece::KIND_COUNT> trims_;
    /// The first lies above the layout's row 0.
    std::vector<std::vector<Placed>> rows_;
};

} // namespace lumora
