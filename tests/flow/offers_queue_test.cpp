/*
 * Checks which offer the queue hands out, and when it may come again. `configure` replaces the
 * offer rules, `take` asks for the next due offer, and the wall clock is moved by hand up to one
 * millisecond before a limit and then onto it. A second queue over the same save plays a later run
 * of the game: it sees the rests already recorded but not what the first queue remembers for its
 * own run.
 */
#include "flow/offers/offers_queue.hpp"
#include "support/test_save.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

class OffersQueueTest : public testing::Test {
protected:
    // With 30 levels won, a rule from level 1 is open and one from level 31 is not.
    OffersQueueTest() { player.winLevels(LevelId{30}); }

    void configure(std::vector<Offer> rules) {
        ConfigDocument document = player->config.configData().value();
        document.values.offers = std::move(rules);
        player->config.setConfigData(document);
    }
    std::optional<OfferType> take(bool loggedIn = false) { return queue.takeDueOffer(loggedIn); }

    test::VirtualTime time;
    test::TestSave player{time};
    // Both queues of a test are built from this, so a purchase noted by one holds back the other.
    OffersQueue::Record record() {
        return {player->offerClock,    player->config,       player->scores,  player->salePromotion,
                player->specialOffers, player->dialogStates, player->account, player->cave};
    }

    // Has to follow `time` and `player`, because its initialiser reads both.
    OffersQueue queue{record(), player.network, time.wallClock};
};

TEST_F(OffersQueueTest, OffersComeOneAtATimeByPriorityAndThenRest) {
    // The third value ranks the offers, the lower first: 9 goes before 10. The fourth is the rest
    // in minutes, which starts when the offer is taken, without a call to `noteShown`.
    configure({{OfferType::FriendsHelp, LevelId{1}, 10, 30},
               {OfferType::WelcomeUsers, LevelId{1}, 9, 60},
               {OfferType::FacebookConnection, LevelId{31}, 1, 0},
               {OfferType::PushNotifications, LevelId{1}, 0, 0}});
    EXPECT_EQ(take(), OfferType::WelcomeUsers);
    EXPECT_EQ(take(), OfferType::FriendsHelp);
    EXPECT_EQ(take(), std::nullopt);

    time.wallClock.skip(30 * MS_PER_MINUTE - 1);
    EXPECT_EQ(take(), std::nullopt);
    time.wallClock.skip(1);
    // FriendsHelp has rested its 30 minutes to the millisecond, while WelcomeUsers still has 30 of
    // its 60 to go.
    EXPECT_EQ(take(), OfferType::FriendsHelp);
}

TEST_F(OffersQueueTest, EachTypeHasItsOwnCondition) {
    // A rest of 0 lets the same type be asked for again without moving the clock.
    const auto due = [this](OfferType type, bool loggedIn = false) {
        configure({{type, LevelId{1}, 0, 0}});
        return take(loggedIn).has_value();
    };
    EXPECT_FALSE(due(OfferType::InviteFriends));
    EXPECT_TRUE(due(OfferType::InviteFriends, true));
    EXPECT_FALSE(due(OfferType::SalePromotion));

    EXPECT_FALSE(due(OfferType::WelcomeUsers, true));
    for (int showing = 0; showing < 3; ++showing) {
        EXPECT_TRUE(due(OfferType::WelcomeUsers));
        // The limit of three counts the recorded dialogs, not the offers taken.
        player->dialogStates.countWelcomeDialog();
    }
    EXPECT_FALSE(due(OfferType::WelcomeUsers));

    EXPECT_FALSE(due(OfferType::ShowCave));
    player->cave.setCaveState(CaveState::Unlocked);
    EXPECT_TRUE(due(OfferType::ShowCave));

    EXPECT_TRUE(due(OfferType::FacebookConnection));
    player.network.setOnline(false);
    EXPECT_FALSE(due(OfferType::FacebookConnection));
    EXPECT_FALSE(due(OfferType::FriendsHelp));
    EXPECT_FALSE(due(OfferType::InviteFriends, true));
}

TEST_F(OffersQueueTest, TheSaleComesOnceInARunAndRestsAfterItsPurchase) {
    configure({{OfferType::SalePromotion, LevelId{1}, 0, 60}});
    player.mobile.sale.emplace().product = player->config->products.back().localStringId;
    EXPECT_EQ(take(), OfferType::SalePromotion);

    queue.noteBought(player->salePromotion.salePromotionData().productLocalId);
    queue.noteShown(OfferType::SalePromotion);
    // A bought sale rests 13 hours in place of the 60 minutes in its rule.
    time.wallClock.skip(13 * MS_PER_HOUR - 1);
    OffersQueue nextRun(record(), player.network, time.wallClock);
    EXPECT_EQ(nextRun.takeDueOffer(false), std::nullopt);

    time.wallClock.skip(1);
    // The first queue has already given its sale in this run, so the end of the rest changes
    // nothing for it.
    EXPECT_EQ(take(), std::nullopt);
    EXPECT_EQ(nextRun.takeDueOffer(false), OfferType::SalePromotion);
}

TEST_F(OffersQueueTest, AnyOtherPackLeavesTheSaleToItsUsualRest) {
    configure({{OfferType::SalePromotion, LevelId{1}, 0, 60}});
    player.mobile.sale.emplace().product = player->config->products.back().localStringId;
    EXPECT_EQ(take(), OfferType::SalePromotion);

    const ProductId other = player->config->products.front().id;
    ASSERT_NE(other, player->salePromotion.salePromotionData().productLocalId);
    queue.noteBought(other);
    // The 60 minutes count from the take above, as the purchase of another product does not
    // lengthen them.
    time.wallClock.skip(60 * MS_PER_MINUTE);
    OffersQueue nextRun(record(), player.network, time.wallClock);
    EXPECT_EQ(nextRun.takeDueOffer(false), OfferType::SalePromotion);
}

TEST_F(OffersQueueTest, TheInvitationComesHalfItsWaitAfterALogin) {
    configure({{OfferType::InviteFriends, LevelId{1}, 0, 45}});
    queue.noteLoginChange();
    // Half of 45 minutes is cut to 22 whole ones, so the offer is due at 22:00 and not at 22:30.
    time.wallClock.skip(22 * MS_PER_MINUTE - 1);
    EXPECT_EQ(take(true), std::nullopt);
    time.wallClock.skip(1);
    EXPECT_EQ(take(true), OfferType::InviteFriends);
}

} // namespace

} // namespace lumora
