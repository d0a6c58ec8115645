/*
 * Builds the whole set of dialogs in one expression, adding each to the layer and keeping the
 * reference that comes back. The sources are first gathered into small bundles, so that related
 * dialogs work on the same data.
 */
#include "dialogs/dialog_set.hpp"

#include "levels/levels_manager.hpp"

namespace lumora {

// The initialisers run from top to bottom, so this order is also the order in which the dialogs
// are added to `layer`. C++ requires designators to follow the order of the members, so a new
// dialog goes in the same place here and in the struct.
DialogSet DialogSet::addTo(Node& layer, const UiKit& kit, const Services& services) {
    const Record& save = services.record;
    // This bundle and the next are locals that end with this call. A dialog has to copy the
    // bundle, as AskMyFriendDialog does, and not keep a reference to it.
    const RecordsSources records{save.account, save.scores, save.socialLists, save.rivals, services.avatars};
    const FriendsSources friends{save.socialLists, services.avatars, services.network, services.analytics};
    return {
        .start = layer.add<StartDialog>(kit, services.levels, records, save.boosters, save.cave),
        .win = layer.add<WinDialog>(kit, services.levels, records, services.random),
        .lossWithBuy = layer.add<LossWithBuyDialog>(kit, save.boosters, services.catalogue),
        .loss = layer.add<LossDialog>(kit, services.levels, records),
        .endBonusLevel = layer.add<EndBonusLevel>(kit, services.levels, save.cave),
        .options = layer.add<OptionsDialog>(kit, save.preferences),
        .levelBreak = layer.add<LevelBreakDialog>(kit),
        .help = layer.add<HelpDialog>(kit, services.assets),
        .storeCoin = layer.add<StoreCoinDialog>(kit, save.account),
        .specialOffers =
            layer.add<SpecialOffersDialog>(kit, save.account, save.offerClock, services.wallClock),
        .salePromotions = layer.add<SalePromotionsDialog>(kit, save.offerClock, services.wallClock),
        .buy = layer.add<BuyDialog>(kit),
        .completeBuy = layer.add<CompleteBuyDialog>(kit),
        .livesEnded = layer.add<LivesEndedDialog>(kit, save.lives),
        .freeBonus = layer.add<FreeBonusDialog>(kit),
        .askMyFriend = layer.add<AskMyFriendDialog>(kit, friends, services.assets),
        .messages = layer.add<MessagesDialog>(kit, friends, save.inbox, services.levels, services.wallClock),
        .connection = layer.add<ConnectionDialog>(kit),
        .fbConnect = layer.add<FbConnectDialog>(kit, save.config, save.dialogStates),
        .welcome = layer.add<WelcomeDialog>(kit, save.dialogStates, services.avatars),
        .dayTasks = layer.add<DayTasksDialog>(kit),
        .dayTaskWin = layer.add<DayTaskWin>(kit),
        .error = layer.add<ErrorDialog>(kit),
        .fatalError = layer.add<FatalErrorDialog>(kit),
        .comingSoon = layer.add<ComingSoonDialog>(kit, services.links),
        .noAds = layer.add<NoAdsDialog>(kit),
        .welcomeCave = layer.add<WelcomeCaveDialog>(kit),
    };
}

} // namespace lumora
