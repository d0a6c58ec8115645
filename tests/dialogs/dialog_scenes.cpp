/*
 * Builds a list of named scenes, each with a function that prepares the record on a given stage
 * and then shows one dialog. Building the list shows nothing; the functions run later, when a
 * caller hands them a stage. Four groups are joined in a fixed order. Since the scenes may share
 * one stage, the friends, login status and boosters that one scene sets are still there for the
 * next, so a scene that depends on such a value sets it itself or relies on its place in the list.
 * No scene hides its dialog again, which is left to the caller.
 */
#include "dialogs/dialog_scenes.hpp"

namespace lumora::test {
namespace {

using Game = DialogStage;
using Scenes = std::vector<DialogScene>;
using rules::LossReason;

// Only the reason and the level vary. The score of 10 and the Ice task with 5 left are the same
// for each loss scene.
rules::LossResult lossBy(LossReason reason, LevelId level = LevelId{4}) {
    return {.levelId = level, .score = 10, .reason = reason, .task = GameMode::Ice, .taskDelta = 5};
}

// The id must be in the catalogue, because the result of the search is dereferenced without a
// check. The sale holds a copy of the product, so it outlives the local list. Its end is counted
// from the stage's own wall clock when the scene opens: a `left` of 0 ends the sale at that very
// moment.
SalePromotionData saleOf(Game& game, ProductId id, const std::string& text, Millis left) {
    const std::vector<Product> products = pricedProducts(game);
    return {.productData = *std::ranges::find(products, id, &Product::id),
            .productLocalId = id,
            .oldprice = "$9.99",
            .newprice = "$4.99",
            .discount = 50,
            .text = text,
            .end = game.stage.time.wallClock.now() + left};
}

// Builds a sale just to take the product out of it, so the id must be in the catalogue here too.
// The product comes back with its price already marked.
Product productOf(Game& game, ProductId id) {
    return *saleOf(game, id, "", 0).productData;
}

void addLevelScenes(Scenes& scenes) {
    const Scenes added{
        {"start", [](Game& game) { game.dialogs.start.show(LevelId{4}); }},
        {"start_friends",
         [](Game& game) {
             game.player.winLevels(LevelId{30}, 100'001);
             // These friends have scores on FIRST_LEVEL only, not on the level that is shown.
             game.player->socialLists.setFriends(FriendList::Friends, someFriends(4));
             game.player->socialLists.setLoginStatus(true);
             // Stocks the same booster that is tapped below, the first one the level offers at its
             // start.
             game.player->boosters.setBustersField(game.levels.boostersStart(LevelId{30}).front(), 12);
             game.dialogs.start.show(LevelId{30});
             // The tap aims at where the button is at that moment, so the opening has to end
             // first.
             game.settle();
             // The buttons are named by booster number: a booster with id 7 would be "booster7".
             game.tap("booster" + std::to_string(game.levels.boostersStart(LevelId{30}).front().value()));
         }},
        {"start_bonus", [](Game& game) { game.dialogs.start.show(LevelId{-1}); }},
        {"win", [](Game& game) { game.dialogs.win.show({.levelId = LevelId{1}, .score = 123'450}); }},
        {"win_first",
         [](Game& game) {
             // An earlier scene logged the player in, and on a shared stage that would still hold.
             game.player->socialLists.setLoginStatus(false);
             // The score is exactly the first of the level's thresholds, the least that reaches
             // it. Adding 0.0 makes it a double, as braces refuse to turn a non-constant integer
             // into one.
             game.dialogs.win.show({.levelId = LevelId{2},
                                    .score = game.levels.levelData(LevelId{2}).score[0] + 0.0,
                                    .replay = false});
         }},
        {"loss", [](Game& game) { game.dialogs.loss.show(lossBy(LossReason::MovesEnd)); }},
        {"continue_buy",
         [](Game& game) {
             // Sets the count outright, so the scene doesn't depend on what was owned before.
             game.player->boosters.setBustersField(ProductId{0}, 0);
             game.dialogs.lossWithBuy.show(lossBy(LossReason::MovesEnd));
         }},
        {"continue_owned",
         [](Game& game) {
             // The two scenes after this one don't set the count, so when opened in order they
             // start from these two.
             game.player->boosters.setBustersField(ProductId{0}, 2);
             game.dialogs.lossWithBuy.show(lossBy(LossReason::BombExploded, LevelId{-1}));
         }},
        {"continue_stuck",
         [](Game& game) { game.dialogs.lossWithBuy.show(lossBy(LossReason::PossibleMovesEnd)); }},
        {"continue_black",
         [](Game& game) { game.dialogs.lossWithBuy.show(lossBy(LossReason::BlackBombExploded)); }},
        {"bonus_won",
         [](Game& game) {
             // A bonus level is won only with its top score, so the score is set very high.
             game.dialogs.endBonusLevel.show(rules::WinResult{.levelId = LevelId{-1}, .score = 1e7});
         }},
        {"bonus_lost",
         [](Game& game) { game.dialogs.endBonusLevel.show(lossBy(LossReason::MovesEnd, LevelId{-1})); }},
        {"options", [](Game& game) { game.dialogs.options.show(); }},
        {"break", [](Game& game) { game.dialogs.levelBreak.show(); }},
        {"help", [](Game& game) { game.dialogs.help.show(true); }},
    };
    scenes.insert(scenes.end(), added.begin(), added.end());
}

// `show` reports whether the dialog opened. Checking it here makes a sale that is refused fail the
// test, where otherwise the scene would just be empty. Even the sale with no time left is expected
// to open.
void showSale(Game& game, ProductId id, const std::string& text, Millis left) {
    EXPECT_TRUE(game.dialogs.salePromotions.show({pricedProducts(game), saleOf(game, id, text, left)}));
}

void addShopScenes(Scenes& scenes) {
    const Scenes added{
        {"shop",
         [](Game& game) {
             game.dialogs.storeCoin.show({pricedProducts(game), saleOf(game, ProductId{17}, "", 0)});
         }},
        {"offers",
         [](Game& game) {
             game.dialogs.specialOffers.show(
                 {{productOf(game, ProductId{27}), productOf(game, ProductId{26})},
                  saleOf(game, ProductId{22}, "", 30 * MS_PER_HOUR),
                  {productOf(game, ProductId{24})}});
         }},
        {"shop_every_ribbon",
         [](Game& game) {
             std::vector<Product> products = pricedProducts(game);
             // Coin packs get 1, 2, 3 and so on in catalogue order and other products get 0, so
             // that each pack asks for a different ribbon. The list is a copy, so the record's
             // catalogue keeps its own icons.
             int ribbon = 0;
             for (Product& product : products) {
                 product.promoIcon = product.type == Product::TYPE_COIN_PACK ? ++ribbon : 0;
             }
             game.dialogs.storeCoin.show({products});
         }},
        {"offers_plain",
         [](Game& game) {
             // Made by hand, not taken from the catalogue, so `valid` and the "$" have to be set
             // here. The second differs only in its id and its reduction: 25 percent off $7.99 is
             // about $5.99, the price both share.
             const Product plain{.id = ProductId{30}, .type = 3, .qty = 500, .price = "$5.99", .valid = true};
             Product reduced = plain;
             reduced.id = ProductId{31};
             reduced.oldPrice = "$7.99";
             reduced.discount = 25;
             game.dialogs.specialOffers.show({{plain, reduced}});
         }},
        {"sale",
         [](Game& game) {
             showSale(game, ProductId{22}, "A bag of coins at half the price!", 3 * MS_PER_DAY);
         }},
        {"sale_over", [](Game& game) { showSale(game, ProductId{22}, "", 0); }},
        {"sale_bundle",
         [](Game& game) { showSale(game, ProductId{26}, "Everything for the road!", 5 * MS_PER_HOUR); }},
        {"special",
         [](Game& game) {
             // The same dialog as for a sale, but given only a special offer: no sale and no
             // product list.
             EXPECT_TRUE(
                 game.dialogs.salePromotions.show({.specialOfferData = productOf(game, ProductId{24})}));
         }},
        {"buy",
         [](Game& game) {
             game.dialogs.buy.show({BOOSTER_HAMMER, 27, 3});
         }},
        {"buy_lives",
         [](Game& game) {
             game.dialogs.buy.show({STORE_HEART_ID, 15, 5});
         }},
        {"bought",
         [](Game& game) {
             game.dialogs.completeBuy.show(
                 {ProductId{27}, 350, PurchaseError::None, productOf(game, ProductId{27})});
         }},
        {"bought_failed",
         [](Game& game) {
             // A purchase that failed passes no product along, unlike the one above.
             game.dialogs.completeBuy.show({ProductId{21}, 0, PurchaseError::Failed});
         }},
        {"bought_gift",
         [](Game& game) {
             game.dialogs.completeBuy.show({BOOSTER_DIAMOND, 1, PurchaseError::FreeProduct});
         }},
        {"gift",
         [](Game& game) {
             // This text comes from the config in the player's language, so it follows the
             // language the stage was made with, while the sale texts above stay English.
             const std::string message =
                 game.player->config->dailyFreeBonus.text.in(game.player.local.language());
             game.dialogs.freeBonus.show({.quantity = 3, .message = message, .productLocalId = PRODUCT_COIN});
         }},
        {"no_lives",
         [](Game& game) {
             // The body is empty because `take` does the work: it is called until it returns
             // false, when no life is left to take.
             while (game.player->lives.take()) {
             }
             game.dialogs.livesEnded.show({STORE_HEART_ID, 15});
         }},
    };
    scenes.insert(scenes.end(), added.begin(), added.end());
}

void addFriendScenes(Scenes& scenes) {
    // Adds a scene for the picker with a given number of friends. The inner function copies `mode`
    // and `friends`, since it runs long after this call has returned. It sets the friends each
    // time, also when there are none, so a list from an earlier scene doesn't remain.
    const auto ask = [&](const std::string& name, FriendRequestType mode, int friends) {
        scenes.push_back({name, [=](Game& game) {
                              game.player->socialLists.setFriends(FriendList::BaseFriends,
                                                                  someFriends(friends));
                              game.dialogs.askMyFriend.show(mode);
                          }});
    };
    ask("ask_lives", FriendRequestType::AskLives, 30);
    ask("ask_boss", FriendRequestType::SendBossMoves, 2);
    ask("ask_nobody", FriendRequestType::SendMoves, 0);
    ask("ask_invite", FriendRequestType::Invite, 0);

    scenes.push_back({"inbox", [](Game& game) {
                          // The fifth name repeats the first, but each call makes a new player, so
                          // these are five different senders of one kind, enough for a full group.
                          for (const SocialFriend& sender : someFriends(5)) {
                              receive(game, MESSAGE_ASK_LIVES, sender.name);
                          }
                          // Written in small letters, in Cyrillic here and in Latin below, so the
                          // picture shows whether the first letter is raised.
                          receive(game, MESSAGE_SEND_MOVES, "константин");
                          receive(game, MESSAGE_SEND_BOSSLIVES, "anna");
                          receive(game, MESSAGE_SEND_LIVES, "Bo");
                          // Comes last because the inbox is loaded on showing; a message sent
                          // afterwards could be missed.
                          game.dialogs.messages.show();
                      }});
    scenes.push_back({"inbox_empty", [](Game& game) {
                          game.player->socialLists.setLoginStatus(true);
                          game.dialogs.messages.show();
                      }});
    for (const int mode : {0, 1, 2, 3}) {
        // The number is copied into the function, since the loop variable is gone by the time it
        // runs. The cast to Mode relies on the modes being numbered 0 to 3.
        scenes.push_back({"connection" + std::to_string(mode), [mode](Game& game) {
                              game.dialogs.connection.show(ConnectionDialog::Mode(mode));
                          }});
    }
    scenes.push_back({"connect", [](Game& game) { game.dialogs.fbConnect.show(); }});
    scenes.push_back({"welcome", [](Game& game) { game.dialogs.welcome.show(); }});
}

void addOtherScenes(Scenes& scenes) {
    // One task half done (130 of 260), one complete (6 of 6) and one that names neither a type nor
    // a count. The scene below keeps its own copy, as this list ends with the function.
    const std::vector<DayTask> tasks{
        {.id = 1, .type = 3, .bonus = ProductId{7}, .count = 130, .countFull = 260},
        {.id = 2, .type = 10, .bonus = ProductId{5}, .count = 6, .countFull = 6},
        {.id = 3, .bonus = ProductId{99}, .countFull = 3}};
    const Scenes added{
        {"tasks", [tasks](Game& game) { game.dialogs.dayTasks.show(tasks, 1); }},
        {"tasks_none", [](Game& game) { game.dialogs.dayTasks.show({}, 0); }},
        {"task_won",
         [](Game& game) {
             game.dialogs.dayTaskWin.show({BOOSTER_DIAMOND, 3});
         }},
        {"error_internet", [](Game& game) { game.dialogs.error.show(ErrorDialog::ERROR_INTERNET); }},
        {"error_store", [](Game& game) { game.dialogs.error.show(ErrorDialog::ERROR_STORE); }},
        {"error_not_saved", [](Game& game) { game.dialogs.error.show(ErrorDialog::ERROR_NOT_SAVED); }},
        {"error_set_aside", [](Game& game) { game.dialogs.error.show(ErrorDialog::ERROR_SET_ASIDE); }},
        {"fatal", [](Game& game) { game.dialogs.fatalError.show(); }},
        {"coming_soon", [](Game& game) { game.dialogs.comingSoon.show(); }},
        {"no_ads", [](Game& game) { game.dialogs.noAds.show(); }},
        {"cave", [](Game& game) { game.dialogs.welcomeCave.show(); }},
    };
    scenes.insert(scenes.end(), added.begin(), added.end());
}

} // namespace

// The order is part of the result. A new scene placed in the middle changes the record that the
// scenes behind it start from, so it belongs where its leftovers do no harm.
std::vector<DialogScene> allDialogScenes() {
    Scenes scenes;
    addLevelScenes(scenes);
    addShopScenes(scenes);
    addFriendScenes(scenes);
    addOtherScenes(scenes);
    return scenes;
}

} // namespace lumora::test
