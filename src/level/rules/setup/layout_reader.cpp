/*
 * Walks a layout element by element and writes walls, floors, objects and the boss into one plan,
 * adding to the goal and drawing on the supply in the same pass. Platform elements are only
 * collected on the way. Their loops are chained after the last element, because the check that
 * they lie on the board needs the final cell codes, boss cells included. Ice and water under the
 * accepted loops are then taken out again, the ice together with what it had added to the goal.
 */
#include "level/rules/setup/layout_reader.hpp"

#include <fmt/core.h>

namespace lumora::rules {

using namespace layout_code;

namespace {

// The codes that keep their meaning in any mode. A code that is neither listed here nor handled in
// admit leaves the cell's planned code as it was, without a warning.
bool isObjectOfEveryLevel(int code) {
    constexpr int STONE_KINDS = 4;
    return isOf(code, BOX) || isOf(code, TOTEM) || isOf(code, SHIELD) || isOf(code, CHAIN) ||
           isOf(code, STONE, STONE_KINDS) || (code >= VERTICAL_LINE && code <= DYNAMITE) || code == DIAMOND ||
           code == REPAINTER || code == DUMMY || code == FILLER || code == TAG || code == GEM;
}

} // namespace

LayoutReader::LayoutReader(const LevelParams& params, LevelType levelType, Goal& goal, Supply& supply,
                           EventLog& events)
    : params_(params),
      levelType_(levelType),
      goal_(goal),
      supply_(supply),
      events_(events),
      platforms_(events) {}

// The plan returned is the reader's own object, so a second call would go on changing a board
// already handed out.
std::shared_ptr<const BoardPlan> LayoutReader::read(const LevelLayout& layout) {
    for (const LayoutElement& element : layout.elements) {
        if (isPlatform(element.code)) {
            platforms_.add(element);
        } else {
            readElement(element);
        }
    }
    // Runs after all elements, so that the figure overrides objects listed on its cells wherever
    // the boss stands in the layout, and before the platforms, which are refused on boss cells.
    coverBossCells();
    if (params_.gameMode != GameMode::Guards) {
        plan_->platforms = platforms_.build(*plan_);
        clearFloorsUnderPlatforms();
    }
    return plan_;
}

void LayoutReader::readElement(const LayoutElement& element) {
    const int code = element.code;
    const Cell cell{element.column, element.row};
    // Negative codes are refused because the plan uses them to mark boss cells. Rows may go on
    // below the window, up to FIELD_SIZE_HMAX.
    if (code < 0 || !CellRect{0, 0, FIELD_SIZE_W, FIELD_SIZE_HMAX}.contains(cell)) {
        events_.warn(fmt::format("Can't recognize gem type! Type = {} at {}x{}", code, cell.x, cell.y));
        return;
    }
    // Any element within the bounds counts, even a wall or an unknown code: one in row 11 makes
    // the plan at least 12 rows high.
    plan_->height = std::max(plan_->height, cell.y + 1);
    PlannedCell& planned = plan_->edit(cell);
    if (readFitting(element, planned)) {
        return;
    }
    // RowBuilder reads this as the slot of the gem's colour. The last element of a cell that is
    // not a fitting sets it.
    if (cell.inWindow()) {
        planned.detail = element.detail;
    }
    if (code == WATER || isOf(code, ICE)) {
        readFloor(code, cell);
    } else if (code == GRAVITY_UP) {
        // The marker turns its whole column, whichever row it stands in.
        plan_->fallsUp[cell.x] = params_.gameMode != GameMode::Guards;
    } else if (isBoss(code)) {
        readBoss(element);
    } else {
        readObject(code, cell);
    }
}

bool LayoutReader::readFitting(const LayoutElement& element, PlannedCell& planned) {
    if (element.code == WALL_TOP) {
        planned.wallTop = true;
    } else if (element.code == WALL_LEFT) {
        planned.wallLeft = true;
    } else if (element.code == SPAWNER) {
        plan_->hasSpawner[element.column] = true;
    } else if (isBlocker(element.code)) {
        planned.blocker = {element.code, element.detail};
    } else {
        return false;
    }
    return true;
}

// A floor counts only in its own mode. Outside the window it gives just the outline and adds
// nothing to the goal.
void LayoutReader::readFloor(int code, Cell cell) {
    const bool water = code == WATER;
    PlannedCell& planned = plan_->edit(cell);
    planned.outlined = params_.gameMode == (water ? GameMode::Water : GameMode::Ice);
    if (cell.inWindow()) {
        planned.water = planned.outlined && water;
        // Ice codes rise with the layers: ICE + 2 is three layers, which adds one cell and three
        // layers to the goal.
        planned.ice = planned.outlined && !water ? code - ICE + 1 : 0;
        goal_.demand(GameMode::Ice, planned.ice > 0 ? 1 : 0, planned.ice);
    }
}

void LayoutReader::readBoss(const LayoutElement& element) {
    // The first boss wins; later ones, and one that starts below the window, are dropped.
    if (plan_->boss || element.row >= FIELD_SIZE_H) {
        return;
    }
    // A figure that sticks out is cut at the edge: two columns from the right edge, a width of 3
    // becomes 2. The row check above and the column check in readElement keep both upper bounds
    // above 0, as std::clamp needs.
    const CellRect cells{element.column, element.row,
                         std::clamp(element.width, 0, FIELD_SIZE_W - element.column),
                         std::clamp(element.height, 0, FIELD_SIZE_H - element.row)};
    plan_->boss = BossFigure{element.code, element.detail, cells};
}

void LayoutReader::readObject(int code, Cell cell) {
    // Counts by the layout's own code, before admit can turn it into a plain gem.
    count(code);
    PlannedCell& planned = plan_->edit(cell);
    if (const std::optional<int> admitted = admit(code, cell.inWindow())) {
        planned.code = *admitted;
        planned.outlined = *admitted != FILLER;
    } else if (isOf(code, FALLING_ITEM)) {
        planned.outlined = true;
    }
}

void LayoutReader::count(int code) {
    if (isOf(code, TOTEM)) {
        goal_.demand(GameMode::Guards, 1, code - TOTEM + 1);
    } else if (isOf(code, CAGE)) {
        goal_.demand(GameMode::Cages, 1, code - CAGE + 1);
    } else if (isOf(code, LAVA_A)) {
        goal_.demand(GameMode::Lava, 1);
    } else if (code == TAG) {
        ++supply_.tagsCounterBorn;
    }
}

std::optional<int> LayoutReader::admit(int code, bool inWindow) {
    const auto onlyIf = [code](bool allowed) { return allowed ? code : GEM; };
    const GameMode mode = params_.gameMode;
    if (isOf(code, FALLING_ITEM)) {
        if (mode == GameMode::Falling && !inWindow) {
            return std::nullopt;
        }
        // The mode is tested first because takeFallingItem draws on the supply.
        return onlyIf(mode == GameMode::Falling && takeFallingItem(code));
    }
    if (isOf(code, LAVA_A)) {
        return onlyIf(mode == GameMode::Lava);
    }
    if (isOf(code, CAGE)) {
        return onlyIf(mode == GameMode::Cages);
    }
    switch (code) {
    case MOVES_GEM: return onlyIf(levelType_ == LevelType::Moves);
    case TIME_GEM: return onlyIf(levelType_ == LevelType::Times);
    case BOMB: return onlyIf(params_.bombsEnabled);
    case BLACK_BOMB: return onlyIf(params_.blackBombsEnabled && inWindow && mode != GameMode::Guards);
    case EMPTY: return onlyIf(inWindow);
    default: return isObjectOfEveryLevel(code) ? std::optional(code) : std::nullopt;
    }
}

// The caller has checked that the code is a falling item, which keeps the index in range. With a
// count of 2 and three such items in the layout, the first two stand and the third becomes a plain
// gem.
bool LayoutReader::takeFallingItem(int code) {
    int& left = supply_.fallingCount[code - FALLING_ITEM];
    if (left <= 0) {
        events_.warn(fmt::format(
            "Falling objects on field with type={} count > max count in fallingCount array!", code));
        return false;
    }
    --left;
    return true;
}

void LayoutReader::coverBossCells() {
    for (const Cell cell : WINDOW_CELLS) {
        if (plan_->boss && plan_->boss->cells.contains(cell)) {
            // The negative type marks the cell as the boss's: RowBuilder puts no gem there and
            // PlatformBuilder refuses it.
            plan_->edit(cell).code = -plan_->boss->type;
            plan_->edit(cell).outlined = true;
        }
    }
}

// Going by the starts covers the whole loop, since the end of each element is the start of
// another.
void LayoutReader::clearFloorsUnderPlatforms() {
    for (const Platform& platform : plan_->platforms) {
        for (const PlatformElement& element : platform) {
            const Cell cell = element.start;
            PlannedCell& planned = plan_->edit(cell);
            // Reading and clearing in one step means that a cell shared by two platforms is taken
            // off the goal only once.
            if (const int layers = std::exchange(planned.ice, 0); layers > 0) {
                goal_.demand(GameMode::Ice, -1, -layers);
                events_.warn(
                    fmt::format("Ice with level {} on platform {}x{}, removed!", layers, cell.x, cell.y));
            }
            if (std::exchange(planned.water, false)) {
                events_.warn(fmt::format("Water  on platform {}x{}, removed!", cell.x, cell.y));
            }
        }
    }
}

} // namespace lumora::rules
