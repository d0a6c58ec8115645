/*
 * Checks a level's record by itself, then its elements against that record, against the board the
 * rules made of them, and against each other. checkElements walks the elements in layout order and
 * keeps a stack for each cell, so an element is compared with those listed before it on the same
 * cell. That order matters, as the later element counts as the one above. Gravity and platforms
 * concern the layout as a whole and come after the walk. No check stops at a fault, so one level
 * can collect several.
 */
#include "check/checks.hpp"

#include <algorithm>

namespace lumora::level_tool {

using namespace layout_code;

namespace {

// These counts are exclusive upper bounds: with three kinds, code % BOSS may be 0, 1 or 2.
constexpr int BOSS_KINDS = 3;
constexpr int BOSS_COLORINGS = 5;
constexpr int BLOCKER_SKINS = 2;
constexpr int GUARD_PLANTS_BOMB = 9;

bool isFloor(int code) {
    return code == WATER || isOf(code, ICE);
}

bool isCounted(int code) {
    return isOf(code, CAGE) || isOf(code, TOTEM) || isOf(code, LAVA_A);
}

// Codes that leave a colour pinned beneath them in place, as checkOverlap needs to know. Their own
// detail is not a colour either, so isObject leaves them out.
bool keepsDetail(int code) {
    return code == WALL_TOP || code == WALL_LEFT || code == SPAWNER || isBlocker(code) || isPlatform(code);
}

// Whatever is left from FALLING_ITEM upward, so this depends on how the codes are numbered: a new
// code above that counts as an object unless it is excluded here.
bool isObject(int code) {
    return !keepsDetail(code) && !isFloor(code) && code != GRAVITY_UP && !isBoss(code) &&
           code >= FALLING_ITEM;
}

// A detail of 0 means that no colour is pinned.
bool pinsColor(const LayoutElement& element) {
    return isObject(element.code) && element.detail != 0;
}

/// Whether the record lets the rules play the element as it is drawn.
bool isEnabled(int code, const LevelData& data) {
    // An element of another kind passes, so the requirements can be joined with &&. For WATER, the
    // water line asks for GameMode::Water, while the line for BOMB holds whatever bombsEnabled
    // says.
    const auto needs = [&](bool isSuch, bool enabled) { return !isSuch || enabled; };
    const auto needsMode = [&](bool isSuch, GameMode mode) { return needs(isSuch, data.gameMode == mode); };
    return needs(isOf(code, BLOCKER_A, MAX_BLOCKER_LAYERS), data.useBlockersA) &&
           needs(isOf(code, BLOCKER_B, MAX_BLOCKER_LAYERS), data.useBlockersB) &&
           needs(code == BOMB, data.bombsEnabled.value_or(0) != 0) &&
           needs(code == BLACK_BOMB, data.blackBombsEnabled.value_or(0) != 0) &&
           needs(isBoss(code), data.bossType == 0) && needsMode(isOf(code, ICE), GameMode::Ice) &&
           needsMode(code == WATER, GameMode::Water) && needsMode(isOf(code, CAGE), GameMode::Cages) &&
           needsMode(isOf(code, LAVA_A), GameMode::Lava) && needsMode(isOf(code, TOTEM), GameMode::Guards) &&
           needsMode(isOf(code, FALLING_ITEM) || code == DUMMY, GameMode::Falling);
}

void checkRecord(const Examination& exam) {
    const LevelData& data = exam.level.data;
    // The rise is strict and starts above zero: 100, 200, 300 passes, while 100, 200, 200 does
    // not.
    exam.require(0 < data.score[0] && data.score[0] < data.score[1] && data.score[1] < data.score[2],
                 "its thresholds do not rise");
    // Comparing the two has_value results makes this an exclusive or, so having both limits is as
    // much a fault as having neither.
    exam.require(data.moveLimit.has_value() != data.timeLimit.has_value(),
                 "it needs either a move limit or a time limit");
}

/// Bombs also come onto the board during play, where they would silently be plain gems.
void checkBombSources(const Examination& exam) {
    const LevelData& data = exam.level.data;
    // A record without attack types plants nothing, just as an unset drop ratio below counts as
    // zero.
    const bool planted =
        data.guardAttackTypes && std::ranges::count(*data.guardAttackTypes, GUARD_PLANTS_BOMB) > 0;
    exam.require(isEnabled(BOMB, data) || (!planted && data.bombsDropRatio.value_or(0) == 0),
                 "the bombs that it drops or plants are not enabled");
    exam.require(isEnabled(BLACK_BOMB, data) || data.blackBombsDropRatio.value_or(0) == 0,
                 "the black bombs that it drops are not enabled");
}

void checkElement(const Examination& exam, const LayoutElement& element) {
    const auto [code, x, y] = std::array{element.code, element.column, element.row};
    // Taken from the finished plan, so it is the code that the cell ended up with, which may
    // differ from this element's own.
    const int ground = exam.play.board().plan().at({x, y}).code;
    exam.require(isEnabled(code, exam.level.data), "code {} at {},{} lacks the record's field that it needs",
                 code, x, y);
    exam.require(!isFloor(code) || (ground > 0 && ground != STONE && ground != FILLER),
                 "the floor at {},{} lies on a hole or a fixed stone", x, y);
    // A negative code in the plan marks a cell that the boss has taken over, so a counted element
    // drawn there would be lost to the goal.
    exam.require(!isCounted(code) || ground >= 0, "code {} at {},{} is overwritten by the boss", code, x, y);
    exam.require(!isBlocker(code) || (element.detail < BLOCKER_SKINS && ground > 0),
                 "the blocker at {},{} has no cell, or a skin without pictures", x, y);
    exam.require(!isBoss(code) || (code % BOSS < BOSS_KINDS && element.detail < BOSS_COLORINGS),
                 "the boss is of a kind or colouring without pictures");
    // In Guards mode the field scrolls, so rows below the first window are allowed, but elements
    // that cannot move with it are not. In other modes the element has to lie within the first
    // WINDOW_ROWS rows.
    if (exam.level.data.gameMode == GameMode::Guards) {
        exam.require(!isPlatform(code) && !isBoss(code) && !pinsColor(element) && code != GRAVITY_UP,
                     "code {} at {},{} cannot scroll with the field", code, x, y);
    } else {
        exam.require(y < LevelLayout::WINDOW_ROWS, "code {} at {},{} never comes into view", code, x, y);
    }
}

// Here below is the element listed earlier on the cell. An object drawn over a cage, totem or lava
// replaces it, while a wall or a blocker does not count as an object and passes this test.
void checkOverlap(const Examination& exam, const LayoutElement& below, const LayoutElement& above) {
    const auto [x, y] = std::array{below.column, below.row};
    exam.require(!isFloor(below.code) || !isFloor(above.code), "the cell {},{} has two floors", x, y);
    exam.require(!isCounted(below.code) || !isObject(above.code),
                 "code {} at {},{} is overwritten by code {}", below.code, x, y, above.code);
    exam.require(!pinsColor(below) || keepsDetail(above.code), "code {} erases the colour pinned at {},{}",
                 above.code, x, y);
}

void checkGravity(const Examination& exam) {
    const auto& elements = exam.level.layout.elements;
    const LevelData& data = exam.level.data;
    // A single GRAVITY_UP element is enough to put the whole level under this restriction.
    const bool upward = std::ranges::count(elements, GRAVITY_UP, &LayoutElement::code) > 0;
    exam.require(!upward || (data.gameMode != GameMode::Falling && data.blackBombsEnabled.value_or(0) == 0),
                 "falling items and black bombs cannot have upward gravity");
}

/// The rules cut a tangled platform short and close an open one, so a sound one is the one they leave alone.
void checkPlatforms(const Examination& exam) {
    // Compares the platform elements drawn with those that the plan carries: if six are drawn and
    // the rules keep four, the counts differ. A start cell met twice is a fault of its own,
    // because a repeated cell could make up for a dropped one and leave the counts equal.
    const auto drawn = std::ranges::count_if(exam.level.layout.elements, isPlatform, &LayoutElement::code);
    std::vector<rules::Cell> carried;
    bool sound = true;
    for (const rules::Platform& platform : exam.play.board().plan().platforms) {
        for (const rules::PlatformElement& element : platform) {
            sound = sound && std::ranges::count(carried, element.start) == 0;
            carried.push_back(element.start);
        }
    }
    exam.require(sound && drawn == std::ssize(carried), "a platform's loop is broken");
}

} // namespace

void checkElements(const Examination& exam) {
    checkRecord(exam);
    checkBombSources(exam);
    std::map<std::pair<int, int>, std::vector<LayoutElement>> stacks;
    for (const LayoutElement& element : exam.level.layout.elements) {
        checkElement(exam, element);
        auto& stack = stacks[{element.column, element.row}];
        // The element joins the stack only after this loop, so it is never compared with itself.
        for (const LayoutElement& below : stack) {
            checkOverlap(exam, below, element);
        }
        stack.push_back(element);
    }
    checkGravity(exam);
    checkPlatforms(exam);
}

} // namespace lumora::level_tool
