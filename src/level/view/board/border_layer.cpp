/*
 * Works out the frame for the whole layout in the constructor, so that drawing only has to pick
 * the rows in view. Pieces are stored by layout row with placements that leave out the row's
 * height, and draw() adds that height and the row's fade. The two tables are indexed differently:
 * `rows_` starts at layout row -1, `holes_` at row 0.
 */
#include "level/view/board/border_layer.hpp"

#include "level/view/board/board_textures.hpp"
#include "level/view/board/shown_rows.hpp"

#include <deque>

namespace lumora {
namespace {

constexpr std::array PICTURES{assets::FIELD_ANGLE_OUT, assets::FIELD_ANGLE_IN, assets::FIELD_BORDER};

} // namespace

BorderLayer::BorderLayer(const PlayViewKit& kit)
    : play_(kit.play),
      hole_(kit.ui.images.gemTexture(assets::FIELD_HOLE)),
      holes_(enclosedHoles(kit.play.board().plan())) {
    for (std::size_t kind = 0; kind < PICTURES.size(); ++kind) {
        rims_[kind] = kit.ui.images.gemTexture(PICTURES[kind]);
        trims_[kind] =
            kit.ui.images.gemTexture(std::string(PICTURES[kind]).append(assets::FIELD_TRIM_SUFFIX));
    }
    // A piece lies in the empty cell beside the board, so the scan goes one cell beyond the layout
    // on every side. The upper edge of a board cell in row 0, for example, belongs to row -1 and
    // is stored in `rows_[0]`.
    for (int y = -1; y <= rules::FIELD_SIZE_HMAX; ++y) {
        std::vector<Placed>& row = rows_.emplace_back();
        for (int x = -1; x <= rules::FIELD_SIZE_W; ++x) {
            for (const BorderPiece& piece : borderPiecesAt(play_.board().plan(), {x, y})) {
                row.push_back({piece.kind, placementOf(piece, x)});
            }
        }
    }
}

// A flood fill from the corner outside the layout, through cells that are not outlined; what it
// never reaches is enclosed. It steps sideways, up and down but not diagonally, so a hole that
// meets the outside only at a corner counts as enclosed.
std::vector<std::vector<int>> BorderLayer::enclosedHoles(const rules::BoardPlan& plan) {
    // The open air round the layout, a cell wide, and every hole that it reaches through other holes.
    const int width = rules::FIELD_SIZE_W + 2;
    const int height = plan.height + 2;
    std::vector<bool> outside(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Shifted by one in both directions, so that the ring at -1 has a place: cell (-1, -1) is 0
    // and cell (0, 0) is width + 1.
    const auto index = [&](rules::Cell cell) {
        return static_cast<std::size_t>(cell.y + 1) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(cell.x + 1);
    };
    std::deque<rules::Cell> open{{-1, -1}};
    outside[index({-1, -1})] = true;
    while (!open.empty()) {
        const rules::Cell cell = open.front();
        open.pop_front();
        for (const rules::Cell step : {rules::UP, rules::DOWN, rules::LEFT, rules::RIGHT}) {
            const rules::Cell next = cell + step;
            const bool inside = next.x >= -1 && next.x < width - 1 && next.y >= -1 && next.y < height - 1;
            // `inside` has to be tested first, because index() is valid only within the ring.
            if (inside && !outside[index(next)] && !plan.at(next).outlined) {
                // Marked when it joins the queue, not when it leaves, so no cell is queued twice.
                outside[index(next)] = true;
                open.push_back(next);
            }
        }
    }
    // Sized for the tallest layout; rows past the plan's height keep an empty list, which draw()
    // can still index.
    std::vector<std::vector<int>> holes(rules::FIELD_SIZE_HMAX);
    for (int y = 0; y < plan.height; ++y) {
        for (int x = 0; x < rules::FIELD_SIZE_W; ++x) {
            if (!plan.at({x, y}).outlined && !outside[index({x, y})]) {
                holes[y].push_back(x);
            }
        }
    }
    return holes;
}

Matrix BorderLayer::placementOf(const BorderPiece& piece, int column) const {
    const Size size = rims_[piece.kind].size();
    const Point position = cornerOf({column, 0}) + piece.anchor;
    if (piece.kind == BorderPiece::STRIP) {
        return Matrix::placing(position, {piece.length / size.width, 1}, piece.rotation);
    }
    // The pivot is the picture's point that lands on the anchor, and mirroring turns the picture
    // about it. An outer corner hangs by its lower right point, an inner one by its upper left.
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

    // A closed end adds the row of pieces just outside the cells. With `scrollY` 1 and a first row
    // of -1, the sum is 0, so the top is closed, the loop starts at -2 and reads `rows_[0]`.
    for (int y = shown.first() - (closedAbove ? 1 : 0); y < rules::FIELD_SIZE_H + (closedBelow ? 1 : 0);
         ++y) {
        const double alpha = shown.alpha(y);
        const int layoutRow = board.scrollY() + y;
        if (layoutRow >= 0 && layoutRow < rules::FIELD_SIZE_HMAX && y >= 0 && y < rules::FIELD_SIZE_H) {
            for (const int x : holes_[layoutRow]) {
                painter.piece(hole_, Matrix::placing(cornerOf({x, y}), {1, 1}, 0), {WHITE, alpha});
            }
        }
        for (const Placed& piece : rows_[board.scrollY() + y + 1]) {
            Matrix placement = piece.placement;
            // The stored placement was made for row 0, so the copy is moved down to the row where
            // it shows now.
            placement.ty += y * GEM_SIZE;
            painter.piece(rims_[piece.kind], placement, {TILES_COLOR, TILES_ALPHA0 * alpha});
            painter.piece(trims_[piece.kind], placement, {WHITE, alpha});
        }
    }
}

} // namespace lumora
