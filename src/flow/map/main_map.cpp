/*
 * Shows one part of the main road and moves the player's avatar along it. `createScene` builds
 * what stays for the whole showing, then `takeRoute` decides where the avatar starts and ends, and
 * `present` rebuilds what depends on the scores. A change in social or progress data runs the last
 * two again on the same scene. Delays are all counted from the call to `present`, and input is
 * held until the last of them has passed.
 */
#include "flow/map/main_map.hpp"

#include "core/application_events.hpp"
#include "core/avatar_id.hpp"
#include "core/entry/back_key.hpp"
#include "core/ports/analytics.hpp"
#include "core/record/scores.hpp"
#include "core/social/social_lists.hpp"
#include "flow/map/island_road.hpp"
#include "flow/map/level_path.hpp"
#include "flow/map/map_land.hpp"
#include "flow/map/map_portals.hpp"
#include "flow/map/map_progress.hpp"
#include "flow/map/map_scenery.hpp"
#include "flow/map/map_scroller.hpp"
#include "flow/map/map_template.hpp"
#include "flow/map/map_widgets.hpp"
#include "levels/levels_manager.hpp"
#include "resources/animation/anim_sprite.hpp"
#include "resources/assets.hpp"
#include "services/avatars/avatar_manager.hpp"
#include "ui/ui_kit.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace lumora {
namespace {

constexpr int MAP_BACK_COUNT = 8;
// The avatar stands to the left of its level's point and a little above it.
constexpr Point AVATAR_OFFSET{-125, -30};

/// Before the details appear: after a refresh, and when the curtain has to clear first.
constexpr Millis EOF_DELAY_UPDATE = 100;
constexpr Millis EOF_DELAY_CREATE = EOF_DELAY_UPDATE + Assets::FADE_TIME;
/// The avatar and the map set off together, that long after the details have appeared.
constexpr Millis HERO_MOVE_DELAY = 100;
constexpr Millis HERO_MOVE_TIME = 2000;
constexpr Millis POINTER_FADE_TIME = 500;

} // namespace

// `arrival_` is bound to the lifetime of this map rather than to that of a scene, which is why
// `leaveScene` has to cancel it.
MainMap::MainMap(MapServices services, AvatarManager& avatars)
    : Map("MainMap", Place::Island, std::move(services)),
      avatars_(avatars),
      arrival_(this->services().kit.scheduler, lifetime()) {}

// A request for part 5 gives 1, and one for -1 gives 0. The part in view stays as it is until
// `createScene` copies the new number.
void MainMap::setPart(int part) {
    part_.number = std::clamp(part, MAIN_MAP_MINPART, MAIN_MAP_MAXPART);
}

// Goes by `part_`, not `shownPart_`: the group is that of the part to be shown next.
AssetGroup MainMap::assets() const {
    return part_.number == MAIN_MAP_MINPART ? assets::ASSETS_MAP_MAIN0 : assets::ASSETS_MAP_MAIN1;
}

Millis MainMap::createScene(Node& scene) {
    services().analytics.event("MAP_SHOW");
    shownPart_ = part_;
    if (!path_) {
        path_ = add<LevelPath>(services().kit, MapTemplate(services().clips, "MainMapSector"));
    }
    scroller_ = scene.add<MapScroller>(services().kit.viewport, path_->contentHeight());
    addScenery(scene);
    details_ = scroller_->add();
    auto& road =
        details_->add<IslandRoad>(services().kit, *path_, shownPart_, MAP_BACK_COUNT, landOf(shownPart_));
    // The path is only lent to the scene, and `leaveScene` takes it back. It moves in after the
    // road was added, so the buttons lie over the road.
    path_->moveTo(*details_);
    path_->setAttached(true);

    const Route route = takeRoute();
    scroller_->centreOn(path_->pointOf(route.centre).y);
    // Laid where the map opens before anyone sees it, and then changed gradually as it moves.
    road.lay(scroller_->y());
    scroller_->moved.connect(road.lifetime(), [this, &road] { road.follow(scroller_->y()); });
    present(route, EOF_DELAY_CREATE);

    scene.on<ApplicationSocialDataChanged>([this] { refresh(); });
    scene.on<ApplicationProgressDataChanged>([this] { refresh(); });
    // 3100 with a walk and 1100 without; the wait before the details appear is not counted in.
    return CONTENT_SHOW_SPEED + HERO_MOVE_DELAY + (route.walks() ? HERO_MOVE_TIME : 0);
}

// Cancelling the timer also cancels its release, so input is released here by hand; otherwise the
// back key would stay held after the map is gone.
void MainMap::leaveScene() {
    arrival_.cancel();
    releaseInput();
    path_->moveTo(*this);
    path_->setAttached(false);
}

void MainMap::changeDetails(bool visible) {
    Map::changeDetails(visible);
    // The portals hang on the scroller itself, so hiding `details_` does not hide them.
    details_->setVisible(visible);
}

// Part 1 starts at picture 8. The scenery joins the scene after the scroller, and has to be sent
// behind it.
void MainMap::addScenery(Node& scene) {
    auto& scenery = scene.add<MapScenery>(services().kit.images, services().kit.viewport, Place::Island,
                                          shownPart_.number * MAP_BACK_COUNT, MAP_BACK_COUNT);
    scenery.sendToBack();
    scroller_->moved.connect(scenery.lifetime(), [this, &scenery] {
        scenery.setY(MapScenery::parallaxY(services().kit.viewport, MAP_BACK_COUNT, path_->contentHeight(),
                                           scroller_->y()));
        scenery.follow();
    });
}

// Part 1 reads "map_land8" to "map_land15". Without a `readPicture` the loop does not run, and the
// land is made from an empty list.
MapLand MainMap::landOf(MapPart part) const {
    std::vector<Bitmap> lies;
    for (int picture = 0; picture < MAP_BACK_COUNT && services().readPicture; ++picture) {
        lies.push_back(
            services().readPicture(fmt::format("map_land{}", part.number * MAP_BACK_COUNT + picture)));
    }
    return MapLand(std::move(lies));
}

void MainMap::refresh() {
    present(takeRoute(), EOF_DELAY_UPDATE);
    widgets().updateState();
}

// A pending walk is used up only when the next level is on the part in view; until then it is
// kept, and the map opens on the level selected last.
MainMap::Route MainMap::takeRoute() {
    const LevelId next = services().levels.getNewNextLevel();
    if (!avatarAnimationLevel_ || !shownPart_.contains(next)) {
        return {.from = next, .to = next, .centre = services().levels.lastSelectedLevel()};
    }
    // The start is at least one level behind the goal, but not below the part's first level. With
    // 12 next, a start of 12 becomes 11. If the next level is itself the part's first, start and
    // goal are the same and nobody walks.
    const LevelId from = std::max(std::min(*avatarAnimationLevel_, next - 1), shownPart_.first());
    avatarAnimationLevel_.reset();
    return {.from = from, .to = next, .centre = from};
}

void MainMap::present(const Route& route, Millis wait) {
    const auto states = levelStates(shownPart_, services().levels, services().record.scores);
    path_->relabel(states);
    path_->appear(wait);

    // The last level's stars tell the portals whether this part has been completed.
    portals_.remove();
    portals_ = scroller_->add<MapPortals>(services().kit, shownPart_, path_->contentHeight(),
                                          states.back().stars > 0);

    // A journey left over from an earlier pass would pull the map away from the new route.
    scroller_->stopTweens();
    marks_.remove();
    marks_ = details_->add();
    Node& layer = marks_->add();
    dropIn(layer, wait);
    addFriends(layer);

    // After a refresh the details are in view at 1100, the avatar leaves at 1200, and input
    // returns at 3200, or at 1200 when there is no walk.
    const Millis appeared = wait + CONTENT_SHOW_SPEED;
    const Millis departure = appeared + HERO_MOVE_DELAY;
    // When the player's next level is on another part, neither the avatar nor the pointer is
    // shown.
    if (shownPart_.contains(route.to)) {
        addPlayer(layer, route, departure);
        addPointer(route.to, appeared);
    }
    holdInput(departure + (route.walks() ? HERO_MOVE_TIME : 0));
}

Node& MainMap::addAvatar(Node& layer, std::string_view id, LevelId level) {
    Image& avatar = layer.adopt(avatars_.getImage(id));
    avatar.setPosition(path_->pointOf(level) + AVATAR_OFFSET);
    return avatar;
}

void MainMap::addFriends(Node& layer) {
    const SocialLists& social = services().record.socialLists;
    const FriendList list = social.loginStatus() ? FriendList::Friends : FriendList::BaseFriends;
    for (const auto& [level, avatar] : friendsOnMap(shownPart_, social.friends(list))) {
        addAvatar(layer, avatar, level).setName("friend");
    }
}

void MainMap::addPlayer(Node& layer, const Route& route, Millis departure) {
    const std::string id = services().record.socialLists.profile().url;
    Node& avatar = addAvatar(layer, isDefaultAvatar(id) ? AVATAR_DEFAULT : id, route.from);
    avatar.setName("player");
    if (route.walks()) {
        const Point goal = path_->pointOf(route.to);
        avatar.tween(inSeconds(HERO_MOVE_TIME), ease::inOut)
            .position(goal + AVATAR_OFFSET)
            .delay(inSeconds(departure));
        // Same span and same delay as the avatar's, so that the map keeps it company.
        scroller_->travelTo(goal.y, inSeconds(HERO_MOVE_TIME), inSeconds(departure));
    }
}

// The pointer is put beside the dropping layer, not in it, and has its own fade once the details
// have appeared.
void MainMap::addPointer(LevelId level, Millis wait) {
    if (AnimSprite* pointer = services().kit.loop(*marks_, "AnimMapPointer", path_->pointOf(level))) {
        pointer->setAlpha(0);
        pointer->tween(inSeconds(POINTER_FADE_TIME)).alpha(1).delay(inSeconds(wait));
    }
}

// While the timer runs, input is already held, so a refresh in the middle of a walk only sets a
// new end and takes no second hold.
void MainMap::holdInput(Millis span) {
    // A pass that replaces a pending one takes over its hold.
    if (!arrival_.running()) {
        setTouchEnabled(false);
        services().backKey.hold(name());
    }
    arrival_.after(static_cast<double>(span), [this] { releaseInput(); });
}

// `leaveScene` calls this even when the timer has already done so, so it has to bear being
// repeated.
void MainMap::releaseInput() {
    services().backKey.release(name());
    setTouchEnabled(true);
}

} // namespace lumora
