#include "level/rules/moves/move_search.hpp"

#include "level/rules/moves/swap_rules.hpp"

namespace lumora::rules {

namespace {

/// Seen from the cell in which a gem arrives: where it comes from, and the other two cells of its line.
struct Variant {
    Cell from;
    Cell first;
    Cell second;
};

constexpr Variant PATTERNS[][4] = {
    // At the end of a column, from the side.
    {{RIGHT, DOWN, DOWN * 2}, {RIGHT, UP, UP * 2}, {LEFT, DOWN, DOWN * 2}, {LEFT, UP, UP * 2}},
    // At the end of a row, from above or below.
    {{DOWN, LEFT, LEFT * 2}, {DOWN, RIGHT, RIGHT * 2}, {UP, LEFT, LEFT * 2}, {UP, RIGHT, RIGHT * 2}},
    // Into the middle.
    {{RIGHT, DOWN, UP}, {LEFT, DOWN, UP}, {DOWN, RIGHT, LEFT}, {UP, RIGHT, LEFT}},
    // Along the line.
    {{DOWN, UP, UP * 2}, {UP, DOWN, DOWN * 2}, {RIGHT, LEFT, LEFT * 2}, {LEFT, RIGHT, RIGHT * 2}}};

/// One walk over the board. A pattern is given up at its first variant that a wall forbids, unless the walk
/// is thorough.
class Search {
public:
    Search(const Board& board, bool thorough) : board_(board), thorough_(thorough) {}

    [[nodiscard]] std::optional<Swap> run() const {
        for (const Cell cell : WINDOW_CELLS) {
            if (const std::optional<Swap> move = pairAt(cell)) {
                return move;
            }
        }
        for (const Cell cell : WINDOW_CELLS) {
            for (const auto& pattern : PATTERNS) {
                if (const std::optional<Swap> move = lineAt(cell, pattern)) {
                    return move;
                }
            }
        }
        return std::nullopt;
    }

private:
    [[nodiscard]] const Gem* movableGem(Cell cell) const {
        const Gem* gem = board_.freeGem(cell);
        return gem && gem->canTouch() && gem->canCombo() ? gem : nullptr;
    }

    [[nodiscard]] std::optional<Swap> pairAt(Cell cell) const {
        const Gem* gem = movableGem(cell);
        for (const Cell step : {RIGHT, DOWN}) {
            const Gem* partner = gem ? movableGem(cell + step) : nullptr;
            if (const Swap move{cell, cell + step}; partner && pairingOf(*gem, *partner) != Pairing::None) {
                if (endsPattern(move)) {
                    return unlessWalled(move);
                }
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<Swap> lineAt(Cell cell, const Variant (&pattern)[4]) const {
        const Gem* displaced = board_.freeGem(cell);
        for (const Variant& variant : pattern) {
            const Swap move{cell, cell + variant.from};
            const Gem* gem =
                displaced && displaced->canTouch(move.direction()) ? movableGem(move.end) : nullptr;
            if (gem && board_.matchType(cell + variant.first) == gem->type &&
                board_.matchType(cell + variant.second) == gem->type && endsPattern(move)) {
                return unlessWalled(move);
            }
        }
        return std::nullopt;
    }

    [[nodiscard]] bool endsPattern(Swap move) const { return !thorough_ || !board_.hasWall(move); }

    [[nodiscard]] std::optional<Swap> unlessWalled(Swap move) const {
        return board_.hasWall(move) ? std::nullopt : std::optional(move);
    }

    const Board& board_;
    bool thorough_;
};

} // namespace

std::optional<Swap> findMove(const Board& board) {
    const std::optional<Swap> move = Search(board, false).run();
    return move ? move : Search(board, true).run();
}

std::vector<Swap> findAllMoves(const Board& board) {
    std::vector<Swap> moves;
    for (const Cell cell : WINDOW_CELLS) {
        for (const Cell step : {RIGHT, DOWN}) {
            if (const Swap swap{cell, cell + step}; isMove(board, swap)) {
                moves.push_back(swap);
            }
        }
    }
    return moves;
}

} // namespace lumora::rules
