#pragma once

#include "flow/map/map.hpp"
#include "flow/map/map_road.hpp"
#include "flow/map/map_template.hpp"

namespace lumora {

class CosmeticRandom;

/// The cave, where each bonus level is a chest. A chest's place comes alive once the main level that it
/// waits for has been won. The chest opens, for good, on the tap that asks for its level.
class BonusMap : public Map {
public:
    /// The chests, "chest1" and on, stand for the bonus levels from -1 down.
    static constexpr int LEVELS_MAX = 10;

    BonusMap(MapServices services, CosmeticRandom& random);

private:
    /// From the back to the front.
    struct Layers {
        Node& scenery;
        Node& chests;
        Node& lights;
    };

    Millis createScene(Node& scene) override;

    /// From the first chest up to the last.
    [[nodiscard]] RoadCourse caveCourse() const;
    [[nodiscard]] bool live(int chest) const;
    void addPlace(const Layers& layers, int chest);
    Node& addPictures(Node& layer, std::string_view type, int chest, std::optional<Point> pivot = {});
    Node& addAnimations(Node& layer, int chest, std::string_view detail);

    CosmeticRandom& random_;
    MapTemplate template_;
};

} // namespace lumora
