/*
 * Drives the store through a whole simulated phone, with its server, billing, disk and clock, and
 * checks what the player ends up with. ShopPhone launches the game with a small catalogue, records
 * the store's events in `heard` and presses the payment dialog where real money is due. The tests
 * make a purchase, often break one link on the way, and compare goods, balance, events and
 * analytics with what was paid. Packs bought with money must survive a kill or a fault and arrive
 * once, which expectPacksDelivered checks after a relaunch. Server and billing answer on virtual
 * time, so a test has to run or settle it before looking at their results.
 */
#include "services/phone.hpp"
#include "services/store/store.hpp"

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using Mode = Responder::Mode;
using testing::ElementsAre;
using testing::IsEmpty;

// Events are compared by name and, mostly, in order. A purchase for coins that succeeds ends in
// BOUGHT, one for real money in PAID, and a gift in GIFT.
constexpr const char* START = "StoreConnectionStart";
constexpr const char* ERROR = "StoreConnectionError";
constexpr const char* PRICES = "StoreConnectionSuccess";
constexpr const char* BOUGHT = "StoreUpdateState";
constexpr const char* PAID = "StoreBuyCoin";
constexpr const char* GIFT = "StoreAddFreeProduct";

constexpr ProductId PACK = ProductId{17};
constexpr ProductId OFFER = ProductId{18};
constexpr int START_COINS = 40;

/// The tests' own, so that they do not move with the game's economy.
std::vector<Product> catalogue() {
    // The order counts, as the price test reads the hammer, pack and offer at indices 0, 2 and 3.
    // Coin prices are for one piece: 4 hammers at 10 cost 40, which is all of START_COINS. The
    // pack's last bonus names the pack itself, and must add neither coins nor boosters.
    return {
        {.id = BOOSTER_HAMMER, .localStringId = "hammer", .qty = 4, .price = "10", .title = "Hammer"},
        {.id = STORE_HEART_ID, .localStringId = "lives", .qty = 5, .price = "2"},
        {.id = PACK,
         .localStringId = "pack",
         .type = Product::TYPE_COIN_PACK,
         .qty = 100,
         .price = "5",
         .androidId = "pack",
         .bonus = {{STORE_HEART_ID, 1}, {BOOSTER_HAMMER, 3}, {PACK, 9}}},
        {.id = OFFER, .type = Product::TYPE_SPECIAL_OFFER, .androidId = "offer", .discount = 50},
    };
}

/// A phone with the store on it.
struct ShopPhone : Phone {
    Store* store = nullptr;
    std::vector<std::string> heard;
    bool adsDisabled = false;

    ShopPhone(VirtualTime& time, TestDatabase& server) : Phone(time, server) {
        recordNames<StoreConnectionStart, StoreConnectionSuccess, StoreConnectionError, StoreUpdateState,
                    StoreNeedCoin, StoreBuyCoin, StoreNoBuyCoin, StoreAddFreeProduct>(stage, heard);
        launch();
        // The balance is written to the server first and fetched afterwards, so that both sides
        // start at 40. Hammers start at 0 because expectPacksDelivered counts them from nothing.
        server.update("Player", save().account.baseId(), {{"moneyInc", START_COINS}});
        save().coins.getCoins(nullptr);
        save().boosters.setBustersField(BOOSTER_HAMMER, 0);
        settle();
    }

    // Restarts the game and builds a new store over the new save objects; the old `store` pointer
    // must not be used after it. It doubles as the recovery from a kill, since a purchase left
    // unfinished is taken up while the new store settles.
    void launch() {
        restart();
        save().config.setConfigProducts(catalogue());
        // The platform sells `withdrawn` but the catalogue has no such product, so a payment for
        // it matches nothing.
        platformConfig.iapids = {"pack", "offer", "withdrawn"};
        // Cleared before the store starts, so `heard` then holds what the launch itself announced,
        // such as START and PAID for a recovered purchase.
        heard.clear();
        SaveManager& player = save();
        const Store::Record record{player.config, player.sync,       player.coins,        player.boosters,
                                   player.lives,  player.deliveries, player.salePromotion};
        store = add<Store>({record, mobileRun->layer.purchases, mobileRun->layer.prices, levels, analytics,
                            [this] { adsDisabled = true; }, log});
        mobileRun->layer.init();
        store->init();
        settle();
    }

    // A forced quantity replaces the product's own, so one hammer costs 10 where the usual four
    // cost 40. For a pack this returns with the payment dialog open and nothing paid yet.
    void buy(ProductId id, int additionalData = 0, int forceQuantity = 0) {
        heard.clear();
        store->purchaseProduct(id, additionalData, forceQuantity);
        settle();
    }

    /// Presses the test store's button, and lets no time pass.
    void confirmPayment() {
        // The dialog must be on the stage already, so a settled `buy` has to come first.
        const Point centre = mobileRun->find("yes")->stageBounds().centre();
        stage.pointerDown(centre);
        stage.pointerUp(centre);
    }

    void buyPack() {
        buy(PACK);
        confirmPayment();
        settle();
    }

    [[nodiscard]] TestBilling& billing() { return mobileRun->device.billing; }
    [[nodiscard]] int coins() { return save().coins.getCoinsLocal(); }
    [[nodiscard]] int hammers() { return save().boosters.getBustersField(BOOSTER_HAMMER); }

    [[nodiscard]] int coinsOnServer() {
        const auto row = server().row("Player", save().account.baseId());
        // Neither column is the balance alone. What is spent has to lower the sum, as in 40 - 40 +
        // 100 - 10 = 90.
        return row["moneyInc"].get<int>() + row["moneyDec"].get<int>();
    }

    /// After a clean restart, and a refresh of the balance as the map makes it.
    void expectPacksDelivered(int packs) {
        launch();
        save().coins.getCoins(nullptr);
        settle();
        // `packs` counts every pack paid for since the phone was made, as nothing is reset between
        // calls: after 2 packs this wants 240 coins and 6 hammers. A lost pack and a doubled one
        // both break the sums.
        EXPECT_EQ(coins(), START_COINS + 100 * packs);
        EXPECT_EQ(coinsOnServer(), coins());
        EXPECT_EQ(hammers(), 3 * packs);
        EXPECT_EQ(save().account.isPayingUser(), packs > 0);
        // An item still owned would be a payment that was never consumed.
        EXPECT_THAT(billing().owned(), IsEmpty());
    }
};

class StoreWithDatabase : public BothDatabases {
protected:
    ShopPhone phone{time, server};
};

INSTANTIATE_TEST_SUITE_P(Both, StoreWithDatabase, bothBackends(), backendName);

TEST_P(StoreWithDatabase, CoinsAreSpentBoughtAndSpentAgain) {
    phone.buy(BOOSTER_HAMMER);
    EXPECT_THAT(phone.heard, ElementsAre(START, BOUGHT));
    EXPECT_EQ(phone.coins(), 0);
    phone.buy(BOOSTER_HAMMER);
    EXPECT_THAT(phone.heard, ElementsAre(START, "StoreNeedCoin"));
    EXPECT_EQ(phone.hammers(), 4);

    // One life is taken so that the pack's bonus heart has a gap to fill.
    phone.save().lives.take();
    phone.store->setPurchaseLocation(PURCHASE_LOCATION_LEVEL);
    phone.buyPack();
    EXPECT_THAT(phone.heard, ElementsAre(START, PAID));
    EXPECT_EQ(phone.save().lives.state().heart, LIVES_MAX);
    // The bonus that names the pack is not stored as a booster. The 90 coins expected further down
    // show that its 9 are not added as coins either.
    EXPECT_EQ(phone.save().boosters.getBustersField(PACK), 0);
    EXPECT_TRUE(phone.adsDisabled);
    EXPECT_EQ(server.row("Player", phone.save().account.baseId())["isPaid"], true);
    EXPECT_EQ(phone.analytics.count("BUY_GOLD_SUCCESS", {"", "inLevel", "pack", 100}), 1);

    std::optional<StoreUpdateState> bought;
    phone.stage.on<StoreUpdateState>([&](const StoreUpdateState& event) { bought = event; });
    // Quantity 1 overrides the catalogue's 4, and the 2 is handed back untouched in the event.
    // Hammers go 4 + 3 from the pack + 1 = 8.
    phone.buy(BOOSTER_HAMMER, 2, 1);
    EXPECT_EQ(bought.value().value, 1);
    EXPECT_EQ(bought->additionalData, 2);
    EXPECT_EQ(phone.hammers(), 8);
    EXPECT_EQ(phone.coinsOnServer(), 90);
    EXPECT_EQ(phone.analytics.events.back(), (AnalyticsEvent{"BUY_BOOSTER_SUCCESS",
                                                             {BOOSTER_HAMMER.value(), 1, 10, 0},
                                                             {"Hammer", "inLevel", "hammer", 90}}));
}

class StoreTest : public testing::Test {
protected:
    // Gives nullopt if the store did not answer by the time all had settled, which tells a failed
    // load from an empty list.
    [[nodiscard]] std::optional<std::vector<Product>> openShop() {
        std::optional<std::vector<Product>> products;
        phone.heard.clear();
        phone.store->getStoreCoins([&](const std::vector<Product>& answer) { products = answer; });
        phone.settle();
        return products;
    }

    VirtualTime time;
    TestDatabase server{time};
    ShopPhone phone{time, server};
};

// Makes 24 purchases, three faults by eight moments, on one phone. LoseReply is the case that
// tempts a second delivery: the server has acted, but the game does not know.
TEST_F(StoreTest, PaidGoodsArriveExactlyOnceAtWhicheverTurnTheGameIsKilled) {
    int packs = 0;
    for (const Fault fault : {Fault::None, Fault::LoseRequest, Fault::LoseReply}) {
        for (int turns = 1; turns <= 8; ++turns) {
            SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << ", turns " << turns);
            phone.buy(PACK);
            // Set only once the dialog is open, so the fault strikes the delivery and not the way
            // to the dialog.
            server.fault = [fault](const HttpRequest&) { return fault; };
            phone.confirmPayment();
            // Runs a counted number of turns instead of settling, so the relaunch cuts off
            // whatever is still under way.
            time.run(turns * VirtualTime::TURN);
            server.fault = nullptr;
            phone.expectPacksDelivered(++packs);
        }
    }
}

TEST_F(StoreTest, PaidGoodsArriveExactlyOnceAtWhicheverWriteTheDiskGivesOut) {
    for (int writes = 0; writes < 5; ++writes) {
        SCOPED_TRACE(writes);
        phone.storage.failAfter(writes);
        phone.buyPack();
        // With no write accepted the purchase must stay owned, or nothing would be left to recover
        // it from. Once a first write has held, it may be consumed although later ones fail.
        EXPECT_EQ(phone.billing().owned().size(), writes == 0 ? 1U : 0U);
        phone.save().coins.getCoins(nullptr);
        phone.settle();
        // The disk has to work again before the relaunch, which must record what it recovers.
        phone.storage.setFailing(false);
        phone.expectPacksDelivered(writes + 1);
    }
}

TEST_F(StoreTest, PaidGoodsArriveExactlyOnceAtWhicheverStepTheBillingGivesOut) {
    int packs = 0;
    // Each step is tried failing and never answering. The purchase stays owned in all four runs,
    // and the relaunch has to finish it.
    for (Responder TestBilling::*step : {&TestBilling::reporting, &TestBilling::consuming}) {
        for (const Mode mode : {Mode::Fail, Mode::Stall}) {
            (phone.billing().*step).set(mode);
            phone.buyPack();
            EXPECT_EQ(phone.billing().owned().size(), 1U);
            phone.expectPacksDelivered(++packs);
            // These are the events of the relaunch, as launch cleared the earlier ones.
            EXPECT_THAT(phone.heard, ElementsAre(START, PAID));
        }
    }
    // The dialog is left unanswered, so the relaunch must find no further pack.
    phone.buy(PACK);
    phone.expectPacksDelivered(packs);
}

TEST_F(StoreTest, APaymentForWhatTheCatalogueLacksStaysUnconsumed) {
    // Goes past the store, straight to the platform's purchases, since the store would look the
    // product up in its catalogue.
    phone.mobileRun->layer.purchases.purchaseProduct("withdrawn");
    phone.settle();
    phone.mobileRun->tap("yes");
    EXPECT_THAT(phone.heard, IsEmpty());
    EXPECT_EQ(phone.billing().owned().size(), 1U);
    EXPECT_FALSE(phone.save().account.isPayingUser());

    // Neither product is in the catalogue, yet they end differently: 99 is turned down before
    // START, while the gong gets as far as the price lookup and ends in an error.
    phone.buy(ProductId{99});
    EXPECT_THAT(phone.heard, ElementsAre("StoreNoBuyCoin"));
    phone.buy(BOOSTER_GONG);
    EXPECT_THAT(phone.heard, ElementsAre(START, ERROR));
    EXPECT_EQ(phone.analytics.count("ERROR", {"Store", "getStorePrice", "product null", BOOSTER_GONG}), 1);
}

TEST_F(StoreTest, ASaleThatThePurchaseItselfEndsStillCountsAsOne) {
    phone.mobile.sale = SaleOffer{.product = "pack"};
    phone.buy(PACK);
    // Ends the sale in the middle of the purchase. The analytics must still count it as a sale,
    // and not as a plain pack as well.
    phone.billing().consumed.connect(phone.stage.lifetime(),
                                     [&](const Purchase&) { phone.mobile.sale.reset(); });
    server.fault = [](const HttpRequest&) { return Fault::DelayReply; };
    phone.confirmPayment();
    time.run(MS_PER_MINUTE);

    EXPECT_EQ(phone.analytics.count("BUY_SALEPROMOTION_SUCCESS"), 1);
    EXPECT_EQ(phone.analytics.count("BUY_GOLD_SUCCESS"), 0);
}

// The faults meet the requests in order, the first being the balance check and the next the
// charge; `thereafter` covers the rest. A null `failure` means that the purchase must succeed
// after retries.
TEST_F(StoreTest, ABoosterIsGivenIfAndOnlyIfItsCoinsWereTaken) {
    using enum Fault;
    const struct {
        std::deque<Fault> faults;
        Fault thereafter;
        const char* failure;
    } cases[] = {
        {{LoseRequest}, None, "getCoins fail"},
        {{None}, ServerError, "changeCoins fail"},
        {{None, LoseRequest}, None, nullptr},
        {{None, LoseReply}, None, nullptr},
        {{None, GarbleReply, LoseReply}, None, nullptr},
    };
    for (const auto& each : cases) {
        const int before = phone.hammers();
        server.nextFaults = each.faults;
        server.fault = [&](const HttpRequest&) { return each.thereafter; };
        // One hammer at a time, as 40 coins must last for all the cases: three succeed, which
        // leaves 10.
        phone.buy(BOOSTER_HAMMER, 0, 1);
        time.run(MS_PER_MINUTE);
        server.fault = nullptr;

        EXPECT_THAT(phone.heard, ElementsAre(START, each.failure ? ERROR : BOUGHT));
        EXPECT_EQ(phone.hammers(), before + (each.failure ? 0 : 1));
        // Catches a charge repeated after a lost reply, where the server has already taken the
        // coins.
        EXPECT_EQ(phone.coinsOnServer(), START_COINS - 10 * phone.hammers());
        if (each.failure) {
            EXPECT_EQ(phone.analytics.count("BUY_BOOSTER_FAIL", {"Hammer", "levelMap", each.failure}), 1);
        }
        phone.save().coins.getCoins(nullptr);
        phone.settle();
    }
}

TEST_F(StoreTest, OperationsThatOverlapAreEachClosedOnce) {
    phone.store->purchaseProduct(BOOSTER_HAMMER, 0, 1);
    phone.store->addFreeProduct({PACK, 7});
    phone.save().coins.getCoins(nullptr);
    phone.settle();
    // Unordered, because either operation may finish first. The coins come to 40 - 10 + 7 = 37.
    EXPECT_THAT(phone.heard, testing::UnorderedElementsAre(START, START, BOUGHT, GIFT));
    EXPECT_EQ(phone.coinsOnServer(), START_COINS - 10 + 7);
}

TEST_F(StoreTest, LivesCostCoinsOnlyWhileSomeAreMissing) {
    phone.buy(STORE_HEART_ID);
    EXPECT_THAT(phone.heard, ElementsAre(START, BOUGHT));
    EXPECT_EQ(phone.coins(), START_COINS);

    phone.save().lives.take();
    phone.buy(STORE_HEART_ID);
    // One missing life costs the full 5 * 2 = 10, as the price does not shrink with the number
    // missing.
    EXPECT_EQ(phone.coins(), START_COINS - 10);
    EXPECT_EQ(phone.save().lives.state().heart, LIVES_MAX);
}

TEST_F(StoreTest, GiftsNeedNoServer) {
    server.fault = [](const HttpRequest&) { return Fault::LoseRequest; };
    phone.store->addFreeProduct({BOOSTER_HAMMER, 2});
    phone.store->useBoosters(BOOSTER_HAMMER, BoosterUse::OnBoard, true);
    phone.store->useBoosters(BOOSTER_HAMMER, BoosterUse::OnBoard);
    // Nothing has been settled yet, so the gift was announced within the call itself.
    EXPECT_THAT(phone.heard, ElementsAre(GIFT));
    EXPECT_EQ(
        phone.analytics.events.back(),
        (AnalyticsEvent{"USE_BOOSTER", {BOOSTER_HAMMER.value(), 2, 1, 0}, {phone.levels.level(), false}}));

    phone.store->addFreeProduct({PACK, 7});
    phone.launch();
    EXPECT_EQ(phone.coins(), START_COINS + 7);
    // Two given and one used leaves 1, as the two uses spend a single hammer between them; the
    // gifted pack's bonus adds 3. The server is still unreachable, so all this was kept on the
    // phone.
    EXPECT_EQ(phone.hammers(), 1 + 3);
    EXPECT_FALSE(phone.save().account.isPayingUser());
}

TEST_F(StoreTest, ThePlatformsPricesAreMergedOnceForEachConfiguration) {
    const std::vector<Product> products = openShop().value();
    EXPECT_THAT(phone.heard, ElementsAre(START, PRICES));
    EXPECT_EQ(products[0], catalogue()[0]);
    EXPECT_TRUE(products[2].valid);
    EXPECT_EQ(products[2].price, "$0.99");
    EXPECT_EQ(products[2].priceGlobal, "0.99");
    EXPECT_EQ(products[3].oldPrice, phone.mobileRun->layer.prices.formatPrice(2));
    // A pack has no price in coins, whatever its catalogue entry says.
    EXPECT_EQ(phone.store->catalogue().getStorePrice(PACK), 0);
    EXPECT_EQ(phone.store->catalogue().getStorePrice(BOOSTER_HAMMER), 10);

    // The second answer comes from the merged list, without a new load or any event.
    EXPECT_EQ(openShop(), products);
    EXPECT_THAT(phone.heard, IsEmpty());

    // Setting even the same data counts as a new configuration, so the prices are merged again.
    phone.save().config.setConfigData(phone.save().config.configData().value());
    EXPECT_TRUE(openShop().value().back().valid);
    EXPECT_THAT(phone.heard, ElementsAre(START, PRICES));
}

TEST_F(StoreTest, PricesThatCannotBeLoadedAreAskedForAgain) {
    // Added after the launch has settled, so no price for it can have been loaded by then.
    phone.platformConfig.iapids.emplace_back("not yet priced");
    phone.billing().listingDetails.set(Mode::Fail);
    phone.store->getStoreCoins([](const auto&) { ADD_FAILURE(); });
    // Asked while the first load is under way, it joins that load: one START and one ERROR for
    // both, and neither callback runs.
    phone.store->getStoreCoins([](const auto&) { ADD_FAILURE(); });
    phone.settle();
    EXPECT_THAT(phone.heard, ElementsAre(START, ERROR));
    EXPECT_EQ(phone.analytics.count("ERROR", {"Store", "updProd_android", "load error"}), 1);

    phone.billing().listingDetails.set(Mode::Succeed);
    // A failed load must not be remembered as the answer.
    EXPECT_TRUE(openShop());
}

} // namespace
} // namespace lumora::test
