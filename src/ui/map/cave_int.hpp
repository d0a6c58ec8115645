#pragma once

#include "core/level_id.hpp"
#include "ui/map/red_sign_int.hpp"

namespace lumora {

class AnimSprite;
class Cave;
class LevelsManager;
class Scores;

/// The way from the main map into the cave and, shown as an island, back again. Centred on its origin.
class CaveInt : public Node {
public:
    /// The level whose win opens the cave.
    static constexpr LevelId OPENCAVE_LEVEL = LevelId{10};

    enum Mode { VIEWMODE_CAVE, VIEWMODE_ISLAND };

    CaveInt(const UiKit& kit, Cave& cave, const Scores& scores);

    /// Opens the cave when that is due, and shows what waits in it.
    void updateState();
    /// After the first win of a main level: notes a new chest, if that level opens one.
    static void updateState(LevelId level, const LevelsManager& levels, Cave& cave);
    void setMode(Mode mode);

private:
    void clicked();

    Cave& cave_;
    const Scores& scores_;
    Button& caveButton_;
    Button& islandButton_;
    Handle<AnimSprite> opening_;
    Handle<AnimSprite> glimmer_;
    RedSignInt& badge_;
};

} // namespace lumora
