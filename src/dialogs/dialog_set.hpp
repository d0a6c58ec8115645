/*
 * Gathers references to the game's dialogs and describes what is needed to make them. A caller
 * fills Services, with the player's Record inside it, and passes it to addTo, which creates the
 * dialogs under a layer and answers the finished set. The set owns none of them: it only refers to
 * the layer's children, so it must not be used once they are gone.
 */
#pragma once

#include "dialogs/friends/ask_my_friend_dialog.hpp"
#include "dialogs/friends/connection_dialog.hpp"
#include "dialogs/friends/fb_connect_dialog.hpp"
#include "dialogs/friends/messages_dialog.hpp"
#include "dialogs/friends/welcome_dialog.hpp"
#include "dialogs/help/help_dialog.hpp"
#include "dialogs/level/end_bonus_level.hpp"
#include "dialogs/level/level_break_dialog.hpp"
#include "dialogs/level/loss_dialog.hpp"
#include "dialogs/level/loss_with_buy_dialog.hpp"
#include "dialogs/level/options_dialog.hpp"
#include "dialogs/level/start_dialog.hpp"
#include "dialogs/level/win_dialog.hpp"
#include "dialogs/notices/coming_soon_dialog.hpp"
#include "dialogs/notices/error_dialog.hpp"
#include "dialogs/notices/fatal_error_dialog.hpp"
#include "dialogs/notices/no_ads_dialog.hpp"
#include "dialogs/notices/welcome_cave_dialog.hpp"
#include "dialogs/shop/buy_dialog.hpp"
#include "dialogs/shop/complete_buy_dialog.hpp"
#include "dialogs/shop/free_bonus_dialog.hpp"
#include "dialogs/shop/lives_ended_dialog.hpp"
#include "dialogs/shop/sale_promotions_dialog.hpp"
#include "dialogs/shop/special_offers_dialog.hpp"
#include "dialogs/shop/store_coin_dialog.hpp"
#include "dialogs/tasks/day_task_win.hpp"
#include "dialogs/tasks/day_tasks_dialog.hpp"

namespace lumora {

/// Every dialog of the game, each made once. Hand a caller the ones that it opens.
struct DialogSet {
    /// The parts of the player's record that the dialogs show or change, between them.
    struct Record {
        // The const marks what dialogs may only read. Scores, lives, the inbox and the dialog
        // states are open to change through this struct. As these are all references, the objects
        // behind them must outlive the dialogs that keep them.
        const Account& account;
        Scores& scores;
        const SocialLists& socialLists;
        const DefaultRivals& rivals;
        const Boosters& boosters;
        const Cave& cave;
        const Preferences& preferences;
        const OfferClock& offerClock;
        Lives& lives;
        Inbox& inbox;
        const ConfigStore& config;
        DialogStates& dialogStates;
    };

    /// Each dialog keeps just the parts of these that it needs.
    struct Services {
        // Held by value, but it consists of references, so copying it copies no player data.
        Record record;
        LevelsManager& levels;
        const StoreCatalogue& catalogue;
        AvatarManager& avatars;
        Assets& assets;
        Links& links;
        Analytics& analytics;
        const Reachability& network;
        const WallClock& wallClock;
        CosmeticRandom& random;
    };

    /// The dialogs become children of `layer`, all closed.
    static DialogSet addTo(Node& layer, const UiKit& kit, const Services& services);

    // A reference member has to be initialised, so a dialog that is declared here but forgotten in
    // addTo does not compile. It also means that a set can be copied but not assigned.
    StartDialog& start;
    WinDialog& win;
    LossWithBuyDialog& lossWithBuy;
    LossDialog& loss;
    EndBonusLevel& endBonusLevel;
    OptionsDialog& options;
    LevelBreakDialog& levelBreak;
    HelpDialog& help;
    StoreCoinDialog& storeCoin;
    SpecialOffersDialog& specialOffers;
    SalePromotionsDialog& salePromotions;
    BuyDialog& buy;
    CompleteBuyDialog& completeBuy;
    LivesEndedDialog& livesEnded;
    FreeBonusDialog& freeBonus;
    AskMyFriendDialog& askMyFriend;
    MessagesDialog& messages;
    ConnectionDialog& connection;
    FbConnectDialog& fbConnect;
    WelcomeDialog& welcome;
    DayTasksDialog& dayTasks;
    DayTaskWin& dayTaskWin;
    ErrorDialog& error;
    FatalErrorDialog& fatalError;
    ComingSoonDialog& comingSoon;
    NoAdsDialog& noAds;
    WelcomeCaveDialog& welcomeCave;
};

} // namespace lumora
