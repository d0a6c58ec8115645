#pragma once

#include "flow/map/map.hpp"
#include "flow/map/map_part.hpp"
#include "resources/loading/asset_table.hpp"

namespace lumora {

class AvatarManager;
class LevelPath;
class MapLand;
class MapScroller;

/// The road of the main levels, one part at a time, over scenery that scrolls more slowly. After a win the
/// player's avatar walks to the next level; neither touch nor the back key works until it has arrived.
class MainMap : public Map {
public:
    static constexpr int MAIN_MAP_PARTLEVELS = MapPart::LEVELS;
    static constexpr int MAIN_MAP_MINPART = 0;
    static constexpr int MAIN_MAP_MAXPART = 1;

    MainMap(MapServices services, AvatarManager& avatars);

    [[nodiscard]] int part() const { return part_.number; }
    /// Kept within the parts that exist. It is meant for the next `show`.
    void setPart(int part);
    /// The group that holds the part's scenery.
    [[nodiscard]] AssetGroup assets() const;

    /// The avatar will walk from that level, the next time that the player's next level is on the map.
    void setAvatarAnimationLevel(LevelId level) { avatarAnimationLevel_ = level; }

private:
    /// Where the player's avatar starts, and where it ends up.
    struct Route {
        LevelId from;
        LevelId to;
        /// What the map opens on.
        LevelId centre;

        [[nodiscard]] bool walks() const { return from != to; }
    };

    Millis createScene(Node& scene) override;
    void leaveScene() override;
    void changeDetails(bool visible) override;

    void addScenery(Node& scene);
    /// What lies under the pictures of that part.
    [[nodiscard]] MapLand landOf(MapPart part) const;
    void refresh();
    [[nodiscard]] Route takeRoute();
    /// Brings in all that depends on the scores, starting after `wait`.
    void present(const Route& route, Millis wait);
    Node& addAvatar(Node& layer, std::string_view id, LevelId level);
    void addFriends(Node& layer);
    void addPlayer(Node& layer, const Route& route, Millis departure);
    void addPointer(LevelId level, Millis wait);
    void holdInput(Millis span);
    void releaseInput();

    AvatarManager& avatars_;
    MapPart part_;
    /// It differs from `part_` while the curtain closes on the way through a portal.
    MapPart shownPart_;
    std::optional<LevelId> avatarAnimationLevel_;
    Timer arrival_;

    /// Made by the first showing, and kept.
    Handle<LevelPath> path_;
    Handle<MapScroller> scroller_;
    /// What a dialog hides: the road, the path, and the marks over it.
    Handle<Node> details_;
    /// The avatars and the pointer.
    Handle<Node> marks_;
    Handle<Node> portals_;
};

} // namespace lumora
