#pragma once

#include "levels/tutorial_step.hpp"

#include <string>
#include <string_view>
#include <vector>

/// The grammar of level files, below the meaning of any section. Everything here points into the file's text.
namespace lumora::level_format {

/// A line that is not blank: either "key = words" or a row of words.
struct Line {
    std::string_view file;
    int number = 0;
    /// Empty in a row.
    std::string_view key;
    std::vector<std::string_view> words;

    [[noreturn]] void fail(const std::string& reason) const;
    [[noreturn]] void failUnexpected() const;
    void expectWords(std::size_t least, std::size_t most) const;

    [[nodiscard]] double real(std::string_view word) const;
    [[nodiscard]] int whole(std::string_view word, int min, int max) const;
    /// "column,row", on the board.
    [[nodiscard]] HelpTile cell(std::string_view word) const;
};

struct Section {
    /// The words between the brackets; none for the record, which opens the file.
    Line heading;
    std::vector<Line> lines;
};

enum class Extent { RecordOnly, WholeFile };

/// The first section is always the record.
[[nodiscard]] std::vector<Section> splitSections(std::string_view text, std::string_view file, Extent extent);

[[nodiscard]] std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators);

} // namespace lumora::level_format
