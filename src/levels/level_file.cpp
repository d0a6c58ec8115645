/*
 * Turns the text of a level file into a LevelDefinition, or only its record into LevelData.
 * splitSections does the cutting; the first section then goes field by field through setField,
 * sections whose title starts with "tutorial" become steps, and the rest are collected by a
 * LayoutSections, which is asked for its elements once all are read. A mistake is reported through
 * the Line it stands on, which throws, so no partly read level is returned.
 */
#include "levels/level_file.hpp"

#include "levels/format/layout_sections.hpp"
#include "levels/format/sections.hpp"
#include "levels/level_fields.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace lumora {

using namespace level_format;

namespace {

// A list may contain blanks, so it can arrive as several words: "[1, 2, 3]" comes as "[1,", "2,"
// and "3]", and splitting each at brackets and commas leaves 1, 2 and 3. "[]" gives an empty list,
// which the field's own length limit then judges.
FieldValue readValue(const Line& line) {
    if (line.words.front().starts_with('[') && line.words.back().ends_with(']')) {
        std::vector<double> list;
        for (const std::string_view word : line.words) {
            for (const std::string_view entry : splitWords(word, "[,]")) {
                list.push_back(line.real(entry));
            }
        }
        return list;
    }
    line.expectWords(1, 1);
    const std::string_view word = line.words.front();
    return word == "true" || word == "false" ? FieldValue(word == "true") : FieldValue(line.real(word));
}

LevelData readRecord(const Section& section) {
    LevelData data;
    for (const Line& line : section.lines) {
        if (line.key.empty()) {
            line.failUnexpected();
        }
        // setField replaces the whole value, so of two lines with the same key the later one
        // counts.
        if (const auto result = setField(data, line.key, readValue(line)); result != FieldResult::Set) {
            line.fail(fmt::format("the field {} {}", line.key, describe(result)));
        }
    }
    return data;
}

/// Each word is a cell, or a rectangle from its top left to its bottom right cell: "2,3-4,5".
void lightCells(const Line& line, std::vector<HelpTile>& dimmed) {
    for (const std::string_view word : line.words) {
        // Cells have no negative numbers, so a dash can only part two corners. "2,3-4,5" lights
        // columns 2 to 4 in rows 3 to 5, nine cells. Lighting a cell twice does no harm.
        const auto dash = word.find('-');
        const HelpTile from = line.cell(word.substr(0, dash));
        const HelpTile to = dash == std::string_view::npos ? from : line.cell(word.substr(dash + 1));
        std::erase_if(dimmed, [&](HelpTile cell) {
            return cell.x >= from.x && cell.x <= to.x && cell.y >= from.y && cell.y <= to.y;
        });
    }
}

void readHelp(const Line& line, TutorialStep& step) {
    if (line.words.size() == 1 && line.words.front() == "off") {
        step.helpDeactivate = true;
        return;
    }
    for (const std::string_view word : line.words) {
        step.help.push_back(line.cell(word));
    }
}

TutorialAnimation readAnimation(const Line& line) {
    line.expectWords(1, 2);
    return {std::string(line.words[0]), line.words.size() > 1 ? line.cell(line.words[1]) : HelpTile{}};
}

TutorialPanel readPanel(const Line& line, const std::string& stepName) {
    line.expectWords(4, 5);
    const auto& words = line.words;
    // The four numbers come first and the name last, since only the name may be left out; the
    // step's own name then takes its place.
    return {words.size() > 4 ? std::string(words[4]) : stepName, line.real(words[0]), line.real(words[1]),
            line.real(words[2]), line.real(words[3])};
}

TutorialStep readTutorialStep(const Section& section) {
    section.heading.expectWords(1, 1);
    TutorialStep step{.name = std::string(section.heading.words.front())};
    // Every cell starts dimmed, because "lit" lines can only take cells away. This has to come
    // before the lines are read.
    for (int row = 0; row < LevelLayout::WINDOW_ROWS; ++row) {
        for (int column = 0; column < LevelLayout::COLUMNS; ++column) {
            step.dimmed.push_back({column, row});
        }
    }
    for (const Line& line : section.lines) {
        if (line.key == "lit") {
            lightCells(line, step.dimmed);
        } else if (line.key == "help") {
            readHelp(line, step);
        } else if (line.key == "animation") {
            step.animations.push_back(readAnimation(line));
        } else if (line.key == "text") {
            step.panels.push_back(readPanel(line, step.name));
        } else {
            line.failUnexpected();
        }
    }
    return step;
}

} // namespace

LevelDefinition parseLevel(std::string_view text, std::string_view name) {
    const auto sections = splitSections(text, name, Extent::WholeFile);
    LevelDefinition level{.data = readRecord(sections.front())};
    LayoutSections drawing;
    std::vector<std::string_view> drawn;
    // The record is skipped because its heading has no words, and front() needs one; readHeading
    // ensures that all others have it.
    for (auto section = std::next(sections.begin()); section != sections.end(); ++section) {
        const std::string_view title = section->heading.words.front();
        if (title.starts_with("tutorial")) {
            level.layout.tutorial.push_back(readTutorialStep(*section));
            continue;
        }
        // Tutorial steps never get here, so their titles may repeat, and they keep the order of
        // the file.
        if (std::ranges::find(drawn, title) != drawn.end()) {
            section->heading.fail(fmt::format("the level has a section [{}] already", title));
        }
        drawn.push_back(title);
        drawing.read(*section);
    }
    level.layout.elements = drawing.elements();
    return level;
}

// Sections after the record are neither read nor checked, so this can succeed on a text that
// parseLevel refuses.
LevelData parseLevelData(std::string_view text, std::string_view name) {
    return readRecord(splitSections(text, name, Extent::RecordOnly).front());
}

} // namespace lumora
