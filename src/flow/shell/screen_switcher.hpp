#pragma once

#include "level/view/level_events.hpp"
#include "levels/level_data.hpp"
#include "platform/signal.hpp"
#include "resources/loading/asset_table.hpp"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumora {

class Analytics;
class Assets;
class BonusMap;
class DatabaseSync;
class Level;
class LevelsManager;
class MainMap;
class Menu;
class Node;
class Scores;
class ServerTime;
class SoundManager;

/// The four screens. They last for the whole run, and build their scenes anew for every showing.
struct Screens {
    Menu& menu;
    MainMap& mainMap;
    BonusMap& bonusMap;
    Level& level;
};

enum class GameLocation { Menu, Map, Level };

/// Changes screens behind the curtain: it closes, the old screen hides, the new one's pictures load, the new
/// screen shows, and the curtain lifts when that screen says that it is built.
class ScreenSwitcher {
public:
    struct Services {
        Assets& curtain;
        SoundManager& sounds;
        LevelsManager& levels;
        Scores& scores;
        DatabaseSync& sync;
        Analytics& analytics;
        ServerTime& serverTime;
    };

    struct ToMenu {};
    /// The part that the map has been set to.
    struct ToMainMap {};
    struct ToBonusMap {};
    using Destination = std::variant<ToMenu, ToMainMap, ToBonusMap, LevelStartRequest>;

    ScreenSwitcher(Node& root, const Screens& screens, const Services& services);

    /// Takes the place of a change that is still under way. `onShown` runs while the curtain is still closed.
    void goTo(const Destination& destination, std::function<void()> onShown = {});
    /// To the map on which the level stands.
    void backToMap();

    /// Where the player is, or is being taken.
    [[nodiscard]] GameLocation gameLocation() const;
    /// That place is the cave, or one of its levels.
    [[nodiscard]] bool bonus() const;
    [[nodiscard]] bool isLoading() const;

    /// The level is current, and about to be shown.
    Signal<LevelStartRequest> levelLoaded;

private:
    /// A level's, with those of the guardian on its board.
    struct LevelPictures {
        LevelData level;
        std::vector<std::string> guardian;
    };
    using Pictures = std::variant<AssetGroup, LevelPictures>;

    static void load(Assets& curtain, const Pictures& pictures);
    static void unload(Assets& curtain, const Pictures& pictures);

    [[nodiscard]] Pictures picturesOf(const Destination& destination) const;
    void hideShown();
    void show(ToMenu);
    void show(ToMainMap);
    void show(ToBonusMap);
    void show(const LevelStartRequest& request);
    template <typename Screen, typename... Arguments>
    void present(Screen& screen, const Arguments&... arguments);

    Screens screens_;
    Services services_;
    Destination destination_;
    /// What is to be released on leaving; nothing before the first screen.
    std::optional<Pictures> pictures_;
    /// Hides the screen that is up; empty between two screens.
    std::function<void()> hide_;
    /// The listeners of one change.
    Lifetime handover_;
};

} // namespace lumora
