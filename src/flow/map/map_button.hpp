#pragma once

#include "core/level_id.hpp"
#include "display/button.hpp"

#include <array>

namespace lumora {

struct UiKit;

/// How a level looks on the map.
struct LevelState {
    LevelId level = NO_LEVEL;
    bool open = false;
    int stars = 0;
    /// False for the places that wait for levels still to come.
    bool defined = true;

    bool operator==(const LevelState&) const = default;
};

/// A level's button, with its stars. Its shadow and its number lie in layers of their own, so that all
/// shadows, all buttons and all numbers are each drawn in one go.
class MapButton : public Button {
public:
    /// Where the button's picture touches the ground.
    static constexpr Point PIVOT{87, 116};

    /// A tap sends `MapSelectLevel`.
    MapButton(const UiKit& kit, Point position, Node& shadows, Node& numbers);

    /// Also names the button "level" and its id.
    void setState(const LevelState& state);

private:
    void layOutStars();

    LevelState state_;
    Image& shadow_;
    TextField& digits_;
    std::array<Image*, 3> stars_{};
};

} // namespace lumora
