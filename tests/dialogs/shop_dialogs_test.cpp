/*
 * Drives the shop, reward and task dialogs through a staged screen and checks what each shows and
 * which events it sends. A test first registers for events with hear, collect or layer.on, then
 * shows a dialog, lets it settle and taps buttons by name. Names pile up in heard in order of
 * arrival, so comparing the whole list also catches an event too many.
 */
#include "dialogs/dialog_stage.hpp"
#include "ui/kit/inertia.hpp"

namespace lumora::test {
namespace {

class ShopDialogs : public testing::Test, public DialogStage {};

TEST_F(ShopDialogs, TheCoinShopSellsOnlyConfirmedPacksAndHidesSpareRows) {
    const auto& buys = collect<StoreCoinDialogBuy>();
    // Three products, one button that buys: 3 has no type and gets no button, 17 lacks valid and
    // its tap sends nothing, 18 has both.
    dialogs.storeCoin.show({{{.id = ProductId{3}},
                             {.id = ProductId{17}, .type = 1},
                             {.id = ProductId{18}, .type = 1, .valid = true}}});
    settle();
    EXPECT_EQ(find("buy3"), nullptr);
    tap("buy17");
    tap("buy18");
    ASSERT_EQ(buys.size(), 1U);
    EXPECT_EQ(buys[0].buttonID, ProductId{18});
    EXPECT_FALSE(dialogs.storeCoin.isOpen());
}

TEST_F(ShopDialogs, ScrollingTheOffersFromAPriceButtonBuysNothing) {
    hear<SpecialOffersDialogBuy>();
    dialogs.specialOffers.show({{{.id = ProductId{26}, .type = 3, .valid = true}}});
    settle();
    // Taken before the drag, which may move the button. The later tap looks the button up again
    // and proves that it still buys.
    const Point button = find("buy26")->boundsIn(stage.root).centre();
    stage.drag(button, button - Point{0, 50});
    EXPECT_EQ(heard, Names{});
    tap("buy26");
    EXPECT_EQ(heard, Names{"SpecialOffersDialogBuy"});
}

TEST_F(ShopDialogs, TheWheelScrollsTheOffersAndLetsGoOfThePriceUnderIt) {
    hear<SpecialOffersDialogBuy>();
    std::vector<Product> offers;
    for (int id = 23; id <= 30; ++id) {
        offers.push_back({.id = ProductId{id}, .type = 3, .valid = true});
    }
    dialogs.specialOffers.show({offers});
    settle();
    // Measured anew at each call, as the button moves with the list.
    const auto place = [this] { return find("buy26")->boundsIn(stage.root).centre(); };
    const Point start = place();
    // The press is held while the wheel turns, so the release at the same spot would count as a
    // tap if scrolling did not cancel it.
    stage.stage.pointerDown(stage.root.toStage(start));
    stage.stage.wheel(stage.root.toStage(start), {0, -1});
    stage.run(1500);
    stage.stage.pointerUp(stage.root.toStage(start));
    EXPECT_EQ(heard, Names{});
    EXPECT_LT(place().y, start.y - Inertia::WHEEL_NOTCH / 2);
    EXPECT_EQ(place().x, start.x);

    // Turned back as far and more, it stops where it began.
    stage.stage.wheel(stage.root.toStage(start), {0, 3});
    stage.run(1500);
    EXPECT_EQ(place(), start);

    // A touchpad's slight turn leaves the price under the pointer, and lets go of it all the same.
    stage.stage.pointerDown(stage.root.toStage(start));
    stage.stage.wheel(stage.root.toStage(start), {0, -0.05});
    stage.run(1500);
    EXPECT_NE(place(), start);
    stage.stage.pointerUp(stage.root.toStage(start));
    EXPECT_EQ(heard, Names{});
}

TEST_F(ShopDialogs, AnExpiredSaleOpensNothing) {
    hear<SalePromotionsDialogShow, SalePromotionsDialogBuy, SalePromotionsDialogHide>();
    // The refused show must send nothing either: a stray event from it would stand before the
    // three names expected at the end.
    EXPECT_FALSE(dialogs.salePromotions.show({pricedProducts(*this), SalePromotionData{}}));
    EXPECT_FALSE(dialogs.salePromotions.isOpen());

    EXPECT_TRUE(dialogs.salePromotions.show(
        {pricedProducts(*this), SalePromotionData{.productLocalId = ProductId{22}}}));
    settle();
    tap("buy");
    EXPECT_EQ(heard,
              (Names{"SalePromotionsDialogShow", "SalePromotionsDialogBuy", "SalePromotionsDialogHide"}));
}

TEST_F(ShopDialogs, TheBuyDialogTellsEitherThePurchaseOrTheDismissal) {
    hear<BuyDialogOkClick, BuyDialogDismiss>();
    // heard is not cleared between the rounds, so a purchase that also sent a dismissal would make
    // three names instead of two.
    for (const char* button : {"buy", "close"}) {
        dialogs.buy.show({BOOSTER_HAMMER, 27, 3});
        settle();
        tap(button);
        settle();
    }
    EXPECT_EQ(heard, (Names{"BuyDialogOkClick", "BuyDialogDismiss"}));
}

TEST_F(ShopDialogs, AFailedPurchaseShowsNothingReceived) {
    const auto& closings = collect<CompleteBuyDialogHide>();
    // Both the 900 and the bonus of 3 are passed in along with the failure, so the dialog has
    // amounts that it must hold back.
    dialogs.completeBuy.show(
        {ProductId{21}, 900, PurchaseError::Failed, Product{.bonus = {{BOOSTER_HAMMER, 3}}}});
    settle();
    EXPECT_TRUE(says("+0"));
    EXPECT_FALSE(says("+900") || says("+3"));
    tap("continue");
    EXPECT_EQ(closings.at(0).buyID, PRODUCT_COIN);
}

TEST_F(ShopDialogs, TheLivesDialogCountsDownAndClosesOnceALifeIsBack) {
    hear<LivesEndedDialogLivesAdded, ModalDialogHide>();
    const Names closedByALife{"LivesEndedDialogLivesAdded", "ModalDialogHide"};
    dialogs.livesEnded.show({STORE_HEART_ID, 15});
    // Taking the names out empties heard, so the last check sees only the second closing.
    EXPECT_EQ(std::exchange(heard, {}), closedByALife);

    while (player->lives.take()) {
    }
    // Leaves 725.5 seconds, shown as 12:05. The odd half second keeps clear of a change of digit:
    // 1.05 seconds later 724.45 are left, shown as 12:04.
    stage.time.wallClock.skip(player->lives.state().time - 725'500);
    dialogs.livesEnded.show({STORE_HEART_ID, 15});
    EXPECT_TRUE(says("Next life in 12:05"));
    stage.run(1050);
    EXPECT_TRUE(says("Next life in 12:04"));
    // Thirteen minutes outlast the 12:04 left; the run after it gives the dialog time to notice.
    stage.time.wallClock.skip(13 * MS_PER_MINUTE);
    stage.run(3000);
    EXPECT_EQ(heard, closedByALife);
}

TEST_F(ShopDialogs, RewardsChainThroughTheirOwnClosing) {
    // The first closing brings waiting to 1 and shows another with true, the second brings it to 0
    // and shows the last with false. That one must not call the handler again, or the dialog would
    // be open at the end.
    int waiting = 2;
    layer.on<DayTaskWinShowProgress>([&] { dialogs.dayTaskWin.show({BOOSTER_DIAMOND, 1, --waiting > 0}); });
    dialogs.dayTaskWin.show({BOOSTER_DIAMOND, 1, true});
    for (const char* button : {"continue", "close", "continue"}) {
        stage.run(1000);
        ASSERT_TRUE(dialogs.dayTaskWin.takesInput());
        tap(button);
    }
    EXPECT_FALSE(dialogs.dayTaskWin.isOpen());
}

TEST_F(ShopDialogs, OneTaskADayCanBeReplaced) {
    std::vector<DayTask> tasks{{.count = 1, .countFull = 5, .show = true},
                               {.count = 2, .countFull = 6, .show = true}};
    dialogs.dayTasks.show(tasks, 0);
    EXPECT_EQ(find("reset0"), nullptr);

    layer.on<DayTasksDialogResetTask>([&](const DayTasksDialogResetTask& reset) {
        // The id serves as an index into tasks. The new task leaves count out, hence "0 / 9" in
        // place of "2 / 6".
        tasks.at(reset.id) = {.id = 77, .countFull = 9};
        dialogs.dayTasks.dialogUdateAfterReset(tasks);
    });
    dialogs.dayTasks.show(tasks, 1);
    settle();
    tap("reset1");
    EXPECT_TRUE(says("1 / 5") && says("0 / 9"));
    EXPECT_FALSE(says("2 / 6"));
    EXPECT_EQ(find("reset0"), nullptr);
}

} // namespace

} // namespace lumora::test
