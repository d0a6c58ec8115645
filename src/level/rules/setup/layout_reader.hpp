#pragma once

#include "level/rules/model/play_state.hpp"
#include "level/rules/setup/platform_builder.hpp"

namespace lumora::rules {

/// Turns a layout's elements into the plan of the board, and counts what they add to the level's task. What
/// the level's mode has no use for becomes a plain gem; what makes no sense is dropped with a warning.
class LayoutReader {
public:
    /// `supply` must know the level's falling items: those that the layout places are taken from it.
    LayoutReader(const LevelParams& params, LevelType levelType, Goal& goal, Supply& supply,
                 EventLog& events);

    /// Call it once.
    [[nodiscard]] std::shared_ptr<const BoardPlan> read(const LevelLayout& layout);

private:
    void readElement(const LayoutElement& element);
    /// Walls, spawners and blockers, which leave the cell's object and its colour alone. False for any other.
    bool readFitting(const LayoutElement& element, PlannedCell& planned);
    void readFloor(int code, Cell cell);
    void readBoss(const LayoutElement& element);
    void readObject(int code, Cell cell);
    void count(int code);
    /// The code of what really stands there: the element's, a plain gem's, or none.
    [[nodiscard]] std::optional<int> admit(int code, bool inWindow);
    [[nodiscard]] bool takeFallingItem(int code);
    void coverBossCells();
    void clearFloorsUnderPlatforms();

    const LevelParams& params_;
    LevelType levelType_;
    Goal& goal_;
    Supply& supply_;
    EventLog& events_;
    PlatformBuilder platforms_;
    std::shared_ptr<BoardPlan> plan_ = std::make_shared<BoardPlan>();
};

} // namespace lumora::rules
