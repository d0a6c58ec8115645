/*
 * Turns a level into text: its record into one line of JSON, and its layout into grids of short
 * words set side by side. For the drawing, each element is offered to every grid, and a grid
 * ignores the empty word that it gets for an element it has no symbol for. The grids are then
 * joined line by line, with the board setting the height.
 */
#include "level_text.hpp"

#include "levels/format/symbols.hpp"
#include "levels/level_fields.hpp"

#include <fmt/format.h>

namespace lumora::level_tool {

using namespace level_format;

namespace {

constexpr int CELL_WIDTH = 3;

/// The words of a grid, by row and column.
struct Grid {
    std::string_view title;
    std::vector<std::array<std::string, LevelLayout::COLUMNS>> rows;

    void add(int column, int row, std::string_view word) {
        // Rows are added on demand, so a word in row 4 of a grid with two rows makes it five.
        // Columns outside the layout are dropped, which also clips a boss that reaches over the
        // edge.
        if (!word.empty() && column >= 0 && column < LevelLayout::COLUMNS && row >= 0) {
            rows.resize(std::max<std::size_t>(rows.size(), row + 1));
            // Appended, so elements that share a cell are all shown, in layout order.
            rows[row][column] += word;
        }
    }

    [[nodiscard]] std::string line(std::size_t row) const {
        std::string text;
        for (int column = 0; column < LevelLayout::COLUMNS; ++column) {
            // A grid may have fewer rows than the board; the lines it lacks are drawn as empty
            // cells.
            const bool filled = row < rows.size() && !rows[row][column].empty();
            text += fmt::format("{:<{}}", filled ? rows[row][column] : NOTHING, CELL_WIDTH);
        }
        return text;
    }
};

std::string wordFor(int code, Alphabet alphabet) {
    for (const Symbol& symbol : alphabet) {
        if (layout_code::isOf(code, symbol.code, symbol.variants)) {
            // Variants are numbered from 1, so the code two above the symbol's own gets the number
            // 3.
            return fmt::format("{}{}", symbol.word,
                               symbol.variants > 1 ? std::to_string(code - symbol.code + 1) : "");
        }
    }
    return {};
}

void addObject(Grid& board, const LayoutElement& element) {
    if (layout_code::isBoss(element.code)) {
        // Counts through the boss row by row: with width 2 at column 3, row 1, cell 3 falls on
        // column 4, row 2.
        for (int cell = 0; cell < element.width * element.height; ++cell) {
            board.add(element.column + cell % element.width, element.row + cell / element.width, BOSS_CELL);
        }
    } else if (element.code == layout_code::GEM && element.detail != 0) {
        board.add(element.column, element.row, std::to_string(element.detail));
    } else {
        board.add(element.column, element.row, wordFor(element.code, BOARD_SYMBOLS));
    }
}

std::string_view arrowFor(const LayoutElement& element) {
    if (element.code == layout_code::GRAVITY_UP) {
        return "up";
    }
    if (!layout_code::isPlatform(element.code)) {
        return {};
    }
    if (element.endRow == element.row) {
        return element.endColumn > element.column ? ">" : "<";
    }
    return element.endRow > element.row ? "v" : "^";
}

std::string toJson(const FieldValue& value) {
    if (const auto* list = std::get_if<std::vector<double>>(&value)) {
        return fmt::format("[{}]", fmt::join(*list, ","));
    }
    const auto* number = std::get_if<double>(&value);
    // What is neither a list nor a number must be a bool; another type added to the variant would
    // throw here until it has its own branch.
    return number != nullptr ? fmt::format("{}", *number) : fmt::format("{}", std::get<bool>(value));
}

} // namespace

std::string recordAsJson(LevelId id, const LevelData& data) {
    // The id comes first, so each field can lead with its comma, and a record that sets none still
    // closes properly.
    std::string json = fmt::format("{{\"id\":{}", id);
    for (const NamedField& field : fieldsOf(data)) {
        json += fmt::format(",\"{}\":{}", field.name, toJson(field.value));
    }
    return json + "}";
}

std::string drawLayout(const LevelLayout& layout) {
    Grid board{"board"};
    Grid floor{"floor"};
    Grid blockers{"blockers"};
    Grid walls{"walls"};
    Grid motion{"platforms and gravity"};
    for (const LayoutElement& element : layout.elements) {
        addObject(board, element);
        floor.add(element.column, element.row, wordFor(element.code, FLOOR_SYMBOLS));
        blockers.add(element.column, element.row, wordFor(element.code, BLOCKER_SYMBOLS));
        walls.add(element.column, element.row, wordFor(element.code, WALL_SYMBOLS));
        motion.add(element.column, element.row, arrowFor(element));
    }

    std::vector<std::string> lines(board.rows.size() + 1);
    for (const Grid* grid : {&board, &floor, &blockers, &walls, &motion}) {
        for (std::size_t line = 0; line < lines.size() && !grid->rows.empty(); ++line) {
            // Padding to one cell more than the columns need leaves a gap before the next grid.
            lines[line] += fmt::format("{:<{}}", line == 0 ? grid->title : grid->line(line - 1),
                                       CELL_WIDTH * (LevelLayout::COLUMNS + 1));
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        // On a blank line the search gives npos, which wraps to 0 when 1 is added, so the line
        // comes out empty.
        text += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    }
    return text;
}

} // namespace lumora::level_tool
