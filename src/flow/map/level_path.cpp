/*
 * Lays out the level buttons by stacking copies of one sector's points, and brings them into view.
 * Shadows, buttons and numbers lie in separate layers, so that the shadows can fade in place while
 * the rest drops. Index 0 is the part's first level, and the last index is the topmost button,
 * from which the content's height is taken.
 */
#include "flow/map/level_path.hpp"

#include "display/tween.hpp"
#include "flow/map/map_part.hpp"
#include "flow/map/map_template.hpp"

namespace lumora {
namespace {

constexpr double DROP_HEIGHT = 10;

// Running tweens are stopped first, or they would go on changing the layer. The tween is returned
// so that `dropIn` can add its movement under the same delay.
Tween& fadeIn(Node& layer, Millis wait) {
    layer.stopTweens();
    layer.setAlpha(0);
    return layer.tween(inSeconds(CONTENT_SHOW_SPEED)).alpha(1).delay(inSeconds(wait));
}

} // namespace

LevelPath::LevelPath(const UiKit& kit, const MapTemplate& sector)
    : shadows_(add()), raised_(add()), buttons_(MapPart::LEVELS) {
    Node& buttons = raised_.add();
    Node& numbers = raised_.add();
    shadows_.setTouchable(false);
    numbers.setTouchable(false);

    std::vector<Point> points;
    for (const auto& [id, point] : sector.points()) {
        points.push_back(point);
    }
    // From the top down, so that no button covers the stars of the one before it.
    for (std::size_t place = buttons_.size(); place-- > 0;) {
        // With 12 points in the sector, place 30 takes point 6 and is lifted by two sectors, 4000.
        const std::size_t sectorsBelow = place / points.size();
        const Point lift{0, MAIN_MAP_SECTOR_HEIGHT * static_cast<double>(sectorsBelow)};
        buttons_[place] =
            &buttons.add<MapButton>(kit, points[place % points.size()] - lift, shadows_, numbers);
    }
}

Point LevelPath::pointOf(LevelId level) const {
    return buttons_.at(static_cast<std::size_t>(MapPart::placeOf(level)))->position();
}

// `states` needs an entry for every button, in the order of the levels.
void LevelPath::relabel(const std::vector<LevelState>& states) {
    for (std::size_t place = 0; place < buttons_.size(); ++place) {
        buttons_[place]->setState(states.at(place));
    }
}

void LevelPath::appear(Millis wait) {
    fadeIn(shadows_, wait);
    dropIn(raised_, wait);
}

// The offset shrinks with the square of what is left: 10 above at the start, 2.5 at half, 0 at the
// end.
void dropIn(Node& layer, Millis wait) {
    fadeIn(layer, wait).value(1, 0, [&layer](double left) { layer.setY(-DROP_HEIGHT * left * left); });
}

} // namespace lumora
