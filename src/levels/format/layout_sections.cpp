/*
 * Reads the sections of a level's layout, mostly grids of words, into LayoutElements. `read` picks
 * the reader by the section's heading. Grids go through forEachCell, which hands over the filled
 * cells row by row, and readSymbol, which looks a word up in the alphabet of that grid. The
 * results gather in four lists, which `elements` joins. The readers count on that reading order,
 * and on the failure calls of Line not returning, since the code after them uses what was checked.
 */
#include "levels/format/layout_sections.hpp"

#include "levels/format/symbols.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace lumora::level_format {

namespace {

constexpr int MAX_DETAIL = 99;
constexpr int MAX_NUMBER = 9999;

// A symbol with one variant must match the whole word. One with more takes a single digit after
// its word, counted from 1: if "b" has code 20 and 3 variants, "b2" is 21, while "b", "b0" and
// "b4" do not match it.
std::optional<int> codeOf(std::string_view word, Alphabet alphabet) {
    for (const Symbol& symbol : alphabet) {
        if (symbol.variants == 1 && word == symbol.word) {
            return symbol.code;
        }
        if (symbol.variants > 1 && word.size() == symbol.word.size() + 1 && word.starts_with(symbol.word)) {
            if (const int variant = word.back() - '1'; variant >= 0 && variant < symbol.variants) {
                return symbol.code + variant;
            }
        }
    }
    return std::nullopt;
}

/// A symbol, with its detail after a colon where it has one.
LayoutElement readSymbol(const Line& line, std::string_view word, Alphabet alphabet, LayoutElement element) {
    const auto colon = word.find(':');
    const auto code = codeOf(word.substr(0, colon), alphabet);
    if (!code) {
        line.fail(fmt::format("\"{}\" is not a symbol of this grid", word));
    }
    element.code = *code;
    // Without a colon the element keeps the detail that the caller put in, which is how a blocker
    // gets its section's skin.
    if (colon != std::string_view::npos) {
        element.detail = line.whole(word.substr(colon + 1), 0, MAX_DETAIL);
    }
    return element;
}

/// Calls `visit(line, word, column, row)` for every cell of the section's grid that holds something.
template <typename Visitor>
void forEachCell(const Section& section, Visitor visit) {
    int row = 0;
    std::size_t width = 0;
    for (const Line& line : section.lines) {
        if (!line.key.empty()) {
            continue;
        }
        // The first row sets the width for the rest. A grid may be narrower than the board, but
        // its rows must agree, and an empty cell still needs its word to hold the column.
        width = row == 0 ? line.words.size() : width;
        if (width > LevelLayout::COLUMNS || row >= LevelLayout::MAX_ROWS) {
            line.fail(fmt::format("a grid has at most {} columns and {} rows", LevelLayout::COLUMNS,
                                  LevelLayout::MAX_ROWS));
        }
        if (line.words.size() != width) {
            line.fail(fmt::format("this row has {} cells, and the first has {}", line.words.size(), width));
        }
        for (int column = 0; const std::string_view word : line.words) {
            if (word != NOTHING) {
                visit(line, word, column, row);
            }
            ++column;
        }
        ++row;
    }
}

// Lines without a key are rows of the grid and pass. An empty list of keys therefore refuses every
// keyed line.
void allowKeys(const Section& section, std::initializer_list<std::string_view> keys) {
    for (const Line& line : section.lines) {
        if (!line.key.empty() && std::ranges::find(keys, line.key) == keys.end()) {
            line.failUnexpected();
        }
    }
}

// The first line with that key, or null if there is none.
const Line* findKey(const Section& section, std::string_view key) {
    const auto found = std::ranges::find(section.lines, key, &Line::key);
    return found == section.lines.end() ? nullptr : &*found;
}

/// The cells that a path names, with those between two that share a row or a column.
std::vector<HelpTile> readPath(const Line& line) {
    const auto towards = [](int from, int to) { return from + (to > from ? 1 : 0) - (to < from ? 1 : 0); };
    std::vector<HelpTile> path{line.cell(line.words.front())};
    for (const std::string_view word : line.words) {
        const HelpTile corner = line.cell(word);
        // Walks one cell at a time along the shared row or column: from (2,3) to (2,6) it adds
        // (2,4), (2,5) and (2,6). A corner that shares neither is added directly, as a jump. The
        // first word, or a repeated one, is already the end of the path and adds nothing.
        while (path.back() != corner) {
            const HelpTile last = path.back();
            const bool straight = last.x == corner.x || last.y == corner.y;
            path.push_back(straight ? HelpTile{towards(last.x, corner.x), towards(last.y, corner.y)}
                                    : corner);
        }
    }
    return path;
}

} // namespace

void LayoutSections::read(const Section& section) {
    section.heading.expectWords(1, 1);
    const std::string_view name = section.heading.words.front();
    if (name == "board") {
        readBoard(section);
    } else if (name == "floor") {
        readFloor(section);
    } else if (name == "blockers") {
        readBlockers(section);
    } else if (name == "walls") {
        readWalls(section);
    } else if (name == "elements") {
        readElements(section);
    } else {
        section.heading.failUnexpected();
    }
}

// The order of the layers is fixed here, so it does not depend on the order in which the sections
// were read.
std::vector<LayoutElement> LayoutSections::elements() const {
    Elements all;
    for (const Elements* layer : {&beneath_, &objects_, &above_, &listed_}) {
        all.insert(all.end(), layer->begin(), layer->end());
    }
    return all;
}

void LayoutSections::readBoard(const Section& section) {
    allowKeys(section, {"spawners", "upward", "boss", "platform"});
    // The grid comes first, wherever the keyed lines stand, because the column marks look for the
    // top object of a column and the boss needs its cells.
    forEachCell(section, [this](const auto&... cell) { readBoardCell(cell...); });

    if (const Line* spawners = findKey(section, "spawners")) {
        readColumnMarks(*spawners, layout_code::SPAWNER, above_);
    } else {
        // Leaving the line out means a spawner on every column that has an object; a board without
        // any has to say "none".
        for (int column = 0; column < LevelLayout::COLUMNS; ++column) {
            markColumn(column, layout_code::SPAWNER, above_);
        }
    }
    if (const Line* upward = findKey(section, "upward")) {
        readColumnMarks(*upward, layout_code::GRAVITY_UP, beneath_);
    }
    if (const Line* boss = findKey(section, "boss")) {
        readBoss(*boss);
    } else if (!bossCells_.empty()) {
        section.heading.fail("the board has a boss's cells, but no line \"boss = code colouring\"");
    }
    // Platforms are the one key that may repeat, so all the lines are gone through instead of
    // taking the first.
    for (const Line& line : section.lines) {
        if (line.key == "platform") {
            readPlatform(line);
        }
    }
}

void LayoutSections::readBoardCell(const Line& line, std::string_view word, int column, int row) {
    if (word == BOSS_CELL) {
        bossCells_.push_back({column, row});
    } else if (word.front() >= '0' && word.front() <= '9') {
        // A bare number is a gem, and the number is its detail. This is tested before the
        // alphabet, so no symbol of the board can begin with a digit.
        objects_.push_back({layout_code::GEM, column, row, line.whole(word, 1, COLOR_SLOTS)});
    } else {
        objects_.push_back(readSymbol(line, word, BOARD_SYMBOLS, {.column = column, .row = row}));
    }
}

void LayoutSections::readColumnMarks(const Line& line, int code, Elements& marks) const {
    if (line.words.size() == 1 && line.words.front() == "none") {
        return;
    }
    for (const std::string_view word : line.words) {
        markColumn(line.whole(word, 0, LevelLayout::COLUMNS - 1), code, marks);
    }
}

void LayoutSections::markColumn(int column, int code, Elements& marks) const {
    // The objects were added row by row from the top, so the first one found in a column is its
    // highest. A column without objects gets no mark, and cells of a boss are not among the
    // objects.
    const auto top = std::ranges::find(objects_, column, &LayoutElement::column);
    if (top != objects_.end()) {
        marks.push_back({code, column, top->row});
    }
}

void LayoutSections::readBoss(const Line& line) {
    line.expectWords(2, 2);
    const int code = line.whole(line.words[0], 0, MAX_NUMBER);
    if (!layout_code::isBoss(code) || bossCells_.empty()) {
        line.fail("a boss needs a boss's code, and its cells drawn on the board");
    }
    const HelpTile first = bossCells_.front();
    const HelpTile last = bossCells_.back();
    const int width = last.x - first.x + 1;
    const int height = last.y - first.y + 1;
    const auto inside = [&](HelpTile cell) { return cell.x >= first.x && cell.x <= last.x; };
    // In reading order the first cell is the top left corner and the last the bottom right. The
    // count alone is not enough: (2,1), (5,1), (2,2), (3,2) are 4 cells for a 2 by 2 box, but 5
    // lies outside its columns. Rows need no test, as the order already bounds them.
    if (std::ssize(bossCells_) != width * height || !std::ranges::all_of(bossCells_, inside)) {
        line.fail("the boss's cells are not one rectangle");
    }
    above_.push_back({code, first.x, first.y, line.whole(line.words[1], 0, MAX_DETAIL), width, height});
}

void LayoutSections::readPlatform(const Line& line) {
    const auto path = readPath(line);
    if (path.size() < 2 || platforms_ == layout_code::MAX_PLATFORMS) {
        line.fail("a board has at most four platforms, each of two cells or more");
    }
    // Each platform has its own pair of codes, one for its first cell and the next for the others.
    // The third platform starts at PLATFORM + 2 * PLATFORM_STRIDE.
    const int startCode = layout_code::PLATFORM + layout_code::PLATFORM_STRIDE * platforms_++;
    for (std::size_t index = 0; index < path.size(); ++index) {
        // Each cell points to the one after it, and the last back to the first: (0,0), (1,0),
        // (2,0) lead to (1,0), (2,0), (0,0).
        const HelpTile next = path[(index + 1) % path.size()];
        above_.push_back({.code = index == 0 ? startCode : startCode + 1,
                          .column = path[index].x,
                          .row = path[index].y,
                          .endColumn = next.x,
                          .endRow = next.y});
    }
}

void LayoutSections::readFloor(const Section& section) {
    allowKeys(section, {});
    forEachCell(section, [this](const Line& line, std::string_view word, int column, int row) {
        beneath_.push_back(readSymbol(line, word, FLOOR_SYMBOLS, {.column = column, .row = row}));
    });
}

void LayoutSections::readBlockers(const Section& section) {
    allowKeys(section, {"skin"});
    // The skin is the detail of every blocker in the section that does not give its own after a
    // colon.
    int skin = 0;
    if (const Line* line = findKey(section, "skin")) {
        line->expectWords(1, 1);
        skin = line->whole(line->words.front(), 0, MAX_DETAIL);
    }
    forEachCell(section, [&](const Line& line, std::string_view word, int column, int row) {
        above_.push_back(
            readSymbol(line, word, BLOCKER_SYMBOLS, {.column = column, .row = row, .detail = skin}));
    });
}

void LayoutSections::readWalls(const Section& section) {
    allowKeys(section, {});
    forEachCell(section, [this](const Line& line, std::string_view word, int column, int row) {
        // Each character is a wall of its own, so a word of two letters puts two elements on the
        // same cell.
        for (std::size_t edge = 0; edge < word.size(); ++edge) {
            above_.push_back(
                readSymbol(line, word.substr(edge, 1), WALL_SYMBOLS, {.column = column, .row = row}));
        }
    });
}

void LayoutSections::readElements(const Section& section) {
    allowKeys(section, {});
    for (const Line& line : section.lines) {
        // A missing word reads as 0, so the code can be read before it is known how many words the
        // line should have. The count is then checked by kind: 5 for a platform, 6 for a boss, and
        // 3 or 4 for the rest, whose detail is 0 when left out.
        const auto number = [&](std::size_t index) {
            return index < line.words.size() ? line.whole(line.words[index], -MAX_NUMBER, MAX_NUMBER) : 0;
        };
        LayoutElement element{number(0), number(1), number(2)};
        if (layout_code::isPlatform(element.code)) {
            line.expectWords(5, 5);
            element.endColumn = number(3);
            element.endRow = number(4);
        } else if (layout_code::isBoss(element.code)) {
            line.expectWords(6, 6);
            element = {element.code, element.column, element.row, number(3), number(4), number(5)};
        } else {
            line.expectWords(3, 4);
            element.detail = number(3);
        }
        listed_.push_back(element);
    }
}

} // namespace lumora::level_format
