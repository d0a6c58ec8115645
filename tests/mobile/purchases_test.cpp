#include "mobile/mobile_fixture.hpp"

#include <set>

namespace lumora {
namespace {

class PurchasesTest : public test::MobileTest {
protected:
    /// The game's side: it keeps the orders that it has credited, as the store does.
    void openStore() {
        // The result tells whether the goods were stored; false leaves the item owned. Since
        // orders is a set, a repeated hand-over of one order counts once.
        layer().purchases.initIAPStore(life, [this](const Purchase& purchase) {
            EXPECT_FALSE(device().billing.owned().empty()) << "consumed before it was stored";
            ++handovers;
            if (canStore) {
                orders.insert(purchase.orderId);
            }
            return canStore;
        });
        mobile->settle();
    }

    void restart() {
        start();
        openStore();
    }

    void ask(const std::string& productId = "coins_big") {
        layer().purchases.purchaseProduct(productId);
        mobile->settle();
    }

    void buy() {
        ask();
        mobile->tap("yes");
    }

    bool canStore = true;
    int handovers = 0;
    std::set<std::string> orders;
};

TEST_F(PurchasesTest, APurchaseIsConfirmedDeliveredAndConsumed) {
    restart();
    ask();
    EXPECT_EQ(mobile->alert(),
              "Test purchase: Many coins: $2.00\n\nThis is a test store.\nNo money is charged.");
    EXPECT_TRUE(layer().purchases.purchaseInProgress());
    mobile->tap("yes");
    // A second order is tracked as a purchase, but the player becomes a paying one just once.
    buy();

    EXPECT_EQ(orders.size(), 2U);
    EXPECT_FALSE(layer().purchases.purchaseInProgress());
    EXPECT_EQ(tracked("event kvPayingUser"), 1);
    EXPECT_EQ(tracked("attribution purchase Many coins 2 USD"), 2);
    restart();
    EXPECT_TRUE(layer().isPayingUser());
    // Still two after the restart: consumed orders are not delivered again.
    EXPECT_EQ(handovers, 2);
    EXPECT_NE(storage.read("kvdata_lumora")->find(R"("coins_big":true,"coins_small":false)"),
              std::string::npos);
}

TEST_F(PurchasesTest, WhereverItIsStoppedTheSameOrderIsFinishedAtTheNextStart) {
    const std::function<void()> mishaps[] = {
        [&] { device().billing.reporting.set(Mode::Stall); },
        [&] { canStore = false; },
        [&] { device().billing.consuming.set(Mode::Stall); },
        [&] { device().billing.consuming.set(Mode::Fail); },
        [&] { storage.failAfter(1); },
    };
    for (const auto& mishap : mishaps) {
        restart();
        // Leaves this round's order as the one that can be counted below.
        orders.clear();
        mishap();
        buy();
        EXPECT_EQ(device().billing.owned().size(), 1U);

        // restart() replaces the device and with it the stalled or failing modes, but canStore and
        // the storage outlive the game and must be reset here.
        canStore = true;
        storage.setFailing(false);
        restart();
        EXPECT_EQ(orders.size(), 1U);
        EXPECT_TRUE(device().billing.owned().empty());
    }
}

TEST_F(PurchasesTest, GoodsThatWereNotStoredDoNotMakeAPayingPlayer) {
    restart();
    canStore = false;
    buy();
    EXPECT_EQ(mobile->alert(), "Store Error: Purchase could not be delivered! Please contact the developer: "
                               "feedback@lumora.example");
    EXPECT_FALSE(layer().isPayingUser());
    EXPECT_FALSE(layer().purchases.purchaseInProgress());
}

TEST_F(PurchasesTest, BuyingWhatIsStillOwnedDeliversThat) {
    restart();
    // The first purchase is paid but never reported. The second attempt fails as a purchase, yet
    // hands over the item already owned, hence one hand-over.
    device().billing.reporting.set(Mode::Stall);
    buy();
    buy();
    EXPECT_TRUE(
        mobile->alert().starts_with("Purchase Error: The purchase of item \"Many coins\" has failed"));
    EXPECT_EQ(handovers, 1);
}

TEST_F(PurchasesTest, AnOwnedItemThatIsNoLongerSoldStaysOwned) {
    restart();
    device().billing.reporting.set(Mode::Stall);
    buy();
    // The owned item is missing from the new list, so it is neither handed over nor consumed.
    config.iapids = {"coins_small"};
    restart();
    EXPECT_EQ(mobile->alert(),
              "Invalid product: The product you tried to piurchase does not exist: coins_big");
    EXPECT_EQ(handovers, 0);
    EXPECT_EQ(device().billing.owned().size(), 1U);
}

TEST_F(PurchasesTest, EachRefusalHasItsAlert) {
    restart();
    ask("gems");
    EXPECT_EQ(mobile->alert(), "Invalid product: The product is not available: gems");

    restart();
    ask();
    // The back key closes the confirmation and counts as a refusal by the player.
    EXPECT_TRUE(device().back());
    EXPECT_EQ(mobile->alert(), "Store Error: The purchase of item \"Many coins\" has failed with error 1. No "
                               "money was taken from your account.");
    EXPECT_FALSE(layer().purchases.purchaseInProgress());

    start();
    // Set between start() and openStore(), because opening the store is the step that must fail.
    device().billing.starting.set(Mode::Fail);
    openStore();
    ask();
    EXPECT_TRUE(mobile->alert().starts_with("Store not available"));

    start();
    device().billing.setSupported(false);
    openStore();
    ask();
    EXPECT_TRUE(mobile->alert().starts_with("Billing Service not supported"));
    EXPECT_EQ(handovers, 0);
}

TEST_F(PurchasesTest, PricesAreLoadedOnceAndAReloadKeepsAWaitingRequest) {
    std::vector<bool> answers;
    const auto load = [&] {
        layer().prices.loadProductDetails(life, [&](bool loaded) { answers.push_back(loaded); });
    };
    options.device.language = "ru";
    start();
    load();
    EXPECT_EQ(layer().formatPrice(2.5), "2.5");

    device().billing.listingDetails.set(Mode::Fail);
    openStore();
    load();
    mobile->settle();
    EXPECT_EQ(answers, (std::vector{false, false}));

    device().billing.listingDetails.set(Mode::Stall);
    // This request hangs. The reload that activate() causes answers it too, and the load after
    // that is answered at once, without another settle().
    load();
    device().billing.listingDetails.set(Mode::Succeed);
    layer().activate();
    mobile->settle();
    load();
    EXPECT_EQ(answers, (std::vector{false, false, true, true}));
    EXPECT_EQ(layer().storePrice("coins_small").value().amount, 0.5);
    EXPECT_EQ(layer().formatPrice(1299.5), "1299,50\u00A0$");
}

} // namespace
} // namespace lumora
