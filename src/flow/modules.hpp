#pragma once

#include "dialogs/dialog_set.hpp"
#include "flow/application_services.hpp"
#include "flow/offers/offers_flow.hpp"
#include "flow/offers/offers_queue.hpp"
#include "flow/options/options_routing.hpp"
#include "flow/road/level_ending.hpp"
#include "flow/road/level_road.hpp"
#include "flow/road/map_routes.hpp"
#include "flow/road/result_report.hpp"
#include "flow/shell/ad_flow.hpp"
#include "flow/shell/connection_wait.hpp"
#include "flow/shell/dialog_flow.hpp"
#include "flow/shell/dialogs_manager.hpp"
#include "flow/shell/level_companions.hpp"
#include "flow/shell/progress_notice.hpp"
#include "flow/shell/screen_switcher.hpp"
#include "flow/shop/free_bonus_flow.hpp"
#include "flow/shop/purchase_flow.hpp"
#include "flow/shop/shop_flow.hpp"
#include "flow/social/friends_flow.hpp"
#include "flow/social/social_flow.hpp"
#include "flow/tasks/day_tasks_flow.hpp"
#include "flow/tasks/day_tasks_manager.hpp"
#include "level/view/level.hpp"

namespace lumora {

/// Everything that exists once the start-up gate has opened: the screens, the dialogs, and the flows between
/// them. Each is made once, from those above it, and lasts as long as the root.
class Modules {
public:
    /// What `Application` had before the gate.
    struct Shell {
        Node& root;
        Node& screenLayer;
        Node& storyLayer;
        DialogsManager& dialogLayer;
        Assets& curtain;
        const TimeController& time;
        AppLifecycle& lifecycle;
    };

    Modules(const ApplicationServices& services, const Shell& shell);

    /// Starts the services, now that all their listeners are there, and loads the title screen.
    void start();

private:
    Store& store_;
    SocialManager& socialManager_;
    LevelCompanions levelHost_;
    Screens screens_;
    DialogSet dialogs_;

    DayTasksManager dayTasks_;
    OffersQueue offersQueue_;
    ResultReport report_;

    ScreenSwitcher switcher_;
    DialogFlow dialogFlow_;
    /// Before the flows that hear the store, so that the overlay has gone when they answer.
    ConnectionWait connectionWait_;
    AdFlow ads_;
    PurchaseFlow purchases_;
    ShopFlow shops_;
    FreeBonusFlow freeBonus_;
    OffersFlow offers_;
    DayTasksFlow dayTasksFlow_;
    SocialFlow social_;
    FriendsFlow friends_;
    MapRoutes mapRoutes_;
    LevelRoad road_;
    LevelEnding ending_;
    OptionsRouting options_;
    /// After the gift, so that it opens above it.
    ProgressNotice progressNotice_;
};

} // namespace lumora
