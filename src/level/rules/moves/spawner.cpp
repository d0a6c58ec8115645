/*
 * Fills the empty cells at the entry of the columns with newly drawn gems. `refill` lists the
 * vacancies, may give one of them a falling item, and then fills column by column from left to
 * right. The draws come from the generator in the play's state, so reordering these steps would
 * change the gems that follow.
 */
#include "level/rules/moves/spawner.hpp"

#include "level/rules/model/draws.hpp"
#include "level/rules/moves/color_source.hpp"

namespace lumora::rules {

void Spawner::refill(std::optional<double> slideTime) {
    std::vector<Vacancy> vacancies = findVacancies();
    if (vacancies.empty()) {
        return;
    }
    assignFallingItem(vacancies);
    // Looked up once, before a gem is placed, so one refill forces at most one tag.
    tagIsDue_ =
        inMode(GameMode::Tags) && !board_.holds([](const Gem& gem) { return gem.subType == SubType::Tag; });
    for (const Vacancy& vacancy : vacancies) {
        fill(vacancy, slideTime);
    }
}

std::vector<Spawner::Vacancy> Spawner::findVacancies() const {
    std::vector<Vacancy> vacancies;
    for (int x = 0; x < FIELD_SIZE_W; ++x) {
        const Column& column = board_.column(x);
        int count = 0;
        // The walk ends at the first gem. Cells that are not playable are passed over without
        // being counted: empty, hole, empty, gem gives 2.
        for (Cell cell{x, column.entryY()}; cell.inWindow() && !board_.at(cell).gem;
             cell.y += column.gravity) {
            count += board_.at(cell).playable() ? 1 : 0;
        }
        if (column.hasSpawner && count > 0) {
            vacancies.push_back({x, count});
        }
    }
    return vacancies;
}

void Spawner::assignFallingItem(std::span<Vacancy> vacancies) {
    Supply& supply = play_.supply;
    if (!inMode(GameMode::Falling) || supply.fallingBornDelay > 0 || supply.fallingBornCount <= 0) {
        return;
    }
    --supply.fallingBornCount;
    // The draw needs a list that is not empty, which `refill` has made sure of.
    Vacancy& carrier = vacancies[drawIndex(play_.random, vacancies.size())];
    // The kind with the most left goes first, and the lowest index among equals: {1, 3, 3} brings
    // kind 1 and leaves {1, 2, 3}.
    if (const auto most = std::ranges::max_element(supply.fallingCount); *most > 0) {
        --*most;
        carrier.itemKind = static_cast<int>(most - supply.fallingCount.begin());
    }
}

void Spawner::fill(Vacancy vacancy, std::optional<double> slideTime) {
    const Column& column = board_.column(vacancy.x);
    const Timings& timings = play_.timings;
    constexpr int RUN_UP = 2;
    // Fixed before the count runs down, so all gems of a column fall equally far. Three gems for
    // rows 0 to 2, with a gravity of 1, start at rows -5 to -3.
    const int distance = vacancy.count + RUN_UP;

    for (Cell cell{vacancy.x, column.entryY()}; vacancy.count > 0; cell.y += column.gravity) {
        if (!board_.at(cell).playable()) {
            continue;
        }
        Gem gem = makeGem(cell);
        // The item replaces a gem that has already been drawn, so it saves no draws. Taking the
        // kind out leaves it to the first cell alone.
        if (const std::optional<int> kind = std::exchange(vacancy.itemKind, std::nullopt)) {
            gem = {.type = layout_code::FALLING_ITEM + *kind};
        }
        // The count runs down to 1 at the cell farthest from the entry, so that gem waits for a
        // single stagger and the ones behind it for more.
        const Span span = slideTime ? Span(0, *slideTime)
                                    : Span(timings.bornDelay + timings.bornStagger * vacancy.count,
                                           timings.leastFall + timings.perCell * distance);
        const Cell from{cell.x, cell.y - column.gravity * distance};
        (slideTime ? play_.timeline.slides : play_.timeline.falls)
            .push_back({board_.place(cell, gem).id, from, cell, span, true});
        ++play_.turn.gemsCreated;
        --vacancy.count;
    }
}

// A success does not end the rolls: a later one replaces the gem, so a bomb wins over a shield and
// a tag over everything.
Gem Spawner::makeGem(Cell cell) {
    const LevelParams& params = play_.params;
    ColorSource colors(play_);
    Gem gem{.type = colors.bornUnicColor(cell)};
    if (drops(params.drops.dummy)) {
        gem = {.type = layout_code::DUMMY};
    }
    if (drops(params.drops.shields)) {
        const int kind = drawFrom(play_.random, params.shieldsDropTypes);
        gem = {.type = layout_code::SHIELD + std::clamp(kind, 0, layout_code::MAX_LAYERS - 1)};
    }
    if (drops(params.drops.bombs)) {
        gem = {.type = colors.randomColor(), .subType = SubType::Bomb, .counter = params.bombsDropStartTime};
    }
    if (drops(params.drops.blackBombs)) {
        gem = {.type = BLACK_BOMB_TYPE, .subType = SubType::BlackBomb};
    }
    if (drops(params.drops.times)) {
        gem = {.type = colors.randomColor(), .subType = SubType::TimeBonus};
    }
    const bool tagsOwed = params.drops.tags > 0 && play_.supply.tagsCounterBorn < play_.goal.counterMax;
    // A due tag skips its roll, and taking the flag leaves the column's next gems to chance.
    if (tagsOwed && (std::exchange(tagIsDue_, false) || drops(params.drops.tags))) {
        gem = {.type = colors.randomColor(), .subType = SubType::Tag};
        ++play_.supply.tagsCounterBorn;
    }
    return gem;
}

bool Spawner::drops(double ratio) {
    // A ratio of 0 takes no draw from the generator.
    return ratio > 0 && play_.random.boolean(ratio);
}

} // namespace lumora::rules
