#include "level/view/board/border_layer.hpp"

#include "level/view/board/board_textures.hpp"
#include "level/view/board/shown_rows.hpp"

namespace lumora {
namespace {

constexpr std::array PICTURES{assets::FIELD_ANGLE_OUT, assets::FIELD_ANGLE_IN, assets::FIELD_BORDER};

} // namespace

BorderLayer::BorderLayer(const PlayViewKit& kit) : play_(kit.play) {
    for (std::size_t kind = 0; kind < PICTURES.size(); ++kind) {
        rims_[kind] = kit.ui.images.gemTexture(PICTURES[kind]);
        trims_[kind] =
            kit.ui.images.gemTexture(std::string(PICTURES[kind]).append(assets::FIELD_TRIM_SUFFIX));
    }
    for (int y = -1; y <= rules::FIELD_SIZE_HMAX; ++y) {
        std::vector<Placed>& row = rows_.emplace_back();
        for (int x = -1; x <= rules::FIELD_SIZE_W; ++x) {
            for (const BorderPiece& piece : borderPiecesAt(play_.board().plan(), {x, y})) {
                row.push_back({piece.kind, placementOf(piece, x)});
            }
        }
    }
}

Matrix BorderLayer::placementOf(const BorderPiece& piece, int column) const {
    const Size size = rims_[piece.kind].size();
    const Point position = cornerOf({column, 0}) + piece.anchor;
    if (piece.kind == BorderPiece::STRIP) {
        return Matrix::placing(position, {piece.length / size.width, 1}, piece.rotation);
    }
    const Point pivot = piece.kind == BorderPiece::OUTER_CORNER ? Point{size.width, size.height} : Point{};
    return Matrix::placing(position, piece.mirror, 0, pivot);
}

void BorderLayer::draw(Painter& painter) const {
    const ShownRows shown(play_);
    const rules::Board& board = play_.board();
    // The frame stays open at an end where the layout goes on.
    const bool closedAbove = board.scrollY() + shown.first() == 0;
    const bool closedBelow = play_.params().gameMode != GameMode::Guards ||
                             board.scrollY() + rules::FIELD_SIZE_H >= board.plan().height;

    for (int y = shown.first() - (closedAbove ? 1 : 0); y < rules::FIELD_SIZE_H + (closedBelow ? 1 : 0);
         ++y) {
        const double alpha = shown.alpha(y);
        for (const Placed& piece : rows_[board.scrollY() + y + 1]) {
            Matrix placement = piece.placement;
            placement.ty += y * GEM_SIZE;
            painter.piece(rims_[piece.kind], placement, {TILES_COLOR, TILES_ALPHA0 * alpha});
            painter.piece(trims_[piece.kind], placement, {WHITE, alpha});
        }
    }
}

} // namespace lumora
