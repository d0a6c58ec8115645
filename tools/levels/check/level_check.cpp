/*
 * Checks one level or a whole set and gathers every fault as a sentence, so one bad level does not
 * hide the next. The set check walks the ids in order, runs the single-level check on each level
 * it can read, and keeps a map of the layouts already met. The map's key is a picture that is the
 * same for shifted and mirrored copies.
 */
#include "check/level_check.hpp"

#include "bots/bot_play.hpp"
#include "check/checks.hpp"

#include <algorithm>

namespace lumora::level_tool {

namespace {

using Picture = std::vector<std::array<int, 3>>;

/// What a player sees of a layout, wherever it stands on the grid and whichever way it faces.
Picture pictureOf(const LevelLayout& layout) {
    const auto draw = [&](int facing) {
        Picture picture;
        for (const LayoutElement& element : layout.elements) {
            const int code = element.code;
            if (code != layout_code::SPAWNER && !layout_code::isPlatform(code) &&
                !layout_code::isBoss(code)) {
                // A left wall stands between two columns, so columns are counted in halves.
                const int halfColumn = 2 * element.column - (code == layout_code::WALL_LEFT ? 1 : 0);
                picture.push_back({facing * halfColumn, element.row, code});
            }
        }
        std::ranges::sort(picture);
        // Taken after sorting, so it is the leftmost element in whatever order the layout lists
        // them.
        const auto origin = picture.empty() ? Picture::value_type() : picture.front();
        for (auto& [x, y, code] : picture) {
            x -= origin[0];
            y -= origin[1];
        }
        return picture;
    };
    // The smaller of both facings stands for the two: half columns 0, 2, 6 mirror to 0, 4, 6, and
    // either layout yields 0, 2, 6.
    return std::min(draw(1), draw(-1));
}

} // namespace

Faults checkLevel(LevelId id, const LevelDefinition& level) {
    rules::PlaySetup setup = bots::firstTry(id, level, 1);
    // Must be set before the play is built from the setup; the play is never started here, so the
    // events read below come from building it.
    setup.reportEvents = true;
    rules::Play play(setup);

    Faults faults;
    for (const rules::Event& event : play.takeEvents()) {
        if (const auto* warning = std::get_if<rules::event::Warning>(&event)) {
            faults.push_back("the rules warn: " + warning->text);
        }
    }
    const Examination exam{id, level, play, faults};
    checkElements(exam);
    checkBoard(exam);
    checkTutorial(exam);
    return faults;
}

Faults checkSet(const LevelSet& levels) {
    Faults faults;
    std::map<Picture, LevelId> seen;
    for (LevelId id{-levels.bonusTotal()}; id <= LevelId{levels.mainTotal()}; ++id) {
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("level {}: {}", id, fault));
        };
        if (!levels.contains(id)) {
            if (id != NO_LEVEL) {
                report("its file is missing");
            }
            continue;
        }
        try {
            const LevelDefinition level = levels.definition(id);
            std::ranges::for_each(checkLevel(id, level), report);
            // An earlier entry stays in place, so a third copy is also reported against the first
            // level.
            if (const auto [first, isNew] = seen.emplace(pictureOf(level.layout), id); !isNew) {
                report(fmt::format("it repeats the layout of level {}", first->second));
            }
        } catch (const LevelFileError& error) {
            report(error.what());
        }
    }
    return faults;
}

} // namespace lumora::level_tool
