/*
 * Checks the player's saved record: what a new player gets, what survives a restart, how damaged
 * data is read, and the rules of lives, prizes, adverts, offers and gifts built on it. A test
 * changes the record through the player, then looks at its getters or at the JSON in the fake
 * storage. Time moves only when a test skips the wall clock, so waits can be checked to the
 * millisecond. Offers extends the Record fixture with helpers for a given age of the record and
 * for asking the server.
 */
#include "support/test_database.hpp"
#include "support/test_save.hpp"

#include <gmock/gmock.h>

namespace lumora {
namespace {

using testing::ElementsAre;
using Json = nlohmann::json;

constexpr Millis REFILL = 30 * MS_PER_MINUTE;

class Record : public testing::Test {
protected:
    // Replaces the stored record before restarting, so that the new start reads this text as if an
    // earlier run had left it.
    void restartWith(const std::string& stored) {
        player.storage.flush("Lumora1.6", stored);
        player.restart();
    }

    test::VirtualTime time;
    test::TestSave player{time};
};

TEST_F(Record, ANewPlayerGetsTheConfiguredStart) {
    EXPECT_EQ(player->coins.getCoinsLocal(), 40);
    EXPECT_EQ(player->boosters.getBustersField(BOOSTER_HAMMER), 3);
    EXPECT_TRUE(player->account.hasDefaultName());
    EXPECT_TRUE(player->dialogStates.firstLaunch());
    EXPECT_EQ(player.stored()["startCounter"], 0);
    EXPECT_EQ(player.stored()["freeBonusDataValues"], Json::parse("[null,null,null]"));
    EXPECT_EQ(Json::parse(*player.storage.read("LumoraLEVELS_1.0"))["version"], 0);
}

TEST_F(Record, EverythingSurvivesARestart) {
    player->scores.setScore(LevelId{-2}, 700);
    player->scores.setScore(LevelId{5}, 0);
    player->preferences.setMusic(false);
    player->lives.take();
    player->levelCounters.countLoss(LevelId{-2});
    player->cave.setCaveState(CaveState::Pressed);
    const DayTask task{1, 2, ProductId{3}, 4, 5, 6, true, true};
    player->dayTasks.setTasks({task});
    const SocialFriend anna{"Анна", "fb", "3", "row", LevelId{7}, {{LevelId{7}, 900}}};
    player->socialLists.setFriends(FriendList::Friends, {anna});
    // Taken before the restart, so a field that is written but not read back shows up as a
    // difference from the state set above.
    Json before = player.stored();

    player.restart();
    // The start counter is the one value a restart is meant to change, from 0 to 1.
    before["startCounter"] = 1;
    EXPECT_EQ(player.stored(), before);
    EXPECT_EQ(player->scores.score(LevelId{-2}), 700);
    EXPECT_THAT(player->dayTasks.tasks(), ElementsAre(task));
    EXPECT_THAT(player->socialLists.allFriends(), ElementsAre(anna));
    EXPECT_FALSE(player->socialLists.hasFriends(FriendList::InviteFriends));
}

TEST_F(Record, AValueOfTheWrongTypeCostsOnlyItself) {
    // Each bad value falls back alone: a string for a flag, a number too large or with a fraction
    // for coins, a score whose key or value is not a number. Their good neighbours, such as the
    // sound flag and the score of level 1, are kept.
    restartWith(
        R"({"music":"no","sound":false,"moneyInc":1e99,"moneyIncTemp":2.5,"scores":{"1":500,"x":1,"2":"a"},
                    "boostersField":[1,null,3],"heartsTime":[9e12],"bonusPrizes":[{"qty":[],"count":9}]})");
    EXPECT_TRUE(player->preferences.music());
    EXPECT_FALSE(player->preferences.sound());
    EXPECT_EQ(player->coins.getCoinsLocal(), 40);
    EXPECT_EQ(player.stored()["scores"], Json({{"1", 500}}));
    // The null before it neither drops nor shifts the 3 at index 2.
    EXPECT_EQ(player->boosters.getBustersField(ProductId{2}), 3);
    EXPECT_EQ(player->lives.state().heart, LIVES_MAX) << "the queue goes with its missing count";
    EXPECT_EQ(player->cave.claimBonusPrize(LevelId{1}).qty, 0);
}

TEST_F(Record, ANumberOfTheWrongSignCostsOnlyItself) {
    // Income must not be negative and spending must not be positive. All four amounts here break
    // that, so the coins are back at the starting 40.
    restartWith(
        R"({"moneyInc":-10,"moneyIncTemp":-5,"moneyDec":7,"moneyDecTemp":3,"ageRange":-3,"scores":{"1":-5,"2":300}})");
    EXPECT_EQ(player->coins.getCoinsLocal(), 40);
    EXPECT_EQ(player.stored()["scores"], Json({{"2", 300}}));
    EXPECT_EQ(player.stored()["ageRange"], 0);
    restartWith(R"({"moneyInc":50,"moneyIncTemp":5,"moneyDec":-7,"moneyDecTemp":-3})");
    // Spending is stored as negative numbers, so the balance is a plain sum: 50 + 5 - 7 - 3 = 45.
    EXPECT_EQ(player->coins.getCoinsLocal(), 45);
}

TEST_F(Record, AnUnreadableStoreIsSetAside) {
    restartWith("{\"scores\":");
    EXPECT_EQ(player->coins.getCoinsLocal(), 40);
    // The broken text is kept word for word under another key, while the player goes on with a new
    // record.
    EXPECT_EQ(player.storage.read("Lumora1.6.unreadable-1"), "{\"scores\":");
}

TEST_F(Record, AFailedFlushIsReportedAndMadeGoodByTheNext) {
    player.storage.setFailing(true);
    player->preferences.setMusic(false);
    EXPECT_EQ(player.analytics.count("ERROR", {"SaveManager", "flushResult"}), 1);
    player.storage.setFailing(false);
    // Changes another field on purpose: a flush writes the whole record, so it also carries the
    // music setting whose own flush failed.
    player->preferences.setSound(false);
    EXPECT_EQ(player.stored()["music"], false);
}

TEST_F(Record, TheFlagsCanBeReadBeforeItIsOpened) {
    // This player is never started, so no stored flag exists yet and the answer comes from the
    // platform.
    test::TestSave fresh{time, {.start = false}};
    fresh.mobile.paying = true;
    EXPECT_TRUE(fresh->account.isPayingUser());

    player.mobile.paying = true;
    // The first run stored the flag as false, and that outweighs what the platform says now.
    player.relaunch();
    EXPECT_FALSE(player->account.isPayingUser()) << "the stored flag comes first";
    EXPECT_NE(player->account.baseId(), "");
}

TEST_F(Record, LivesReturnOneAfterAnother) {
    const Instant start = time.wallClock.now();
    for (int life = 0; life < LIVES_MAX; ++life) {
        EXPECT_TRUE(player->lives.take());
    }
    EXPECT_FALSE(player->lives.take());
    // Lives taken at one moment come back in turn, 1, 2, 3, 4 and 5 refills later. Two given lives
    // shorten the queue from its end: the next still takes a whole refill, and the last is due
    // after three.
    player->lives.give(2);
    EXPECT_EQ(player->lives.state().time, REFILL);
    EXPECT_EQ(player->lives.state().lastTime, start + 3 * REFILL);

    // Two of the three waits end, so 2 + 2 = 4 lives, and the third wait has 1000 ms of its refill
    // behind it.
    time.wallClock.skip(2 * REFILL + 1000);
    EXPECT_EQ(player->lives.state().heart, 4);
    EXPECT_EQ(player->lives.state().timeFull, REFILL - 1000);

    time.wallClock.skip(MS_PER_DAY);
    // Lives have been full for most of this day. The new wait must start now and not at the end of
    // the old one, or the life would be back at once.
    player->lives.take();
    EXPECT_EQ(player->lives.state().heart, 4) << "a wait that ended long ago does not pay for the new one";
    const int flushes = player.storage.flushCount();
    EXPECT_EQ(player->lives.state().time, REFILL);
    // Reading the state when nothing has changed must not write to the storage.
    EXPECT_EQ(player.storage.flushCount(), flushes);
}

TEST_F(Record, LossesStopCountingTowardsHelpOnceTheLevelIsWon) {
    LevelCounters& counters = player->levelCounters;
    counters.countLoss(LevelId{7});
    counters.countLoss(LevelId{7});
    EXPECT_EQ(counters.lossesWithoutWin(LevelId{7}), 2);
    counters.countWin(LevelId{7});
    // The total goes on counting after a win, from 2 to 3, while lossesWithoutWin keeps answering
    // WON.
    EXPECT_EQ(counters.countLoss(LevelId{7}), 3);
    EXPECT_EQ(counters.lossesWithoutWin(LevelId{7}), LevelCounters::WON);
}

TEST_F(Record, FriendsHelpIsUsedOnceAndDoesNotStack) {
    player.winLevels(LevelId{3});
    FriendsHelp& help = player->friendsHelp;
    help.setMovesAdditional();
    // A second gift before the first is used leaves 3 moves, not 6.
    help.setMovesAdditional();
    help.setBossliveAdditional();
    // With false the help is only looked at; the next call uses it up, and the one after finds 0.
    EXPECT_EQ(help.getMovesAdditional(LevelId{4}, false), 3);
    EXPECT_EQ(help.getMovesAdditional(LevelId{4}), 3);
    EXPECT_EQ(help.getMovesAdditional(LevelId{4}), 0);
    EXPECT_EQ(help.getBossliveAdditional(LevelId{20}), 0.9);
    EXPECT_EQ(help.getBossliveAdditional(LevelId{20}), 1);
}

TEST_F(Record, APrizeGoesDownItsLadderAndStaysOnTheLastStep) {
    // The quantity goes from 3 to 2 to 1, and later claims give 1 or 2 but not 3 again.
    for (const int quantity : {3, 2, 1, 1, 2, 1}) {
        EXPECT_EQ(player->cave.claimBonusPrize(LevelId{-1}), (ProductAmount{ProductId{4}, quantity}));
    }
    std::set<ProductId> drawn;
    for (int claim = 0; claim < 60; ++claim) {
        const ProductAmount prize = player->cave.claimBonusPrize(LevelId{-13});
        EXPECT_EQ(prize.qty, 1);
        drawn.insert(prize.id);
    }
    // The set is sorted and ElementsAre minds the order, so the products are listed by rising id.
    EXPECT_THAT(drawn, ElementsAre(BOOSTER_CONTINUE_MOVES, BOOSTER_UNDO, BOOSTER_START_HORIZONTAL));
}

TEST_F(Record, AdvertsWaitForTheirLevelAndEndWithAPurchase) {
    EXPECT_FALSE(player->account.adsEnabled(AdsType::Fullscreen));
    // The first entry of adsStartLevel governs fullscreen adverts; winning that level leaves
    // banners off.
    player.winLevels(player->config->adsStartLevel[0]);
    EXPECT_TRUE(player->account.adsEnabled(AdsType::Fullscreen));
    EXPECT_FALSE(player->account.adsEnabled(AdsType::Banner));
    player->account.setPayingUser();
    EXPECT_FALSE(player->account.adsEnabled(AdsType::Fullscreen));
}

TEST_F(Record, DialogsRememberThatTheyWereShown) {
    DialogStates& dialogs = player->dialogStates;
    EXPECT_TRUE(dialogs.takeNoAdsDialog());
    time.wallClock.skip(DialogStates::NO_ADS_INTERVAL - 1);
    // A refusal does not start the interval again, so 1 ms more is enough.
    EXPECT_FALSE(dialogs.takeNoAdsDialog());
    time.wallClock.skip(1);
    EXPECT_TRUE(dialogs.takeNoAdsDialog());
    EXPECT_EQ(player->account.lastLoginDate(), 7);

    EXPECT_TRUE(dialogs.takeWelcomeCaveDialog());
    EXPECT_FALSE(dialogs.takeWelcomeCaveDialog());

    dialogs.countWelcomeDialog();
    EXPECT_EQ(dialogs.dialogWelcomeStateValue(), 1);
    // Changing the name ends the welcome dialog for good, whatever its count was.
    player->account.changeNameAndAvatar("Anna", "3");
    EXPECT_EQ(dialogs.dialogWelcomeStateValue(), DialogStates::WELCOME_DONE);
}

TEST_F(Record, ThreeDifferentRivalsScoreBetweenTheFirstAndTheThirdStar) {
    // A set, so two rivals with the same face would leave fewer than three entries.
    std::set<std::string> faces;
    for (const DefaultUser& rival : player->rivals.getDefaultUsers(LevelId{1})) {
        faces.insert(rival.url);
        EXPECT_THAT(rival.curLevScore, testing::AllOf(testing::Ge(1000), testing::Le(3000)));
    }
    EXPECT_THAT(faces, ElementsAre("#def#1", "#def#2", "#def#3"));
}

class Offers : public Record {
protected:
    /// Sets the clock to that long after the first run.
    void goTo(Millis age) {
        // The clock takes a step, not a date, so the target is worked out from the first run and
        // the present time. Ages in successive calls therefore do not add up.
        time.wallClock.skip(player.stored()["specialOfferDayTimestamp"].get<Instant>() + age -
                            time.wallClock.now());
    }

    std::vector<std::string> limited() {
        std::vector<std::string> keys;
        for (const Product& product : player->specialOffers.limited()) {
            keys.push_back(product.localStringId);
        }
        return keys;
    }

    /// A coin request is an update of the row, whose reply tells the server's time.
    std::optional<FreeBonusData> giftAfterAskingTheServer() {
        player->coins.getCoins({});
        // The reply arrives only while the player settles; before that the server's time is not
        // known.
        player.settle();
        return player->freeBonus.freeBonusData();
    }
};

TEST_F(Offers, TheClockRoundsUpAndFoldsIntoTheCycle) {
    const Product offer{
        .type = Product::TYPE_SPECIAL_OFFER, .startDay = 2, .durationDays = 3, .repeatEveryDays = 7};
    struct Case {
        Millis age;
        int day, daysLeft, hoursLeft;
    };
    // Started days and hours count as whole ones. The offer covers days 2 to 4 and so ends after
    // 96 hours: at 29 h and 1 ms it is day 2, with 5 - 2 = 3 days and 96 - 30 = 66 hours left. At
    // 193 h it is day 9, which folds to day 2 of the 7-day cycle, at hour 193 - 168 = 25, with 71
    // hours left.
    for (const Case& at : {Case{0, 1, 4, 95}, Case{29 * MS_PER_HOUR + 1, 2, 3, 66},
                           Case{96 * MS_PER_HOUR, 4, 1, 0}, Case{193 * MS_PER_HOUR, 2, 3, 71}}) {
        goTo(at.age);
        EXPECT_EQ(player->offerClock.getSpecialOfferDay(2, 7), at.day) << at.age;
        EXPECT_EQ(player->offerClock.daysLeft(offer), at.daysLeft) << at.age;
        EXPECT_EQ(player->offerClock.hoursLeft(offer), at.hoursLeft) << at.age;
    }
    EXPECT_EQ(player->offerClock.daysLeftText(1), "1 day left!");
    EXPECT_EQ(player->offerClock.hoursLeftText(0), "");
}

TEST_F(Offers, LimitedOnesNeedTheLevelTheDayAndAPlayerWhoHasNotPaid) {
    EXPECT_THAT(limited(), ElementsAre());
    EXPECT_FALSE(player->specialOffers.specialOffersEnabled());
    player.winLevels(LevelId{20});
    EXPECT_THAT(limited(), ElementsAre("lm_starter"));
    goTo(4 * MS_PER_DAY);
    EXPECT_THAT(limited(), ElementsAre());
    // One hour into day 13, when the weekly offer is open and the starter offer is long over.
    goTo(12 * MS_PER_DAY + MS_PER_HOUR);
    EXPECT_THAT(limited(), ElementsAre("lm_weekly"));

    player->account.setPayingUser();
    EXPECT_THAT(limited(), ElementsAre());
    EXPECT_TRUE(player->specialOffers.specialOffersEnabled()) << "the untimed ones stay";
    // This switch lists the limited offers whatever the day and although the player has paid.
    player.mobile.hiddenProducts = true;
    EXPECT_THAT(limited(), ElementsAre("lm_starter", "lm_weekly"));
}

TEST_F(Offers, ASalesPricesComeFromTheBestSourceThatHasThem) {
    const auto prices = [&] {
        const SalePromotionData data = player->salePromotion.salePromotionData();
        return data.oldprice + "|" + data.newprice;
    };
    EXPECT_FALSE(player->salePromotion.salePromotionEnabled());
    player.mobile.sale = SaleOffer{.product = "lm_pack3_sale", .discount = 50};
    EXPECT_TRUE(player->salePromotion.salePromotionEnabled());
    EXPECT_EQ(prices(), "|");
    player.mobile.sale->newprice = "1";
    EXPECT_EQ(prices(), "|$1");
    // The store's price replaces the one from the offer, with # for the rouble sign. The old price
    // is worked out from the discount: 0.99 / (1 - 0.5) = 1.98, shown as $2.
    player.mobile.prices["lm_pack3_sale"] = {"99 ₽", 0.99};
    EXPECT_EQ(prices(), "$2|99 #");
    // A full discount would divide by zero, so no old price is shown.
    player.mobile.sale->discount = 100;
    EXPECT_EQ(prices(), "|99 #");
    // The product without the _sale ending has a store price, which beats the calculated one.
    player.mobile.prices["lm_pack3"] = {"199 ₽", 1.99};
    EXPECT_EQ(prices(), "199 #|99 #");
}

TEST_F(Offers, TheDailyGiftFollowsTheServersClock) {
    EXPECT_FALSE(player->freeBonus.freeBonusData()) << "the server has not told the time yet";
    const auto first = giftAfterAskingTheServer();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->quantity, 3);
    EXPECT_EQ(first->productLocalId, PRODUCT_COIN);
    player.network.setOnline(false);
    EXPECT_FALSE(player->freeBonus.freeBonusEnabled());
    player->freeBonus.resetFreeBonusData(first->type);

    time.wallClock.skip(23 * MS_PER_HOUR);
    EXPECT_FALSE(giftAfterAskingTheServer());
    time.wallClock.skip(MS_PER_HOUR);
    // The device's clock has passed 24 hours, but that does not count until the server tells its
    // time again.
    EXPECT_FALSE(player->freeBonus.freeBonusData());
    EXPECT_TRUE(giftAfterAskingTheServer());
}

TEST_F(Offers, NoDailyGiftComesWhileItsDateCannotBeStored) {
    player.storage.setFailing(true);
    // The server has answered, yet the gift is withheld: with its date unsaved, a restart would
    // forget that it was given.
    EXPECT_FALSE(giftAfterAskingTheServer());
}

} // namespace
} // namespace lumora
