/*
 * Turns the state of a board, or a play's queue of specials, into plain text. The dumps of whole
 * fields share one walker, `grid`, which asks a callback for the text of each cell and puts in the
 * spaces and line ends itself, so that a dump decides only what a cell says.
 */
#include "level/view/tester/board_dumps.hpp"

#include <fmt/core.h>

#include <functional>

namespace lumora {
namespace {

using rules::Board;
using rules::Cell;

constexpr std::string_view EMPTY_CELL = "???";

template <typename Number>
std::string digits(Number value) {
    // The remainder keeps the last three digits, so 1234 gives 234 and 7 gives 007. A minus sign
    // takes one of the three places, as in -05, and the cut is for longer negatives: -123 becomes
    // -12.
    return fmt::format("{:03}", static_cast<int>(value) % 1000).substr(0, 3);
}

std::string grid(int firstRow, int endRow, const std::function<std::string(Cell)>& textOf) {
    std::string text;
    for (int y = firstRow; y < endRow; ++y) {
        for (int x = 0; x < rules::FIELD_SIZE_W; ++x) {
            text += textOf({x, y}) + (x + 1 < rules::FIELD_SIZE_W ? ' ' : '\n');
        }
    }
    return text;
}

std::string window(const std::function<std::string(Cell)>& textOf) {
    return grid(0, rules::FIELD_SIZE_H, textOf);
}

} // namespace

std::string traceMap(const Board& board) {
    // `field` is a pointer to a member of Column, so one lambda serves them all. It walks a single
    // row and uses only the cell's x.
    const auto columns = [&](std::string_view title, auto field) {
        return fmt::format("{}\n{}", title,
                           grid(0, 1, [&](Cell cell) { return digits(board.column(cell.x).*field); }));
    };
    return columns("spawners", &rules::Column::hasSpawner) + columns("gravity", &rules::Column::gravity) +
           columns("first rows", &rules::Column::firstY) + columns("last rows", &rules::Column::lastY) +
           columns("cells", &rules::Column::cells) + "codes\n" +
           window([&](Cell cell) { return digits(board.at(cell).code); }) + "details\n" +
           window([&](Cell cell) { return digits(board.planned(cell).detail); });
}

std::string traceMapScroll(const Board& board) {
    // Rows count from the top of the window, so what has scrolled by comes off the plan's height:
    // 20 rows scrolled by 4 end at row 16. With nothing below the window the text is empty.
    return grid(rules::FIELD_SIZE_H, board.plan().height - board.scrollY(),
                [&](Cell cell) { return digits(board.planned(cell).code); });
}

std::string traceGems(const Board& board) {
    return window([&](Cell cell) {
        const rules::Square& square = board.at(cell);
        return square.gem ? digits(square.gem->type) : std::string(square.playable() ? EMPTY_CELL : "---");
    });
}

std::string traceBlockers(const Board& board) {
    return window([&](Cell cell) { return digits(board.at(cell).blocker.type); });
}

std::string traceWalls(const Board& board) {
    return window([&](Cell cell) {
        return fmt::format("0{:d}{:d}", board.planned(cell).wallTop, board.planned(cell).wallLeft);
    });
}

std::string traceObject(const Board& board, Cell cell) {
    const rules::Gem* gem = board.gem(cell);
    return gem != nullptr
               ? fmt::format("{} {} {}", digits(gem->type), digits(gem->mainType()), digits(gem->subType))
               : std::string(EMPTY_CELL);
}

std::string traceQueuedSpecials(const rules::Play& play) {
    std::string text;
    for (const rules::Special& special : play.queuedSpecials()) {
        text += fmt::format("{} {} {} {}\n", digits(special.cell.x), digits(special.cell.y),
                            digits(special.type), digits(special.subType));
    }
    return text;
}

} // namespace lumora
