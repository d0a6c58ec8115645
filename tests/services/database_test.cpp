/*
 * Runs the `Database` client against a test server under virtual time, once per backend, and
 * checks both what its callbacks report and which rows end up on the server. A test prepares rows
 * directly on `server`, queues faults in `nextFaults` or rewrites replies through `tamper`, then
 * calls the client. Requests move on when the virtual clock is run, mostly through `settle`, while
 * refusals come back before the call returns. `Answers` gathers the results in order of arrival,
 * so one list can show order, count and kind of failure together.
 */
#include "platform/text/w3c_date.hpp"
#include "services/database/database.hpp"
#include "support/test_database.hpp"

#include <gmock/gmock.h>

#include <regex>

namespace lumora::test {
namespace {

using Json = nlohmann::json;
using Kind = DatabaseErrorKind;
using Result = InitAnswer::Result;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;

/// Collects what a callback is told.
template <typename Value = std::monostate>
struct Answers : std::vector<DatabaseResult<Value>> {
    // The returned lambda holds a bare pointer to this object, so the object must stay in place
    // and outlive the requests it is handed to.
    DatabaseCallback<Value> callback() {
        return [this](const auto& result) { this->push_back(result); };
    }
    // Successes are listed too, as `Kind::Absent`, so the list has one entry per answer and also
    // proves how many there were.
    [[nodiscard]] std::vector<Kind> kinds() const {
        std::vector<Kind> kinds;
        std::ranges::transform(*this, std::back_inserter(kinds), &DatabaseResult<Value>::errorKind);
        return kinds;
    }
    // With no answer yet, `size() - 1` wraps round and `at` throws, which fails the test instead
    // of reading past the end. It unwraps the value, so tests that expect a failure use `back()`
    // or `kinds()`.
    [[nodiscard]] const Value& last() const { return *this->at(this->size() - 1); }
};

class DatabaseTest : public BothDatabases {
protected:
    // Half a second lets undisturbed requests finish but is shorter than the pause before a failed
    // creation is tried again, so a test can step in between the two.
    void settle() { time.run(MS_PER_SECOND / 2); }

    /// Starts afresh, as at the launch of the game.
    InitAnswer connect(const PlayerRow& userData, AdvIdLookup lookup = AdvIdLookup::Use) {
        inits.clear();
        // An empty id makes the client forget its row. Otherwise `init` would answer `Inited` at
        // once and look nothing up.
        client.forceInit("");
        client.init(userData, inits.callback(), lookup);
        settle();
        return inits.last();
    }

    // Puts the row on the server directly and hands its id to the client, so no lookup runs and
    // `server.requests` stays empty.
    std::string signIn(const Json& columns = Json::object()) {
        const std::string id = server.create("Player", columns);
        client.forceInit(id);
        return id;
    }

    Database client{server, time.scheduler, server.address()};
    Answers<InitAnswer> inits;
    Answers<> done;
};

INSTANTIATE_TEST_SUITE_P(Both, DatabaseTest, bothBackends(), backendName);

TEST_P(DatabaseTest, ANewPlayersRowComesBackAsItWasSent) {
    // The values are chosen to be easily damaged on the way: quotes, a backslash, Cyrillic
    // letters, `&`, `+` and a space, besides zeros, an empty text and the level ids 0 and 399.
    PlayerRow sent{.name = "Лу \"ми\"",
                   .avatar = "#def#3",
                   .email = "",
                   .ageRange = 0,
                   .advId = "a\\\"&+ 1",
                   .os = "android",
                   .isPaid = false,
                   .moneyInc = 40,
                   .moneyDec = 0,
                   .scores = {{LevelId{0}, 0}, {LevelId{1}, 1200}, {LevelId{399}, 7}}};
    const InitAnswer created = connect(sent);
    EXPECT_EQ(created.result, Result::New);
    EXPECT_TRUE(client.initialized());
    // An empty social id must leave the column out altogether, not store an empty text.
    EXPECT_FALSE(server.row("Player", created.row.objectId).contains("fbId"));

    // Only the advertising id is sent, so the other fields of the answer must come from the
    // server. Its quote, backslash, `&` and `+` also have to survive the lookup.
    const InitAnswer found = connect({.advId = sent.advId});
    sent.objectId = created.row.objectId;
    EXPECT_EQ(found.result, Result::Merge);
    EXPECT_EQ(found.row, sent);

    server.requests.clear();
    // No `settle` follows: a client that already has its row must answer within the call and send
    // nothing.
    client.init(sent, inits.callback());
    EXPECT_EQ(inits.last().result, Result::Inited);
    EXPECT_TRUE(server.requests.empty());
}

TEST_P(DatabaseTest, LooksBySocialIdThenByRowIdThenByAdvertisingId) {
    const std::string linked = server.create("Player", {{"fbId", "fb1"}});
    const std::string padded = server.create("Player", {{"fbId", " |fb 2\t"}});
    const std::string lately = server.create("Player", {{"advId", "phone"}});
    server.create("Player", {{"advId", "phone"}});
    // This update makes `lately` the more recently changed of the two rows with "phone", though it
    // was created first. The lookup by advertising id must prefer it.
    server.update("Player", lately, {{"s1", 1}});

    // The first two fields of `sent` are the row id and the social id. With `{padded, "fb1"}` the
    // social id wins and the answer is `Replace` with `linked`. With `{padded, "unseen"}` nobody
    // has the social id, so the row id decides and the answer carries "unseen". The next case
    // still reads "fb 2" from `padded`, trimmed of its stray characters, so that merge must not
    // have written to the server.
    const struct {
        PlayerRow sent;
        Result result;
        std::string id;
        std::string fbId;
    } cases[] = {
        {{linked, "fb1"}, Result::Merge, linked, "fb1"},
        {{padded, "fb1"}, Result::Replace, linked, "fb1"},
        {{padded, "unseen"}, Result::Merge, padded, "unseen"},
        {{.objectId = padded, .advId = "phone"}, Result::Merge, padded, "fb 2"},
        {{.objectId = "deleted", .advId = "phone"}, Result::Merge, lately, ""},
        {{.objectId = "../Player/" + linked, .advId = "phone"}, Result::Merge, lately, ""},
    };
    for (const auto& each : cases) {
        const InitAnswer answer = connect(each.sent);
        EXPECT_EQ(answer.result, each.result);
        EXPECT_EQ(answer.row.objectId, each.id);
        EXPECT_EQ(answer.row.fbId, each.fbId);
    }
    EXPECT_EQ(connect({.objectId = "deleted"}).result, Result::New);
    // Creates a row that itself carries "phone" and would be a newer match, so it has to come
    // after the cases that expect `lately`.
    EXPECT_EQ(connect({.advId = "phone"}, AdvIdLookup::Skip).result, Result::New);
}

TEST_P(DatabaseTest, AFailedLookupIsReportedAtOnceAndMakesNoSecondRow) {
    const std::string id = server.create("Player", {{"fbId", "fb"}, {"advId", "phone"}});
    for (const Fault fault : {Fault::LoseRequest, Fault::ServerError, Fault::GarbleReply}) {
        // The three players reach the same row by social id, row id and advertising id in turn, so
        // a fault hits each kind of lookup.
        for (const PlayerRow& sent : {PlayerRow{.fbId = "fb"}, PlayerRow{id}, PlayerRow{.advId = "phone"}}) {
            inits.clear();
            server.nextFaults = {fault};
            client.init(sent, inits.callback());
            settle();
            EXPECT_THAT(inits.kinds(), ElementsAre(fault == Fault::LoseRequest ? Kind::Lan : Kind::Database));
        }
    }
    // A whole minute shows that no late retry signs the client in or creates a row after a failed
    // lookup.
    time.run(MS_PER_MINUTE);
    EXPECT_FALSE(client.initialized());
    EXPECT_EQ(server.rows("Player").size(), 1U);
}

TEST_P(DatabaseTest, TheCreationReportsEachFailureAndGoesOnUntilItIsStopped) {
    server.nextFaults = {Fault::LoseRequest};
    client.init({}, inits.callback());
    settle();
    // Stops the client after the first failure is reported but before the next attempt. The minute
    // that follows must bring no further answer.
    client.stop();
    time.run(MS_PER_MINUTE);
    EXPECT_THAT(inits.kinds(), ElementsAre(Kind::Lan));

    server.nextFaults = {Fault::LoseRequest, Fault::ServerError};
    client.init({}, inits.callback());
    time.run(4 * MS_PER_SECOND);
    // `inits` was not cleared, so the first `Lan` belongs to the stopped creation. The second run
    // adds `Lan`, `Database` and then success, all within four seconds.
    EXPECT_THAT(inits.kinds(), ElementsAre(Kind::Lan, Kind::Lan, Kind::Database, Kind::Absent));
    EXPECT_EQ(server.rows("Player").size(), 1U);
}

TEST_P(DatabaseTest, RefusesAtOnceWhatCannotBeSent) {
    Answers<PlayerRow> loads;
    client.load(loads.callback());
    EXPECT_EQ(loads.at(0).error().text, "Database load error, userId undefined, database not initialized!");

    // An id that looks like a path counts as no id at all, so both calls below fail with
    // `NotInited`.
    client.forceInit("../config");
    client.save(done.callback(), {});
    client.messagesSave(done.callback(), {"a"}, "MessageAskLives", {});
    client.forceInit("abc");
    // With a valid id the arguments are what is refused: first an empty list of recipients, then a
    // message id that would lead to another class.
    client.messagesSave(done.callback(), {}, "MessageAskLives", {});
    client.messagesDelete(done.callback(), {"../Player/abc"});
    EXPECT_THAT(done.kinds(),
                ElementsAre(Kind::NotInited, Kind::NotInited, Kind::InputData, Kind::InputData));
    // The answers were checked without running the clock, and this confirms that no refused call
    // got as far as a request.
    EXPECT_TRUE(server.requests.empty());
}

TEST_P(DatabaseTest, TextsAndFlagsOfAnotherTypeCountAsAbsent) {
    // The wrongly typed name and flag fall back to their defaults while the score is kept.
    // `extraDiamonds` is more lenient: the text "5" is read as the number 5.
    const std::string id = signIn({{"name", 7}, {"isPaid", "yes"}, {"s2", 2}, {"extraDiamonds", "5"}});
    Answers<PlayerRow> loads;
    client.load(loads.callback());
    // The column holds a number on the server, so saving a text into it is answered with an error.
    client.save(done.callback(), {.name = "Ann"});
    settle();

    EXPECT_EQ(loads.last(), (PlayerRow{.objectId = id, .scores = {{LevelId{2}, 2}}, .extraDiamonds = 5}));
    EXPECT_EQ(done.at(0).error().code, "111");
}

/// Puts `value`, as it stands, in the place of every number that the replies give to `column`.
std::function<std::string(std::string)> answering(const std::string& column, const std::string& value) {
    // Captures copies, as the function outlives its arguments in `server.tamper`. The pattern
    // needs a number right after the colon: for "s2" and "null", `"s2":5` becomes `"s2":null`,
    // while a quoted value or a key such as "s20" is left alone.
    return [=](const std::string& body) {
        return std::regex_replace(body, std::regex("\"" + column + "\":[-0-9.eE+]+"),
                                  "\"" + column + "\":" + value);
    };
}

TEST_P(DatabaseTest, ANumberThatIsNoWholeNumberInRangeMakesTheReplyUnreadable) {
    const std::string id = signIn({{"fbId", "fb"},
                                   {"advId", "phone"},
                                   {"moneyInc", 40},
                                   {"moneyDec", -5},
                                   {"s1", 10},
                                   {"bestLevel", 1}});
    // These are pieces of raw JSON, so `"43"` arrives as a text, not a number. 4294967296 is 2^32,
    // one more than 32 unsigned bits can hold.
    const std::string commonBad[] = {R"("43")",    "null",       "2.5", "NaN", "1e400",
                                     "4294967296", R"({"n":1})", "[1]", "true"};
    // `moneyDec` runs the other way from the rest: it holds zero or less, so 1 is out of range for
    // it where -1 is for the others.
    const struct {
        std::string column;
        /// Out of range for this column alone.
        std::string outOfRange;
    } columns[] = {
        {"moneyInc", "-1"}, {"moneyDec", "1"}, {"s1", "-1"}, {"bestLevel", "-1"}, {"ageRange", "-1"}};
    for (const auto& [column, outOfRange] : columns) {
        // `answering` replaces only numbers, so the column needs one before its turn comes.
        server.update("Player", id, {{"ageRange", 20}});
        std::vector<std::string> bad(std::begin(commonBad), std::end(commonBad));
        bad.push_back(outOfRange);
        for (const std::string& value : bad) {
            SCOPED_TRACE(column + ": " + value);
            server.tamper = answering(column, value);
            Answers<PlayerRow> loads;
            Answers<std::optional<PlayerRow>> found;
            Answers<CoinTotals> reads;
            Answers<std::optional<CoinTotals>> increments;
            client.load(loads.callback());
            client.findUserSocial("fb", found.callback());
            client.loadCoins(reads.callback());
            settle();
            EXPECT_EQ(loads.back().errorKind(), Kind::Database);
            EXPECT_EQ(found.back().errorKind(), Kind::Database);
            // NaN and 1e400 leave no JSON at all.
            const bool coins = column.starts_with("money");
            const bool json = value != "NaN" && value != "1e400";
            // Reading the coins ignores damage in other columns: 2.5 in `s1` does no harm, but NaN
            // there spoils the whole reply.
            EXPECT_EQ(reads.back().errorKind(), coins || !json ? Kind::Database : Kind::Absent);

            for (const PlayerRow& sent :
                 {PlayerRow{.fbId = "fb"}, PlayerRow{id}, PlayerRow{.advId = "phone"}}) {
                inits.clear();
                // Forgets the row again so that `init` has to look it up. An unreadable match must
                // end in one error, since treating it as not found would create a duplicate.
                client.forceInit("");
                client.init(sent, inits.callback());
                settle();
                ASSERT_EQ(inits.size(), 1U);
                EXPECT_EQ(inits.back().errorKind(), Kind::Database) << "and no second row is made";
            }
            client.forceInit(id);
            client.increment(increments.callback(), {1, 0});
            settle();
            if (coins && !json) {
                // Whether it was counted is learnt by reading the row.
                EXPECT_THAT(increments.kinds(), ElementsAre(Kind::Database));
            } else {
                ASSERT_THAT(increments.kinds(), ElementsAre(Kind::Absent)) << "the server counted it";
                // The server adds 1 to 40, so undamaged coins come back as 41 and -5. If a coin
                // column is unreadable the increment still succeeds, but without totals, so that
                // the caller doesn't take it for uncounted.
                EXPECT_EQ(increments.last(), coins ? std::nullopt : std::optional(CoinTotals{41, -5}));
            }
            server.tamper = nullptr;
            // Takes back the increment, so the next value starts from 40 and 41 is again the right
            // total.
            server.update("Player", id, {{"moneyInc", 40}});
        }
    }
    EXPECT_EQ(server.rows("Player").size(), 1U);
}

TEST_P(DatabaseTest, AFriendWhoseScoreCannotBeReadIsLeftOut) {
    const std::string own = signIn({{"s1", 1}});
    server.create("Player", {{"name", "Ann"}, {"s1", 1200}});
    // Only this row has `s2`, so the tampering spoils one friend and leaves Ann's row readable.
    // NaN is not among the values because it would ruin the whole reply, not just one row.
    server.create("Player", {{"name", "Bad"}, {"s1", 1}, {"s2", 5}});
    for (const std::string value : {R"("43")", "null", "2.5", R"({"n":1})", "-1", "4294967296"}) {
        SCOPED_TRACE(value);
        server.tamper = answering("s2", value);
        Answers<std::vector<FriendRow>> base;
        client.friends(base.callback(), own);
        settle();
        ASSERT_EQ(base.last().size(), 1U);
        // The server shows other players under ids of its own, so they are told apart by name.
        EXPECT_EQ(base.last()[0].name, "Ann");
    }
}

TEST_P(DatabaseTest, SavesAreWrittenInOrderAndEachIsAnswered) {
    const std::string id = signIn();
    // The first save loses its request and is sent again, and the reply to that attempt is
    // delayed. The second save must wait behind both, or "first" would end up as the name.
    server.nextFaults = {Fault::LoseRequest, Fault::DelayReply};
    client.save(done.callback(), {.name = "first", .scores = {{LevelId{1}, 10}}}, 1);
    client.save(done.callback(), {.name = "second", .scores = {{LevelId{2}, 20}}});
    time.run(MS_PER_MINUTE);

    EXPECT_THAT(done.kinds(), ElementsAre(Kind::Absent, Kind::Absent));
    const Json row = server.row("Player", id);
    EXPECT_EQ(row["name"], "second");
    // The second save carries only level 2, so the score that the first one wrote for level 1 must
    // survive it.
    EXPECT_EQ(row["s1"], 10);
    EXPECT_EQ(client.lastUpdatedAt(), row["updatedAt"]);
    EXPECT_TRUE(parseW3cDate(client.lastUpdatedAt()));
}

TEST_P(DatabaseTest, IncrementsTakeTurnsAndAreNeverSentTwice) {
    const std::string id = signIn({{"moneyInc", 40}});
    Answers<std::optional<CoinTotals>> increments;
    Answers<CoinTotals> reads;
    // The first reply is late and the second never arrives, though the server has counted both
    // increments.
    server.nextFaults = {Fault::DelayReply, Fault::LoseReply};
    client.increment(increments.callback(), {0, -10});
    client.increment(increments.callback(), {100, 0});
    client.loadCoins(reads.callback());
    // Three calls are waiting but one request is out: coin operations are sent one after another.
    EXPECT_EQ(server.requests.size(), 1U);
    time.run(MS_PER_MINUTE);

    ASSERT_THAT(increments.kinds(), ElementsAre(Kind::Absent, Kind::Lan));
    EXPECT_EQ(*increments[0], (CoinTotals{40, -10}));
    // 40 plus 100 makes 140. Had the increment with the lost reply been sent again, this would
    // read 240, which is why its caller gets `Lan` and not a retry.
    EXPECT_EQ(reads.last(), (CoinTotals{140, -10}));

    server.remove("Player", id);
    client.increment(increments.callback(), {});
    settle();
    EXPECT_EQ(increments.back().errorKind(), Kind::NotFound);
}

TEST_P(DatabaseTest, StopFailsEveryWaitingCallerOnceAndSparesWhatTheyStartInAnswer) {
    signIn();
    Answers<std::optional<CoinTotals>> increments;
    Answers<> spared;
    // This save is failed by `stop`, and its callback starts a message from inside that answer.
    // The new request must not be swept away with the old ones.
    client.save([&](const auto&) { client.messagesSave(spared.callback(), {"a"}, "MessageAskLives", {}); },
                {});
    client.increment(increments.callback(), {});
    client.increment(increments.callback(), {});
    client.messagesDelete(done.callback(), {"a"});
    // Although started before `stop`, this save is expected to succeed, so its answer is collected
    // in `spared`.
    client.extraSave(spared.callback(), {.extraDiamonds = 0});
    client.stop();
    settle();

    EXPECT_THAT(increments.kinds(), ElementsAre(Kind::Lan, Kind::Lan));
    EXPECT_THAT(done.kinds(), ElementsAre(Kind::Lan));
    EXPECT_THAT(spared.kinds(), ElementsAre(Kind::Absent, Kind::Absent));
}

TEST_P(DatabaseTest, AForcedRowCanBeFoundByItsSocialId) {
    Answers<std::string> created;
    Answers<std::optional<PlayerRow>> found;
    // The three calls are made without a pause. The first search must find nothing and the second
    // the new row, which holds only if they take effect in the order of the calls.
    client.findUserSocial("fb", found.callback());
    client.forceSave(created.callback(), {.fbId = "fb"});
    client.findUserSocial("fb", found.callback());
    settle();

    EXPECT_FALSE(client.initialized());
    EXPECT_EQ(*found.at(0), std::nullopt);
    EXPECT_EQ(found.last().value().objectId, created.last());
}

TEST_P(DatabaseTest, FriendsAreThoseWithAFirstScoreNewestFirst) {
    const std::string own = signIn({{"s1", 1}});
    // The key "S7x" is read as the score of level 7, while "s0" and "scores" are not scores. That
    // gives levels 1 and 7 and a `levelMax` of 7.
    server.create("Player", {{"name", "Ann"}, {"s1", 1200}, {"S7x", 3400}, {"s0", 5}, {"scores", 5}});
    server.create("Player", {{"name", "Beginner"}});
    // A first score of 0 still counts: the presence of `s1` decides, not its value. Beginner has
    // none and is left out.
    server.create("Player", {{"name", "Bob"}, {"s1", 0}});
    server.create("Player", {{"fbId", "f\"1"}, {"s1", 9}});
    server.create("Player", {{"fbId", "stranger"}, {"s1", 9}});

    Answers<std::vector<FriendRow>> base;
    Answers<std::vector<FriendRow>> linked;
    client.friendsSocial(linked.callback(), {});
    // With no ids to look for, the empty list comes back within the call.
    EXPECT_TRUE(linked.last().empty());
    client.friends(base.callback(), own);
    // The quote in the id must be escaped on its way into the request. The unknown id is simply
    // missing from the answer, without an error.
    client.friendsSocial(linked.callback(), {"f\"1", "unknown"});
    settle();

    // Other players come by name and scores, under ids that the server may seal: a message to one reaches
    // that player (TwoPlayersExchangeMessages).
    ASSERT_EQ(base.last().size(), 2U);
    EXPECT_EQ(base.last()[0].name, "Bob");
    EXPECT_EQ(base.last()[1].name, "Ann");
    EXPECT_EQ(base.last()[1].levelMax, LevelId{7});
    EXPECT_THAT(base.last()[1].scores, ElementsAre(Pair(LevelId{1}, 1200), Pair(LevelId{7}, 3400)));
    ASSERT_EQ(linked.last().size(), 1U);
    EXPECT_EQ(linked.last()[0].fbId, "f\"1");
}

TEST_P(DatabaseTest, TwoPlayersExchangeMessages) {
    const std::string ann = signIn();
    const std::string bob = server.create("Player", {{"name", "Bob"}, {"s1", 1}});
    // A second client on the same server and clock plays the other phone.
    Database bobs(server, time.scheduler, server.address());
    bobs.forceInit(bob);
    // Ann knows Bob as her list of friends shows him.
    Answers<std::vector<FriendRow>> friends;
    client.friends(friends.callback(), ann);
    settle();
    ASSERT_EQ(friends.last().size(), 1U);
    const std::string listedBob = friends.last()[0].objectId;

    client.messagesSave(done.callback(), {listedBob}, "MessageAskLives", {"", "Ann", "3"});
    client.messagesSave(done.callback(), {listedBob, "other"}, "MessageSendLives", {"fb", "Ann", "3"});
    settle();
    // The first sender has an empty social id, so its message has no such column.
    EXPECT_FALSE(server.rows("Message").at(0).contains("fromFbId"));

    Answers<std::vector<MessageRow>> inbox;
    bobs.messagesLoad(inbox.callback());
    settle();
    const std::vector<MessageRow> messages = inbox.last();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].text, "MessageAskLives");
    EXPECT_EQ(messages[1].from, (MessageSender{"fb", "Ann", "3"}));

    // The malformed id is dropped and the valid one still deleted, so this call succeeds and Ann's
    // row stays.
    bobs.messagesDelete(done.callback(), {messages[0].objectId, "../Player/" + ann});
    // The first message is already gone, which makes the answer `Database`, yet the second must be
    // deleted all the same. Of three messages only the one to "other" remains.
    bobs.messagesDelete(done.callback(), {messages[0].objectId, messages[1].objectId});
    settle();
    EXPECT_THAT(done.kinds(), ElementsAre(Kind::Absent, Kind::Absent, Kind::Absent, Kind::Database));
    EXPECT_EQ(server.rows("Message").size(), 1U);
    EXPECT_EQ(server.rows("Player").size(), 2U);

    // An empty callback is allowed. Of the 60 recipients 50 are served right away, which with the
    // one message left makes 51.
    client.messagesSave({}, std::vector<std::string>(60, listedBob), "MessageAskLives", {});
    EXPECT_EQ(server.rows("Message").size(), 51U);

    // An answer to the sender reaches her.
    bobs.messagesSave(done.callback(), {messages[1].fromPlayer}, "MessageSendLives", {"", "Bob", "1"});
    settle();
    Answers<std::vector<MessageRow>> answers;
    client.messagesLoad(answers.callback());
    settle();
    ASSERT_EQ(answers.last().size(), 1U);
    EXPECT_EQ(answers.last()[0].from, (MessageSender{"", "Bob", "1"}));
}

TEST_P(DatabaseTest, ReadsTheOperatorsConfiguration) {
    Answers<ServerConfig> configs;
    client.configLoad(configs.callback());
    settle();
    // A server without configuration is no failure: the answer succeeds with its fields unset.
    EXPECT_EQ(configs.last().mobileSettings, std::nullopt);
    EXPECT_EQ(configs.last().configUrl, std::nullopt);

    server.setConfig({{"config_android", {{"bannerAds", 0}}},
                      {"levels", {{"url", "https://a.invalid/levels.xml"}}},
                      {"configXmlUrl", "https://a.invalid/config.xml"}});
    client.configLoad(configs.callback());
    // Cancels the second load silently. Only the first and third are answered, hence two results,
    // whereas `stop` reports `Lan` to those it cancels.
    client.configStopLoading();
    client.configLoad(configs.callback());
    settle();
    EXPECT_EQ(configs.size(), 2U);
    EXPECT_EQ(configs.last().mobileSettings, R"({"bannerAds":0})");
    EXPECT_EQ(configs.last().levelsUrl, "https://a.invalid/levels.xml");
    EXPECT_EQ(configs.last().configXmlUrl, "https://a.invalid/config.xml");
}

TEST_P(DatabaseTest, EachEventRowGoesToItsClass) {
    // The contents pick the class: `won` separates Victories from Failures, and `paidWithMoney`
    // separates IAPs from ItemsPurchased. The byte `\xFF` is not valid UTF-8, which nlohmann's
    // `dump` rejects by default, and the error row must still arrive.
    const std::pair<const char*, EventRow> cases[] = {
        {"Victories", LevelResultRow{.won = true, .levelNum = -3}},
        {"Failures", LevelResultRow{}},
        {"Errors", ErrorRow{{"WARNING", {ABSENT, 2.5}, {"Store", "step", "not UTF-8: \xFF"}}}},
        {"IAPs", PurchaseRow{.paidWithMoney = true}},
        {"ItemsPurchased", PurchaseRow{}},
        {"Devices", DeviceRow{.os = "Android 9"}},
    };
    for (const auto& [className, row] : cases) {
        // The client has no row here, so events must be accepted without signing in. The row is on
        // the server before the clock runs; only the answer needs `settle`.
        client.eventSave("", row, done.callback());
        EXPECT_EQ(server.rows(className).size(), 1U) << className;
    }
    settle();
    // `Each` also accepts an empty list, so the count has to be checked separately.
    EXPECT_EQ(done.size(), std::size(cases));
    EXPECT_THAT(done.kinds(), Each(Kind::Absent));
}

} // namespace
} // namespace lumora::test
