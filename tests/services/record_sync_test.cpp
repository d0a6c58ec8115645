#include "faulty_server.hpp"
#include "support/test_database.hpp"
#include "support/test_save.hpp"

#include <gmock/gmock.h>

#include <regex>

namespace lumora {
namespace {

using test::Fault;
using test::TestSave;
using testing::ElementsAre;
using Json = nlohmann::json;

// The retry count handed to changeCoins. It is larger than the two faults in a row that the tests
// below put in the way of one coin change, so such a change can still get through.
constexpr int RETRIES = 5;
// The balance of a new save. A new row carries it in moneyInc, so expected balances are counted up
// from 40.
constexpr int START_COINS = 40;

/// A player's record against a database, through the real client.
class RecordOnline : public test::BothDatabases {
protected:
    /// Not started yet. Devices with the same advertising id find the same row.
    TestSave& device(std::string advId = "") {
        // The save is made without starting it, so a test can connect listeners or queue faults
        // that must already be in place when the first request goes out.
        TestSave& made = devices.emplace_back(time, test::SaveOptions{.server = &server, .start = false});
        made.mobile.deviceId = std::move(advId);
        return made;
    }

    TestSave& player(std::string advId = "") {
        TestSave& made = device(std::move(advId));
        made.start();
        return made;
    }

    // Looks the row up by the id the account holds at this moment. After a link has moved the
    // player to another account, the same call therefore reads the other row.
    Json rowOf(TestSave& player) { return server.row("Player", player->account.baseId()); }

    // Gains and spends are two separate running totals, and moneyDec is zero or negative, so the
    // balance is their sum: 40 gained and -30 spent give 10. A total that the row lacks counts as
    // 0.
    int balanceOnServer(TestSave& player) {
        const Json row = rowOf(player);
        return row.value("moneyInc", 0) + row.value("moneyDec", 0);
    }

    // A sync soon after the last one is refused, so the first call may do nothing. The second
    // comes after more than SYNC_TIMEOUT and is not held back by that spacing.
    void sync(TestSave& player) {
        player->sync.syncUser();
        time.run(DatabaseSync::SYNC_TIMEOUT + 100);
        player->sync.syncUser();
        player.settle();
    }

    // The answer goes to the answers list. With a delayed reply it is still outstanding when this
    // returns, because settle does not wait out such a delay; a later link can then be made while
    // the first one is pending.
    void link(TestSave& player, const std::string& fbId) {
        player->socialLink.setFbID({.fbId = fbId, .email = "a@b.invalid"},
                                   [this](bool success) { answers.push_back(success); });
        player.settle();
    }

    // Notes the success flag and drops the balance. Coin answers and link answers share one list,
    // so a test that mixes them checks their common order.
    Coins::Callback noteAnswer() {
        return [this](int /*balance*/, bool success) { answers.push_back(success); };
    }

    // Hits the requests of one HTTP method and lets the others pass, until mendNetwork is called.
    // The function captures copies, since it is used long after this call has returned.
    void failEvery(HttpMethod method, Fault fault = Fault::LoseRequest) {
        server.fault = [=](const HttpRequest& request) {
            return request.method == method ? fault : Fault::None;
        };
    }
    // Removes the standing fault function; faults still queued in nextFaults are not touched.
    void mendNetwork() { server.fault = nullptr; }

    // A deque, because tests keep references to earlier devices while adding more, and
    // emplace_back on a deque leaves references to its elements valid. A vector could move them.
    std::deque<TestSave> devices;
    std::vector<bool> answers;
    // Ties the event connections to the fixture. Declared last, it is destroyed first, before the
    // answers and the devices.
    Lifetime lifetime;
};

INSTANTIATE_TEST_SUITE_P(Both, RecordOnline, test::bothBackends(), test::backendName);

// Finding the row

TEST_P(RecordOnline, ANewPlayerGetsOneRowAndKeepsIt) {
    TestSave& anna = device();
    std::vector<std::string> ids;
    // Connected before the start, since the id is announced while the save starts. The single
    // entry checked below means that the id was announced once.
    anna->events.userIdChanged.connect(lifetime, [&](const std::string& id) { ids.push_back(id); });
    anna.start();
    anna.restart();

    const Json rows = server.rows("Player");
    // Stops the test unless there is exactly one row, as the checks below read rows[0].
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_THAT(ids, ElementsAre(rows[0]["objectId"]));
    EXPECT_EQ(rows[0]["name"], anna->account.userName());
    EXPECT_EQ(rows[0]["moneyInc"], START_COINS);
    EXPECT_EQ(rows[0]["os"], "android");
}

// The reply to the first request comes so late that the client reports an error first and becomes
// ready afterwards. What the player does in between has to survive the arrival of the row: 100
// coins on top of 40 show 140, and the score, name and paying flag reach the server.
TEST_P(RecordOnline, ALateNewRowKeepsWhatWasEarnedMeanwhile) {
    TestSave& anna = device();
    std::vector<std::string> heard;
    anna->events.databaseInitializedError.connect(lifetime, [&] { heard.emplace_back("error"); });
    anna->events.databaseInitialized.connect(lifetime, [&] { heard.emplace_back("ready"); });
    server.nextFaults = {Fault::DelayReply};
    anna.start();
    anna->scores.setScore(LevelId{1}, 900);
    anna->scores.setScore(LevelId{-1}, 500);
    anna->account.changeNameAndAvatar("Anna", "3");
    anna->account.setPayingUser();
    anna->coins.changeCoins(100, 0, {});
    // Half a second more than the delay, so the late reply has arrived and its follow-up requests
    // have had time to finish.
    time.run(test::TestDatabase::DELAY + 500);

    EXPECT_THAT(heard, ElementsAre("error", "ready"));
    EXPECT_EQ(anna->scores.score(LevelId{-1}), 500);
    EXPECT_EQ(anna->coins.getCoinsLocal(), START_COINS + 100);
    const Json row = rowOf(anna);
    EXPECT_EQ(row["s1"], 900);
    EXPECT_EQ(row["name"], "Anna");
    EXPECT_EQ(row["isPaid"], true);
}

// The stored id points at a row that no longer exists. The restart has to make a row from the
// local record, and rowOf then reads it by the id the account holds now.
TEST_P(RecordOnline, ADeletedRowIsMadeAgainFromTheRecord) {
    TestSave& anna = player();
    anna.winLevels(LevelId{2});
    anna.settle();
    server.remove("Player", anna->account.baseId());
    anna.restart();
    EXPECT_EQ(rowOf(anna)["s2"], 2000);
}

// Scores merge by the higher value per level: 900 against 100 gives 900 for level 1, and 100
// against 800 gives 800 for level 2. A score of 0 is kept as an entry. Coins do not add up across
// devices: the tablet ends with the row's 50, not with its own 40 on top.
TEST_P(RecordOnline, ASecondDeviceMergesTheBetterOfEachSide) {
    TestSave& phone = player("shared");
    phone->account.changeNameAndAvatar("Anna", "3");
    phone->account.setPayingUser();
    phone->scores.setScore(LevelId{1}, 900);
    phone->scores.setScore(LevelId{2}, 100);
    phone->coins.changeCoins(10, 0, {});
    phone.settle();

    TestSave& tablet = device("shared");
    // Without GET replies the tablet cannot take over the shared row yet, so it gathers scores of
    // its own first. Only then is there something to merge at the restart.
    failEvery(HttpMethod::Get);
    tablet.start();
    for (const auto& [level, score] :
         std::map<LevelId, int>{{LevelId{1}, 100}, {LevelId{2}, 800}, {LevelId{3}, 0}, {LevelId{-1}, 50}}) {
        tablet->scores.setScore(level, score);
    }
    mendNetwork();
    tablet.restart();

    EXPECT_EQ(tablet->account.baseId(), phone->account.baseId());
    EXPECT_EQ(tablet->account.userName(), "Anna");
    EXPECT_EQ(tablet->account.avatar(), "3");
    EXPECT_TRUE(tablet->account.isPayingUser());
    EXPECT_EQ(tablet->coins.getCoinsLocal(), START_COINS + 10);
    EXPECT_EQ(tablet.stored()["scores"], Json({{"1", 900}, {"2", 800}, {"3", 0}, {"-1", 50}}));

    phone->events.userDataUpdated.connect(
        lifetime, [&](UserDataChange change) { answers.push_back(change.changedScore); });
    // The phone learns the tablet's results by syncing, and one update is announced although sync
    // asks twice. Level -1 is missing from the phone's scores: its score stays on the device that
    // made it.
    sync(phone);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(phone.stored()["scores"], Json({{"1", 900}, {"2", 800}, {"3", 0}}));
}

// Checks both directions. A device that finds a named row leaves that name in place, and when the
// name in the row is emptied later, the sync keeps the local name and writes it back.
TEST_P(RecordOnline, AnEmptyNameNeverWins) {
    server.create("Player", {{"advId", "old"}, {"name", "Lumi12345678"}});
    TestSave& anna = player("old");
    EXPECT_EQ(rowOf(anna)["name"], "Lumi12345678");

    server.update("Player", anna->account.baseId(), {{"name", ""}});
    sync(anna);
    EXPECT_EQ(anna->account.userName(), "Lumi12345678");
    EXPECT_EQ(rowOf(anna)["name"], "Lumi12345678");
}

// The row has neither moneyInc nor moneyDec, which must not be read as a balance of 0. The client
// keeps its 40 coins and fills them into the row. The isCheater flag of the same row is taken over
// and closes purchases.
TEST_P(RecordOnline, ARowWithoutTotalsDoesNotZeroTheBalance) {
    server.create("Player", {{"advId", "old"}, {"isCheater", true}});
    TestSave& anna = player("old");
    anna.restart();
    anna->coins.getCoins({});
    anna.settle();
    EXPECT_EQ(anna->coins.getCoinsLocal(), START_COINS);
    EXPECT_EQ(balanceOnServer(anna), START_COINS);
    EXPECT_FALSE(anna->account.purchaseAvailable());
}

// The waits add up. After 50 seconds a sync is still refused, and after 11 more, 61 in total, the
// first one runs. Another 61 seconds would allow the next, but syncUserDelay starts the wait
// again: 59 seconds are too few, 2 more are enough.
TEST_P(RecordOnline, SyncsAreAMinuteApartAndCanBePutOff) {
    TestSave& anna = player();
    int syncs = 0;
    anna->events.userDataUpdated.connect(lifetime, [&](UserDataChange) { ++syncs; });
    const auto syncAfter = [&](Millis wait) {
        time.run(wait);
        anna->sync.syncUser();
        anna.settle();
        return syncs;
    };
    EXPECT_EQ(syncAfter(0), 0);
    EXPECT_EQ(syncAfter(50'000), 0);
    EXPECT_EQ(syncAfter(11'000), 1);
    time.run(61'000);
    anna->sync.syncUserDelay();
    EXPECT_EQ(syncAfter(59'000), 1);
    EXPECT_EQ(syncAfter(2'000), 2);
}

TEST_P(RecordOnline, TheOperatorsGiftsAreStoredAndAddUp) {
    TestSave& anna = player();
    // Sets the field instead of adding to it. The client has to add the amount to its own bonus
    // and clear the field, or the next restart would count the same gift again: 5 and then 2 make
    // 7, and a further restart leaves it at 7.
    const auto grant = [&](int amount) {
        server.update("Player", anna->account.baseId(), {{"extraDiamonds", amount}});
        anna.restart();
    };
    grant(5);
    grant(2);
    anna.restart();
    ASSERT_EQ(anna->freeBonus.freeBonusData().value().quantity, 7);

    // The client can read the gift but cannot clear it on the server, so it must not hand it out
    // yet. Once the network is mended the gift counts once: 8 after two restarts, not 9.
    failEvery(HttpMethod::Put);
    grant(1);
    time.run(10'000);
    EXPECT_EQ(anna->freeBonus.freeBonusData()->quantity, 7) << "not before the server has cleared it";
    mendNetwork();
    anna.restart();
    anna.restart();
    EXPECT_EQ(anna->freeBonus.freeBonusData()->quantity, 8);
    EXPECT_EQ(anna->freeBonus.freeBonusData()->productLocalId, BOOSTER_DIAMOND);
}

TEST_P(RecordOnline, ANewerConfigurationAndLevelOverridesArrive) {
    const std::string config = R"(<data version="300"><boostersOnStart quantity="[]"/></data>)";
    const std::string levels = R"(<data version="2"><levels><level id="7" moveLimit="9"/></levels></data>)";
    // The settings hold just the addresses of the two documents, which the server hosts as well,
    // so the client has to fetch in two steps.
    server.setConfig({{"configXmlUrl", server.host("config.xml", config)},
                      {"levelsXmlUrl", server.host("levels.xml", levels)}});
    TestSave& anna = player();
    anna.configLoader().init();
    anna.settle();
    // The checks come after a restart, so they show what the following run uses and not merely
    // what was downloaded.
    anna.restart();
    EXPECT_EQ(anna->config->version, 300U);
    EXPECT_TRUE(anna->levelOverrides.getLevelsDataObject().contains(LevelId{7}));
}

// Coins

TEST_P(RecordOnline, CoinRequestsQueueAndEachCallerHearsItsOwnBalance) {
    TestSave& anna = player();
    std::vector<int> balances;
    // A failure is noted as -1, so it could not pass for a balance in the list below.
    const auto note = [&](int balance, bool success) { balances.push_back(success ? balance : -1); };
    // The last argument says whether the change shows at once. Spends pass false and wait for the
    // server; gains use the default and are booked immediately.
    anna->coins.changeCoins(-30, RETRIES, note, false);
    EXPECT_EQ(anna->coins.getCoinsLocal(), START_COINS) << "a spend shows once it is confirmed";
    anna->coins.getCoins(note);
    anna->coins.changeCoins(100, RETRIES, note);
    anna->coins.changeCoins(-5, RETRIES, note, false);
    anna.settle();
    // The first spend leaves 40 - 30 = 10 confirmed, but the gain of 100 is already booked when
    // its answer comes, so its caller hears 110. The read and the gain hear 110 too, and the last
    // spend brings it to 105.
    EXPECT_THAT(balances, ElementsAre(110, 110, 110, 105));
    EXPECT_EQ(balanceOnServer(anna), 105);
}

// With no row at hand both callers are told false, before any time passes. The gain is still
// remembered and is added once a row is found, while the spend is dropped: 40 + 100 = 140, without
// the -30.
TEST_P(RecordOnline, WithoutARowGainsWaitAndSpendsLeaveNoTrace) {
    TestSave& anna = player();
    failEvery(HttpMethod::Get);
    anna.restart();
    anna->coins.changeCoins(100, RETRIES, noteAnswer());
    anna->coins.changeCoins(-30, RETRIES, noteAnswer(), false);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_EQ(anna.analytics.count("WARNING", {"SaveManager", "ChangeCoins", "false", "4"}), 2);

    mendNetwork();
    anna.restart();
    anna->coins.getCoins({});
    anna.settle();
    EXPECT_EQ(balanceOnServer(anna), START_COINS + 100);
}

// Some faults strike before the server has counted the change and some after it, and the client
// cannot see the difference from the failure alone. A blind repeat would count a lost reply twice,
// and giving up would lose a lost request. The balance moves by 10 and then by -7 for each fault,
// so it goes 50, 43, 53, 46 and so on up to 52.
TEST_P(RecordOnline, WhateverBefallsAnIncrementItCountsOnce) {
    TestSave& anna = player();
    int expected = START_COINS;
    for (const Fault fault : {Fault::LoseRequest, Fault::ServerError, Fault::LoseReply, Fault::GarbleReply}) {
        for (const int change : {10, -7}) {
            // Two faults in a row, so the request that follows the failed one fails as well.
            server.nextFaults = {fault, fault};
            anna->coins.changeCoins(change, RETRIES, noteAnswer(), change > 0);
            time.run(4000);
            expected += change;
            EXPECT_EQ(balanceOnServer(anna), expected);
            EXPECT_EQ(anna->coins.getCoinsLocal(), expected);
        }
    }
    // Four faults with two changes each make eight answers.
    EXPECT_EQ(answers, std::vector(8, true));
}

// With 0 retries the answer depends on what the server really did. A lost reply means that the 30
// coins are gone, so the caller must hear true and give the goods; a lost request took nothing and
// must be answered with false.
TEST_P(RecordOnline, ASpendWhoseLastReplyIsLostStillBringsItsGoods) {
    TestSave& anna = player();
    server.nextFaults = {Fault::LoseReply};
    anna->coins.changeCoins(-30, 0, noteAnswer(), false);
    anna.settle();
    server.nextFaults = {Fault::LoseRequest};
    anna->coins.changeCoins(-5, 0, noteAnswer(), false);
    anna.settle();
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(balanceOnServer(anna), START_COINS - 30);
}

TEST_P(RecordOnline, ASpendThatBringsNoGoodsCostsNothing) {
    TestSave& anna = player();
    const auto expectNothingPaid = [&] {
        anna->coins.getCoins({});
        anna.settle();
        EXPECT_EQ(anna->coins.getCoinsLocal(), START_COINS);
        EXPECT_EQ(balanceOnServer(anna), START_COINS);
    };
    // The spend is counted but its reply is lost, and so is the next request, which leaves the
    // client unable to learn that the coins were taken. It answers false, so the 30 coins have to
    // come back.
    server.nextFaults = {Fault::LoseReply, Fault::LoseRequest};
    anna->coins.changeCoins(-30, 0, noteAnswer(), false);
    anna.settle();
    EXPECT_THAT(answers, ElementsAre(false));
    expectNothingPaid();

    // Here the game ends while the spend is in flight, and the callback that would hand out goods
    // ends with it. Whether the server counted the spend (delayed reply) or not (lost request),
    // the next run has to return to 40.
    for (const Fault fault : {Fault::DelayReply, Fault::LoseRequest}) {
        server.nextFaults = {fault};
        anna->coins.changeCoins(-30, RETRIES, {}, false);
        anna.restart();
        expectNothingPaid();
    }
}

// The callback looks at the disk before it adds the goods and must still find moneyDec at 0. If
// the payment were stored earlier, a game that ended in between would have paid for nothing.
TEST_P(RecordOnline, APaymentReachesTheDiskTogetherWithItsGoods) {
    TestSave& anna = player();
    Json beforeGoods;
    const auto giveGoods = [&](int /*balance*/, bool /*success*/) {
        beforeGoods = anna.stored();
        anna->boosters.add(BOOSTER_HAMMER, 1);
    };
    anna->coins.changeCoins(-30, RETRIES, giveGoods, false);
    anna.settle();
    EXPECT_EQ(beforeGoods["moneyDec"], 0);
    EXPECT_EQ(anna.stored()["moneyDec"], -30);
}

TEST_P(RecordOnline, TotalsAnsweredAsTextCountAGainOnceAndShowTheLastTotalStepped) {
    // Every coin total of every reply, the rows' included, comes as a text.
    server.tamper = [](const std::string& body) {
        // Turns "moneyInc":43 into "moneyInc":"43". The third group is the number, as the second
        // is the Inc or Dec inside the name. The pattern contains a bracket followed by a quote,
        // so its raw string needs a delimiter of its own.
        return std::regex_replace(body, std::regex(R"re("(money(Inc|Dec))":(-?[0-9]+))re"), R"("$1":"$3")");
    };
    TestSave& anna = player();
    anna->coins.changeCoins(3, RETRIES, noteAnswer());
    anna.settle();
    // Repeated over several runs, because a start that misread the totals could book the gain of 3
    // again or lose it. The balance must stay at 43 throughout.
    for (int start = 0; start < 3; ++start) {
        anna.restart();
        anna->coins.getCoins({});
        anna->coins.changeCoins(-1, 0, noteAnswer(), false);
        anna.settle();
    }

    EXPECT_EQ(balanceOnServer(anna), START_COINS + 3);
    EXPECT_EQ(anna->coins.getCoinsLocal(), START_COINS + 3);
    EXPECT_THAT(answers, ElementsAre(true, false, false, false)) << "no spend against an unreadable row";
}

// The lost request was not counted and the delayed one was, and the next run has to find out
// which. The gain shows right after the restart, 140 and then 240, before the server is asked
// again.
TEST_P(RecordOnline, AGainInFlightWhenTheGameEndsCountsOnceInTheNextRun) {
    TestSave& anna = player();
    int expected = START_COINS;
    for (const Fault fault : {Fault::LoseRequest, Fault::DelayReply}) {
        server.nextFaults = {fault};
        anna->coins.changeCoins(100, RETRIES, {});
        anna.restart();
        expected += 100;
        EXPECT_EQ(anna->coins.getCoinsLocal(), expected);
        anna->coins.getCoins({});
        anna.settle();
        EXPECT_EQ(balanceOnServer(anna), expected);
    }
}

// While a change is under way, the save describes it under moneySent. Each case spoils that
// description as a whole or in one value, by a wrong type, a fraction, a wrong sign or a number
// that does not fit. The next run must then neither drop the 100 coins nor add them twice, whether
// or not the server had counted them.
TEST_P(RecordOnline, AStepInFlightWhoseStoredRecordIsDamagedIsSettledByReadingTheRow) {
    const std::pair<std::string, std::string> damage[] = {{"", R"("x")"},
                                                          {"", "[]"},
                                                          {"", R"({"baseId": 5})"},
                                                          {"/before/moneyInc", R"("40")"},
                                                          {"/before/moneyDec", "1"},
                                                          {"/amounts/moneyInc", "2.5"},
                                                          {"/amounts/moneyInc", "-100"},
                                                          {"/pending/moneyInc", "1000"},
                                                          {"/baseId", "null"}};
    TestSave& anna = player();
    int expected = START_COINS;
    for (const auto& [where, value] : damage) {
        for (const Fault fault : {Fault::LoseRequest, Fault::DelayReply}) {
            SCOPED_TRACE(where + " " + value + (fault == Fault::LoseRequest ? ", not counted" : ", counted"));
            server.nextFaults = {fault};
            anna->coins.changeCoins(100, RETRIES, {});
            Json stored = anna.stored();
            // Makes sure that a step really is in flight; otherwise the line below would create
            // the entry instead of damaging it.
            ASSERT_TRUE(stored.contains("moneySent"));
            // An empty path replaces the entire moneySent entry, and a longer one a single value
            // in it. The replacement is JSON text, so "40" in its quotes becomes a string and not
            // a number.
            stored[Json::json_pointer("/moneySent" + where)] = Json::parse(value);
            anna.storage.flush("Lumora1.6", stored.dump());
            anna.restart();
            expected += 100;
            anna->coins.getCoins({});
            anna.settle();
            EXPECT_EQ(balanceOnServer(anna), expected);
            EXPECT_EQ(anna->coins.getCoinsLocal(), expected);
        }
    }
}

TEST_P(RecordOnline, AGainBookedBehindADamagedStepInFlightStillReachesTheRow) {
    TestSave& anna = player();
    int expected = START_COINS;
    for (const Fault fault : {Fault::LoseRequest, Fault::DelayReply}) {
        SCOPED_TRACE(fault == Fault::LoseRequest ? "not counted" : "counted");
        server.nextFaults = {fault};
        anna->coins.changeCoins(100, RETRIES, {});
        anna->coins.changeCoins(7, RETRIES, {});
        Json stored = anna.stored();
        // The step in flight covers the first gain alone; the 7 coins wait behind it. Losing the
        // description of the step must not take the waiting gain along, so each round adds 107.
        ASSERT_EQ(stored["moneySent"]["pending"]["moneyInc"], 100);
        stored["moneySent"] = "damaged";
        anna.storage.flush("Lumora1.6", stored.dump());
        anna.restart();
        expected += 107;
        anna->coins.getCoins({});
        anna.settle();
        EXPECT_EQ(balanceOnServer(anna), expected);
        EXPECT_EQ(anna->coins.getCoinsLocal(), expected);
    }
}

// The server counts the phone's 100 but the reply is lost, and the tablet then takes 10 from the
// same row. Judged by the balance, 130 instead of 140, the gain might look uncounted and be sent
// again. The separate moneyInc total, which a spend does not change, still shows it.
TEST_P(RecordOnline, AnotherDevicesSpendingDoesNotHideAGainThatWasCounted) {
    TestSave& phone = player("shared");
    TestSave& tablet = player("shared");
    server.nextFaults = {Fault::LoseReply};
    phone->coins.changeCoins(100, RETRIES, {});
    tablet->coins.changeCoins(-10, RETRIES, {}, false);
    time.run(3000);
    EXPECT_EQ(balanceOnServer(phone), START_COINS + 90);
}

TEST_P(RecordOnline, ThroughABadNetworkEveryCallerIsAnsweredAndNothingIsLostOrDoubled) {
    constexpr int ROUNDS = 40;
    constexpr int FAULT_KINDS = 6;
    const test::FaultyServer onTheWire(server);
    TestSave& anna = player();
    // A fixed seed, so the same sequence of numbers is drawn in every run.
    CosmeticRandom chance(7);
    int inARow = 0;
    server.fault = [&](const HttpRequest& request) {
        // Of the requests about coins, enough get through for the retries to suffice.
        const bool score = request.body.find("bestLevel") != std::string::npos;
        // Casts a number from 0 to 5 to a fault, so FAULT_KINDS has to match the number of values
        // in Fault. None is among them.
        const auto fault = static_cast<Fault>(chance.below(FAULT_KINDS));
        // The counter moves for coin requests only, since the test for a score comes first and
        // cuts the rest short. Requests 1, 4, 5, 8 and 9 may fail while 2, 3, 6 and 7 pass, so no
        // more than two fail in a row.
        return score || ++inARow % 4 < 2 ? fault : Fault::None;
    };
    int expected = START_COINS;
    for (int round = 1; round <= ROUNDS; ++round) {
        // Each third round spends. Three rounds together never lower the balance, as 1 + 2 - 3 = 0
        // and 4 + 5 - 6 = 3, so a spend does not fail for lack of coins. All 40 rounds add 274.
        const int change = round % 3 == 0 ? -round : round;
        expected += change;
        anna->coins.changeCoins(change, RETRIES, noteAnswer(), change > 0);
        anna->scores.setScore(LevelId{round}, 100 * round);
        time.run(chance.below(3000));
    }
    time.run(20 * MS_PER_MINUTE);
    // Also takes out the fault function, which refers to local variables of this test, before they
    // are destroyed. The sync after it carries over scores whose writes had failed.
    mendNetwork();
    sync(anna);

    EXPECT_EQ(answers, std::vector(ROUNDS, true));
    EXPECT_EQ(anna->coins.getCoinsLocal(), expected);
    EXPECT_EQ(balanceOnServer(anna), expected);
    const Json row = rowOf(anna);
    for (int level = 1; level <= ROUNDS; ++level) {
        EXPECT_EQ(row.value(fmt::format("s{}", level), 0), 100 * level);
    }
}

// Messages

TEST_P(RecordOnline, TwoPlayersExchangeMessages) {
    TestSave& anna = player();
    TestSave& boris = player();
    anna->account.changeNameAndAvatar("Anna", "3");
    // The empty id is passed over, and Boris still gets his message.
    anna->inbox.sendMessages({"", boris->account.baseId()}, MESSAGE_ASK_LIVES);
    anna.settle();

    boris->inbox.getMessages({}, FriendsType::Base);
    boris.settle();
    ASSERT_EQ(boris->inbox.messages().messages.size(), 1U);
    const FriendMessage request = boris->inbox.messages().messages[0];
    EXPECT_EQ(request.name, "Anna");
    EXPECT_EQ(request.text, MESSAGE_ASK_LIVES);
    // Reading the inbox has removed the message from the server.
    EXPECT_TRUE(server.rows("Message").empty());

    // The picture arrives at Anna as "4", without the prefix that is set here.
    boris->socialLists.setSocialProfile({.fbId = "fb-boris", .name = "Boris B", .url = "#def#4"});
    boris->socialLists.setLoginStatus(true);
    boris->inbox.sendMessages({request.fromObjectId}, MESSAGE_SEND_LIVES);
    boris.settle();
    MessagesData received;
    anna->inbox.getMessages([&](const MessagesData& list) { received = list; }, FriendsType::Social);
    anna.settle();
    ASSERT_EQ(received.newCounter, 1);
    EXPECT_EQ(received.messages[0].url, "4");
    EXPECT_TRUE(anna->inbox.messages().messages.empty()) << "logged out, she sees the strangers' list";
}

TEST_P(RecordOnline, TheInboxFilesEachMessageOnceAndCapsGiftsFromStrangers) {
    TestSave& anna = player();
    TestSave& boris = player();
    const std::vector sevenTimes(7, anna->account.baseId());
    boris->inbox.sendMessages(sevenTimes, MESSAGE_ASK_LIVES);
    boris.settle();
    // Anna's first fetch runs while POST requests are lost. The later one must still list each of
    // the seven requests once, so 7 plus the gifts and not 14.
    failEvery(HttpMethod::Post);
    anna->inbox.getMessages({}, FriendsType::Base);
    anna.settle();
    mendNetwork();
    boris->inbox.sendMessages(sevenTimes, MESSAGE_SEND_LIVES);
    boris.settle();

    std::vector<std::size_t> sizes;
    const auto note = [&](const MessagesData& list) { sizes.push_back(list.messages.size()); };
    anna->inbox.getMessages(note, FriendsType::Base);
    anna->inbox.getMessages(note, FriendsType::Base);
    anna.settle();
    // The first caller hears the seven requests filed before; the second hears the list after the
    // fetch, where BASE_GIFTS_MAX of the seven gifts were let in.
    EXPECT_THAT(sizes, ElementsAre(7, 7 + Inbox::BASE_GIFTS_MAX));
}

// Linking a social account

TEST_P(RecordOnline, AFirstLinkJoinsTheAccountThatHasThatId) {
    TestSave& phone = player();
    phone->scores.setScore(LevelId{1}, 900);
    phone->coins.changeCoins(60, 0, {});
    phone.settle();
    link(phone, "fb1");
    TestSave& tablet = player();
    tablet->scores.setScore(LevelId{2}, 800);
    // The tablet leaves its own row for the phone's and brings its score for level 2 along. Its
    // coins are replaced, not added: 100, not 140. Linking the same id again succeeds and changes
    // nothing.
    link(tablet, "fb1");
    link(tablet, "fb1");

    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_EQ(tablet->account.baseId(), phone->account.baseId());
    EXPECT_EQ(tablet->scores.lastLevel(), LevelId{2});
    EXPECT_EQ(tablet->coins.getCoinsLocal(), START_COINS + 60);
    EXPECT_EQ(rowOf(phone)["s2"], 800);
}

TEST_P(RecordOnline, AnotherIdStartsAfreshAndTheFirstBringsItsAccountBack) {
    TestSave& anna = player("device");
    link(anna, "fb1");
    const std::string first = anna->account.baseId();
    anna.winLevels(LevelId{3});
    anna->scores.setScore(LevelId{-1}, 500);
    anna->coins.changeCoins(60, 0, {});
    anna->preferences.setMusic(false);
    anna.settle();

    // The device already has an account with another id, so nothing is carried over: the new
    // account starts without levels and with 40 coins, although the advertising id is the same.
    link(anna, "fb2");
    EXPECT_NE(anna->account.baseId(), first);
    EXPECT_EQ(anna->scores.lastLevel(), NO_LEVEL);
    EXPECT_EQ(balanceOnServer(anna), START_COINS);

    anna->lives.take();
    anna->boosters.add(BOOSTER_HAMMER, 9);
    link(anna, "fb1");
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_EQ(anna->account.baseId(), first);
    EXPECT_EQ(anna->scores.lastLevel(), LevelId{3});
    // The score of level -1 is not kept in the row, so it does not return with the account. The
    // levels and coins do, while the life taken and the nine hammers of the second account are
    // left behind. The music setting belongs to the device and stays off.
    EXPECT_EQ(anna->scores.score(LevelId{-1}), 0);
    EXPECT_EQ(anna->coins.getCoinsLocal(), START_COINS + 60);
    EXPECT_EQ(anna->lives.state().heart, LIVES_MAX);
    EXPECT_EQ(anna->boosters.getBustersField(BOOSTER_HAMMER), 3);
    EXPECT_FALSE(anna->preferences.music());
}

TEST_P(RecordOnline, AFreshAccountWhoseRowFailsNeverTouchesTheFormerOne) {
    TestSave& anna = player("device");
    link(anna, "fb1");
    const Json former = rowOf(anna);
    // The search for the new id works but its row cannot be made. The player goes on without a row
    // and restarts, and the shared advertising id must not lead the fresh account back to the
    // former row.
    failEvery(HttpMethod::Post, Fault::ServerError);
    link(anna, "fb2");
    anna->scores.setScore(LevelId{1}, 900);
    anna->coins.changeCoins(5, 0, {});
    anna.restart();
    mendNetwork();
    time.run(5000);

    EXPECT_THAT(answers, ElementsAre(true, false));
    // Compares the whole row with the copy taken before, so a change to a single field would show.
    EXPECT_EQ(server.row("Player", former["objectId"]), former);
    EXPECT_EQ(rowOf(anna)["fbId"], "fb2");
    EXPECT_EQ(rowOf(anna)["s1"], 900);
}

TEST_P(RecordOnline, AFreshRowWhoseReplyIsLostIsFoundAndMerged) {
    TestSave& anna = player();
    link(anna, "fb1");
    // The search passes, the new row is made but its reply is lost, and the request after that is
    // lost too. The restart has to find this row by its id; making another would leave three rows
    // instead of two.
    server.nextFaults = {Fault::None, Fault::LoseReply, Fault::LoseRequest};
    link(anna, "fb2");
    anna->scores.setScore(LevelId{1}, 900);
    anna.restart();
    EXPECT_EQ(server.rows("Player").size(), 2U);
    EXPECT_EQ(rowOf(anna)["s1"], 900);
}

TEST_P(RecordOnline, AFailedSearchResetsNothing) {
    TestSave& anna = player();
    link(anna, "fb1");
    anna.winLevels(LevelId{3});
    // A failed search does not say that the id is unknown. Starting afresh on it would throw away
    // the three levels.
    failEvery(HttpMethod::Get, Fault::ServerError);
    link(anna, "fb2");
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(anna->scores.lastLevel(), LevelId{3});
    EXPECT_EQ(anna.analytics.count("ERROR", {"SaveManager", "SetFBID_FindYes"}), 1);
}

TEST_P(RecordOnline, ReturningToTheLinkedIdCallsOffTheSearchForAnother) {
    TestSave& anna = player();
    link(anna, "fb1");
    server.nextFaults = {Fault::DelayReply};
    link(anna, "fb2");
    // The id is already linked, so this succeeds at once, and the pending link to the other id is
    // answered with false. Time then runs past the delay to show that the late search result no
    // longer changes the account.
    link(anna, "fb1");
    time.run(2 * test::TestDatabase::DELAY);
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    EXPECT_EQ(anna->account.fbID(), "fb1");
}

TEST_P(RecordOnline, ALinkWhoseWriteFailedIsWrittenAtTheNextMerge) {
    for (const bool restart : {true, false}) {
        // Two different ids, because the second player would otherwise join the account of the
        // first.
        const std::string fbId = restart ? "fb1" : "fb2";
        TestSave& anna = player();
        failEvery(HttpMethod::Put);
        link(anna, fbId);
        mendNetwork();
        restart ? anna.restart() : sync(anna);
        EXPECT_EQ(rowOf(anna)["fbId"], fbId);
    }
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_P(RecordOnline, EveryoneWhoWaitsDuringALinkIsAnsweredOnce) {
    TestSave& anna = player();
    server.fault = [](const HttpRequest&) { return Fault::DelayReply; };
    int inboxAnswers = 0;
    anna->coins.changeCoins(100, RETRIES, noteAnswer());
    anna->coins.getCoins(noteAnswer());
    anna->inbox.getMessages([&](const MessagesData&) { ++inboxAnswers; }, FriendsType::Base);
    link(anna, "given up");
    link(anna, "fb1");
    // The coin change, the balance request and the first link are answered with false as the links
    // take over; the second link is still waiting.
    EXPECT_THAT(answers, ElementsAre(false, false, false));

    time.run(test::TestDatabase::DELAY + 500);
    anna->scores.setScore(LevelId{1}, 900);
    anna->coins.getCoins({});
    time.run(3 * test::TestDatabase::DELAY);
    EXPECT_THAT(answers, ElementsAre(false, false, false, true));
    EXPECT_EQ(inboxAnswers, 1);
    // The gain's caller heard false, yet the 100 coins were booked and count once.
    EXPECT_EQ(balanceOnServer(anna), START_COINS + 100);
}

} // namespace
} // namespace lumora
