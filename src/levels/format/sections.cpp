/*
 * Cuts a level file's text into sections of lines and words, and turns words into checked numbers
 * and cells. splitSections strips each line and passes it to readHeading or readLine, which fill
 * in a Line that already carries its file name and number. The members of Line are called later,
 * once a word's meaning is known, and what they refuse ends as a LevelFileError that names the
 * place.
 */
#include "levels/format/sections.hpp"

#include "levels/level_file.hpp"
#include "levels/level_layout.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace lumora::level_format {

namespace {

constexpr std::string_view BLANKS = " \t\r";

// The whole word has to be used up, so "12x" is refused rather than read as 12.
template <typename Number>
bool parse(std::string_view word, Number& number) {
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    return error == std::errc() && stop == end;
}

std::string_view withoutCommentAndBlanks(std::string_view text) {
    text = text.substr(0, text.find("//"));
    const auto first = text.find_first_not_of(BLANKS);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

Line readHeading(Line line, std::string_view text) {
    line.words = splitWords(text.substr(1, text.size() - 2), BLANKS);
    if (!text.ends_with(']') || line.words.empty()) {
        line.fail("a section's heading is its name in brackets");
    }
    return line;
}

// The first "=" parts the key from the words; text without one becomes a row, whose key stays
// empty.
Line readLine(Line line, std::string_view text) {
    if (const auto equals = text.find('='); equals != std::string_view::npos) {
        line.key = withoutCommentAndBlanks(text.substr(0, equals));
        text.remove_prefix(equals + 1);
        if (line.key.empty()) {
            line.fail("a name is missing before \"=\"");
        }
    }
    line.words = splitWords(text, BLANKS);
    if (line.words.empty()) {
        line.fail("a value is missing after \"=\"");
    }
    return line;
}

} // namespace

void Line::fail(const std::string& reason) const {
    throw LevelFileError(fmt::format("{}:{}: {}", file, number, reason));
}

void Line::failUnexpected() const {
    fail(fmt::format("\"{}\" has no meaning here", key.empty() ? words.front() : key));
}

void Line::expectWords(std::size_t least, std::size_t most) const {
    if (words.size() < least || words.size() > most) {
        fail(fmt::format("too {} values", words.size() < least ? "few" : "many"));
    }
}

double Line::real(std::string_view word) const {
    double value = 0;
    // from_chars also accepts "inf" and "nan", hence the second test.
    if (!parse(word, value) || !std::isfinite(value)) {
        fail(fmt::format("\"{}\" is not a number", word));
    }
    return value;
}

int Line::whole(std::string_view word, int min, int max) const {
    int value = 0;
    if (!parse(word, value) || value < min || value > max) {
        fail(fmt::format("\"{}\" is not a whole number from {} to {}", word, min, max));
    }
    return value;
}

HelpTile Line::cell(std::string_view word) const {
    const auto parts = splitWords(word, ",");
    if (parts.size() != 2) {
        fail(fmt::format("\"{}\" is not a cell: write column,row", word));
    }
    return {whole(parts[0], 0, LevelLayout::COLUMNS - 1), whole(parts[1], 0, LevelLayout::WINDOW_ROWS - 1)};
}

std::vector<Section> splitSections(std::string_view text, std::string_view file, Extent extent) {
    // The record has no heading, so its section exists before any line is read, and front() is
    // valid even for an empty text.
    std::vector<Section> sections(1);
    for (int number = 1; !text.empty(); ++number) {
        const auto length = std::min(text.find('\n'), text.size());
        const auto content = withoutCommentAndBlanks(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
        // Blank lines are dropped but still counted, which keeps the numbers in messages equal to
        // those in the file.
        if (content.empty()) {
            continue;
        }
        const Line place{.file = file, .number = number};
        if (!content.starts_with('[')) {
            sections.back().lines.push_back(readLine(place, content));
        } else if (extent == Extent::WholeFile) {
            sections.push_back({.heading = readHeading(place, content)});
        } else {
            // The record ends at the first heading. What follows is not read, so mistakes there go
            // unreported.
            break;
        }
    }
    return sections;
}

std::vector<std::string_view> splitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    // A run of separators counts as one, so no word is empty. At the last word `end` may be npos:
    // substr then stops at the end of the text, and the next search finds nothing.
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

} // namespace lumora::level_format
