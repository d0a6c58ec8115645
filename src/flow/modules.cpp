/*
 * Wires the application together: it creates the store, the social manager, the screens and the
 * dialogs, then the flows that connect them, and hands each the services and parts of the save
 * that it works with. The helpers above the constructor translate the large ApplicationServices
 * and SaveManager into the narrow structs that the parts declare. Later members take references to
 * earlier ones, so the order of construction is the order of dependence. Construction only
 * connects things; start() sets them going.
 */
#include "flow/modules.hpp"

#include "core/entry/main.hpp"
#include "core/save_manager.hpp"
#include "flow/map/bonus_map.hpp"
#include "flow/map/main_map.hpp"
#include "flow/menu/menu.hpp"
#include "levels/levels_manager.hpp"
#include "levels/tester/level_tester.hpp"
#include "mobile/kv_mobile_utils.hpp"
#include "resources/loading/asset_store.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/social/social_manager.hpp"
#include "services/store/store.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {
namespace {

// The store becomes a child of the root node, and the caller gets a reference to it. `store_` has
// to be ready early, because the dialogs and several flows take the store or its catalogue.
Store& addStore(Node& root, const ApplicationServices& game) {
    SaveManager& save = game.save;
    const Store::Record record{save.config, save.sync,       save.coins,        save.boosters,
                               save.lives,  save.deliveries, save.salePromotion};
    // The store gets a callback for switching the ads off and so needs to know nothing of `main`.
    // The capture refers to `game.main` itself, which has to live as long as the store may call
    // it.
    return root.add<Store>(Store::Services{record, game.mobile.purchases, game.mobile.prices, game.levels,
                                           game.analytics, [&main = game.main] { main.disableAds(); },
                                           game.log});
}

// Like the store, it hangs on the root and is returned by reference; the offers, social and
// friends flows all share this one instance.
SocialManager& addSocialManager(Node& root, const ApplicationServices& game) {
    SaveManager& save = game.save;
    const SocialManager::Record record{save.config,     save.account, save.socialLists,
                                       save.socialLink, save.sync,    save.inbox};
    return root.add<SocialManager>(SocialManager::Services{game.socialNetwork, record, game.database,
                                                           game.analytics, game.kit.local, game.settings,
                                                           game.kit.scheduler, game.random, game.log});
}

// This and the other record helpers fill their structs by position. A field that is added or moved
// in a struct has to be added or moved here in the same place.
LevelServices::Record levelRecord(SaveManager& save) {
    return {save.scores,   save.levelCounters, save.friendsHelp, save.config,
            save.boosters, save.preferences,   save.account};
}

// The record holds references, so the maps see later changes to the save without being handed it
// again, and the save must outlive them.
MapServices::Record mapRecord(SaveManager& save) {
    return {save.scores, save.cave,     save.socialLists,   save.preferences, save.lives,        save.coins,
            save.inbox,  save.dayTasks, save.salePromotion, save.freeBonus,   save.specialOffers};
}

// `host` is passed on to the level screen, which is why the level host has to be constructed
// before the screens.
Screens addScreens(const Modules::Shell& shell, const ApplicationServices& game, LevelHost& host) {
    SaveManager& save = game.save;
    BackKey& backKey = game.main.backKey;
    CrossPromotion& promotion = game.mobile.promotion;
    // Both functions ask the promotion when they are called, so the picture is the one on offer
    // when a map builds its widgets, not the one at startup.
    const MapPromotion corner{[&promotion] { return promotion.getPromoImage(); },
                              [&promotion] { promotion.showPromoGame(); }};
    // Both maps are built from this one local struct. It goes out of scope with this function, but
    // the objects its references lead to do not.
    const MapServices map{
        game.kit,
        shell.time,
        game.clips,
        backKey,
        game.analytics,
        game.levels,
        mapRecord(save),
        corner,
        [&store = game.assetStore](std::string_view name) { return store.loadPicture(name); }};

    Node& layer = shell.screenLayer;
    // A braced list is evaluated from left to right, so the layer receives the menu, the main map,
    // the bonus map and the level in this order, which must also be the order of the fields in
    // Screens.
    return {
        layer.add<Menu>(Menu::Services{game.kit, shell.time, game.random, backKey, game.analytics,
                                       save.dialogStates, save.preferences, save.socialLists,
                                       game.main.os()}),
        layer.add<MainMap>(map, game.avatars),
        layer.add<BonusMap>(map, game.random),
        layer.add<Level>(LevelServices{game.kit, shell.time, game.wallClock, game.random, levelRecord(save),
                                       game.levels, game.tester, backKey, game.mobile.banner,
                                       game.mobile.screen, host, game.log}),
    };
}

DialogSet::Record dialogsRecord(SaveManager& save) {
    return {save.account,  save.scores, save.socialLists, save.rivals,
            save.boosters, save.cave,   save.preferences, save.offerClock,
            save.lives,    save.inbox,  save.config,      save.dialogStates};
}

// Takes the catalogue from the store, so it can run only after addStore().
DialogSet addDialogs(const Modules::Shell& shell, const ApplicationServices& game,
                     const StoreCatalogue& catalogue) {
    shell.dialogLayer.createCoinInfo(game.save.coins);
    // The dialogs get the same curtain that the screen switcher is given later.
    const DialogSet dialogs =
        DialogSet::addTo(shell.dialogLayer, game.kit,
                         {dialogsRecord(game.save), game.levels, catalogue, game.avatars, shell.curtain,
                          game.mobile.links, game.analytics, game.network, game.wallClock, game.random});

    // With the tester's AI on, the five dialogs listed here are answered without a player. The
    // others are left as they are.
    if (game.tester.aiEnabled()) {
        for (ModalDialog* dialog : std::initializer_list<ModalDialog*>{
                 &dialogs.start, &dialogs.win, &dialogs.loss, &dialogs.lossWithBuy, &dialogs.dayTaskWin}) {
            // The function reads the iteration anew on each call, so the dialogs follow the
            // tester's progress instead of keeping the number from startup.
            dialog->answerByTester([&tester = game.tester] { return tester.iteration(); });
        }
    }
    return dialogs;
}

// The offers queue gets no store or dialogs here; those meet it in the offers flow, which takes
// the queue as one of its parts.
OffersQueue::Record offersRecord(SaveManager& save) {
    return {save.offerClock,    save.config,       save.scores,  save.salePromotion,
            save.specialOffers, save.dialogStates, save.account, save.cave};
}

// The same day tasks manager later serves the social flow, the day tasks flow and the level road,
// so they share one set of tasks.
DayTasksManager::Record dayTasksRecord(SaveManager& save) {
    return {save.dayTasks, save.boosters, save.account, save.dialogStates, save.config};
}

SocialFlow::Record socialRecord(SaveManager& save) {
    return {save.account, save.coins, save.dialogStates, save.boosters, save.config};
}

FriendsFlow::Record friendsRecord(SaveManager& save) {
    return {save.socialLists, save.lives, save.friendsHelp};
}

// The road and the ending of a level both get the lives from the save, so a change made through
// one is seen by the other.
LevelRoad::Record roadRecord(SaveManager& save) {
    return {save.scores, save.lives, save.dialogStates, save.dayTasks};
}

LevelEnding::Record endingRecord(SaveManager& save) {
    return {save.lives, save.cave, save.boosters, save.sync};
}

} // namespace

// C++ initialises members in the order of their declaration in the class, whatever the order of
// this list, so the two must agree. The chains to keep are: store and level host before screens
// and dialogs; those before the switcher and the flows; ads and purchases before free bonus and
// shops; shops before offers; offers and map routes before the road; the road before ending and
// options. Moving a member up past something it uses would hand it a reference to an object not
// yet constructed. Destruction runs the other way round, so users go before what they use.
Modules::Modules(const ApplicationServices& services, const Shell& shell)
    : store_(addStore(shell.root, services)),
      socialManager_(addSocialManager(shell.root, services)),
      levelHost_(shell.storyLayer,
                 {services.kit, shell.time, services.main.backKey, services.save.levelCounters,
                  services.tester, shell.lifecycle, shell.dialogLayer, services.log}),
      screens_(addScreens(shell, services, levelHost_)),
      dialogs_(addDialogs(shell, services, store_.catalogue())),
      dayTasks_(dayTasksRecord(services.save), services.wallClock, services.random),
      offersQueue_(offersRecord(services.save), services.network, services.wallClock),
      report_({services.save.scores, services.save.levelCounters, services.save.levelOverrides},
              services.levels, services.analytics, services.wallClock),
      switcher_(shell.root, screens_,
                {shell.curtain, services.kit.sounds, services.levels, services.save.scores,
                 services.save.sync, services.analytics, services.serverTime}),
      dialogFlow_(shell.root, shell.dialogLayer, shell.lifecycle, services.kit.scheduler),
      connectionWait_(shell.root, services.kit, shell.time, services.main.backKey, dialogs_.error),
      ads_(shell.root,
           {services.mobile.fullscreenAds, services.main.activation, services.save.account,
            services.save.dialogStates, services.analytics, services.kit.scheduler, dialogs_.noAds}),
      purchases_(shell.root, {store_, PurchaseFlow::Record{services.save.account, services.save.coins},
                              services.levels, services.analytics, dialogs_}),
      shops_(shell.root, {store_, ShopFlow::Record{services.save.salePromotion, services.save.specialOffers},
                          services.analytics, purchases_, dialogs_}),
      freeBonus_(shell.root, {store_, services.save.freeBonus, services.save.account, ads_,
                              dialogs_.freeBonus, dialogs_.error}),
      offers_(shell.root,
              {offersQueue_, socialManager_, services.save.dialogStates, services.random, shops_, dialogs_}),
      dayTasksFlow_(
          shell.root, services.kit,
          {dayTasks_, store_.catalogue(), services.analytics, dialogs_.dayTasks, dialogs_.dayTaskWin}),
      social_(shell.root, {socialManager_, socialRecord(services.save), services.network, services.analytics,
                           offersQueue_, dayTasks_, connectionWait_, screens_.menu, dialogs_.connection,
                           dialogs_.dayTaskWin}),
      friends_(shell.root, {socialManager_, friendsRecord(services.save), services.network,
                            services.analytics, dialogs_.askMyFriend, dialogs_.messages, dialogs_.error}),
      mapRoutes_(shell.root,
                 {switcher_, screens_.mainMap, services.levels, services.analytics, dialogs_.comingSoon}),
      road_(shell.root, {switcher_, screens_, dialogs_, roadRecord(services.save), services.levels, store_,
                         services.analytics, report_, dayTasks_, ads_, shops_, offers_, mapRoutes_}),
      ending_(shell.root, {switcher_, screens_.level, dialogs_, endingRecord(services.save), services.levels,
                           store_.catalogue(), services.kit.sounds, services.analytics, report_, ads_,
                           dayTasksFlow_, road_}),
      options_(shell.root, {switcher_, road_, services.main, services.save.preferences, services.save.account,
                            services.kit.sounds, store_, services.mobile.links, services.mobile.support,
                            dialogs_.options, dialogs_.help}),
      progressNotice_(shell.root, services.storage, switcher_, dialogs_.error, services.kit.scheduler) {}

// Kept apart from the constructor so that every flow exists before the first event can be
// dispatched.
void Modules::start() {
    dayTasks_.createDayTasks();
    store_.init();
    socialManager_.init();
    // Comes last, so that the day tasks have been created and both init() calls made before the
    // menu is asked for; Menu::show() already reads the login status for Connect's caption.
    switcher_.goTo(ScreenSwitcher::ToMenu{});
}

} // namespace lumora
