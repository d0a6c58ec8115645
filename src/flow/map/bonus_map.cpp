/*
 * Builds the scene of the cave. One scroller holds the background pictures, the road and the three
 * layers, so they all scroll together. What stands where comes from a template clip, while the
 * levels and the scores decide which chests get a place. The cave record holds whether a chest is
 * open: it is read as a place is built and written on a tap, which then sends the chosen level up
 * the tree.
 */
#include "flow/map/bonus_map.hpp"

#include "core/ports/analytics.hpp"
#include "core/record/cave.hpp"
#include "core/record/scores.hpp"
#include "flow/map/map_road.hpp"
#include "flow/map/map_scenery.hpp"
#include "flow/map/map_scroller.hpp"
#include "levels/levels_manager.hpp"
#include "platform/arithmetic.hpp"
#include "platform/cosmetic_random.hpp"
#include "resources/animation/anim_sprite.hpp"
#include "resources/assets.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {
namespace {

constexpr int MAP_BACK_COUNT = 2;

/// The details of a template's animations.
constexpr std::string_view ALWAYS;
constexpr std::string_view WHILE_CLOSED = "0";
constexpr std::string_view ONCE_OPENED = "1";

/// Around a chest's point: a level button's outline, at a scale of 1.2.
constexpr Size TAP_AREA{209, 204};
// Negative y is upwards, so the tap area is centred 37 above the chest's point.
constexpr Point TAP_OFFSET{0, -37};

/// Dark planks from ledge to ledge; the ledges hold the chests.
constexpr RoadMaterial CAVE_PLANKS{{"map_road_cave0", "map_road_cave1", "map_road_cave2"}};
/// The road reaches each ledge at its edge towards the middle of the shaft, beside the chest and below its
/// middle, so that it passes no chest.
constexpr Point LEDGE_EDGE{150, 50};

void place(Node& object, const MapTemplateEntry& entry) {
    object.setPosition(entry.position);
    object.setScale(entry.scale.x, entry.scale.y);
}

} // namespace

// The parameter has been moved from by the time `template_` is made, so the clips are read through
// `this->services()`.
BonusMap::BonusMap(MapServices services, CosmeticRandom& random)
    : Map("BonusMap", Place::Cave, std::move(services)),
      random_(random),
      template_(this->services().clips, "BonusMapTemplate") {}

Millis BonusMap::createScene(Node& scene) {
    services().analytics.event("MAP_BONUS_SHOW");
    const UiKit& kit = services().kit;
    auto& content = scene.add<MapScroller>(kit.viewport, MAP_BACK_COUNT * MapScenery::PICTURE_SIZE);
    content.add<MapScenery>(kit.images, kit.viewport, Place::Cave, 0, MAP_BACK_COUNT);

    // The initializers run in the order written, and that order stacks the layers from back to
    // front.
    const Layers layers{.scenery = content.add(), .chests = content.add(), .lights = content.add()};
    layers.scenery.setBlend(Blend::Opaque);
    // The road joins the chests' layer before any chest does, and so lies behind them. It passes
    // every ledge, also those whose chests are not live yet.
    layers.chests.add<MapRoad>(kit, caveCourse(),
                               [](Point, Size) -> const RoadMaterial& { return CAVE_PLANKS; });
    for (int chest = 1; chest <= LEVELS_MAX; ++chest) {
        if (live(chest)) {
            addPlace(layers, chest);
        }
    }
    return Assets::FADE_TIME;
}

// A chest in the left half at (200, 900) gives the stop (350, 950); one in the right half is moved
// 150 to the left instead.
RoadCourse BonusMap::caveCourse() const {
    RoadCourse course;
    for (const auto& [chest, point] : template_.points()) {
        if (chest >= 1 && chest <= LEVELS_MAX) {
            const double inwards = point.x < DESIGN_WIDTH / 2.0 ? 1 : -1;
            course.stops.push_back(point + Point{inwards * LEDGE_EDGE.x, LEDGE_EDGE.y});
        }
    }
    return course;
}

// Chest 3 stands for level -3. A level that names no key level leaves its chest dead, and so does
// a key level with a score of 0.
bool BonusMap::live(int chest) const {
    const LevelId key = services().levels.levelData(LevelId{-chest}).levelChestOpen.value_or(NO_LEVEL);
    return key != NO_LEVEL && services().record.scores.score(key) > 0;
}

void BonusMap::addPlace(const Layers& layers, int chest) {
    addPictures(layers.scenery, MapTemplate::MAP_SPRITE, chest, Point{});
    Node& openedChest = addPictures(layers.chests, MapTemplate::MAP_BONUS_CHEST, chest);
    Node& closedLight = addAnimations(layers.lights, chest, WHILE_CLOSED);
    Node& openedLight = addAnimations(layers.lights, chest, ONCE_OPENED);
    addAnimations(layers.lights, chest, ALWAYS);

    Cave& cave = services().record.cave;
    // `chest` is captured by value because the click handler keeps a copy of this lambda after
    // `addPlace` has returned. The other captures refer to nodes of the scene and to the record.
    const auto updateChest = [&, chest] {
        const bool opened = cave.getStateChestInMap(chest);
        openedChest.setVisible(opened);
        openedLight.setVisible(opened);
        closedLight.setVisible(!opened);
    };
    updateChest();

    const auto points = template_.points();
    // Without a point in the template, a chest is drawn but cannot be tapped.
    if (const auto point = points.find(chest); point != points.end()) {
        Button& button = addUnseenButton(layers.lights, "chest" + std::to_string(chest),
                                         centredOn(point->second + TAP_OFFSET, TAP_AREA));
        // The record and the pictures change before the event goes out, so its listener already
        // finds the chest open.
        services().kit.onClick(button, [this, &cave, chest, updateChest] {
            cave.setStateChestInMap(chest);
            updateChest();
            dispatch(MapSelectLevel{LevelId{-chest}});
        });
    }
}

// The group is returned even when the template has no entry for the chest, so callers can show or
// hide it without a check.
Node& BonusMap::addPictures(Node& layer, std::string_view type, int chest, std::optional<Point> pivot) {
    Node& group = layer.add();
    for (const MapTemplateEntry& entry : template_.objects(type, chest)) {
        place(services().kit.images.uiImage(group, entry.name, pivot), entry);
    }
    return group;
}

// An entry whose clip cannot be had is skipped. A draw of 0.5 starts a clip of 31 frames at frame
// 16, since frames count from 1.
Node& BonusMap::addAnimations(Node& layer, int chest, std::string_view detail) {
    Node& group = layer.add();
    for (const MapTemplateEntry& entry : template_.objects(MapTemplate::MAP_ANIM_FX, chest, detail)) {
        if (AnimSprite* clip = services().kit.loop(group, entry.name)) {
            place(*clip, entry);
            // Out of step with each other, or the whole cave would blink at once.
            clip->gotoAndPlay(1 + nearestInt(random_.next() * (clip->totalFrames() - 1)), PlayMode::Repeat);
        }
    }
    return group;
}

} // namespace lumora
