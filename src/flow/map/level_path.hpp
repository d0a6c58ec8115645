#pragma once

#include "flow/map/map_button.hpp"
#include "platform/clock.hpp"

#include <vector>

namespace lumora {

class MapTemplate;

/// The buttons of the main map. They are made once, and relabelled for whichever part is shown.
class LevelPath : public Node {
public:
    static constexpr double MAIN_MAP_SECTOR_HEIGHT = 2000;
    /// The room above a part's last level.
    static constexpr double MAIN_MAP_SECTOR_TOPDISP = 550;

    /// Repeats the sector's points upwards until every level of a part has one.
    LevelPath(const UiKit& kit, const MapTemplate& sector);

    [[nodiscard]] Point pointOf(LevelId level) const;
    [[nodiscard]] double contentHeight() const { return MAIN_MAP_SECTOR_TOPDISP - buttons_.back()->y(); }

    void relabel(const std::vector<LevelState>& states);
    /// Vanishes at once, and after `wait` drops into view again.
    void appear(Millis wait);

private:
    Node& shadows_;
    /// The buttons and their numbers.
    Node& raised_;
    std::vector<MapButton*> buttons_;
};

/// How long the map's details take to appear.
inline constexpr Millis CONTENT_SHOW_SPEED = 1000;

/// Fades a layer in after `wait`, while it drops the last bit of the way to its place.
void dropIn(Node& layer, Millis wait);

} // namespace lumora
