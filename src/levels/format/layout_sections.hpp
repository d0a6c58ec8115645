#pragma once

#include "levels/format/sections.hpp"
#include "levels/level_layout.hpp"

namespace lumora::level_format {

/// Turns the sections that draw the board into layout elements. Whatever their order in the file, floors and
/// gravity marks go beneath the gems, whose colours they would otherwise erase.
class LayoutSections {
public:
    void read(const Section& section);
    [[nodiscard]] std::vector<LayoutElement> elements() const;

private:
    using Elements = std::vector<LayoutElement>;

    void readBoard(const Section& section);
    void readBoardCell(const Line& line, std::string_view word, int column, int row);
    void readColumnMarks(const Line& line, int code, Elements& marks) const;
    void markColumn(int column, int code, Elements& marks) const;
    void readBoss(const Line& line);
    void readPlatform(const Line& line);
    void readFloor(const Section& section);
    void readBlockers(const Section& section);
    void readWalls(const Section& section);
    void readElements(const Section& section);

    Elements beneath_;
    Elements objects_;
    Elements above_;
    Elements listed_;
    std::vector<HelpTile> bossCells_;
    int platforms_ = 0;
};

} // namespace lumora::level_format
