/*
 * Checks how the game's configuration is parsed, downloaded, compared by version and stored. The
 * first tests feed documents straight to parseConfig; the later ones publish them on a fake server
 * and restart a test player whose storage carries over from run to run. The loader reports through
 * signals, so many tests compare the order of what was heard as well as the values that ended up
 * in force. Time is virtual, and nothing arrives until a test runs it.
 */
#include "platform/text/strings.hpp"
#include "support/test_database.hpp"
#include "support/test_save.hpp"

#include <gmock/gmock.h>

namespace lumora {
namespace {

using testing::ElementsAre;
using Json = nlohmann::json;

// Edits the shipped document as plain text, so `from` has to match it letter for letter or the
// content stays as it was. The default 234 is the version the document already carries, which
// makes the second replacement change nothing.
std::string embeddedWith(std::string_view from, std::string_view to, int version = 234) {
    const std::string xml = replaceAll(test::dataFile("config.xml"), from, to);
    return replaceAll(xml, "version=\"234\"", fmt::format("version=\"{}\"", version));
}

std::string withStartCoins(int coins, int version) {
    return embeddedWith("coinsOnStart value=\"40\"", fmt::format("coinsOnStart value=\"{}\"", coins),
                        version);
}

// Takes the version as text so that a test can pass one out of range, such as "-5".
GameConfig parseElements(std::string_view elements, std::string_view version = "1") {
    return parseConfig(fmt::format(R"(<data version="{}"><boostersOnStart quantity="[]"/>{}</data>)", version,
                                   elements))
        .values;
}

TEST(EmbeddedConfig, CanRunTheGame) {
    const GameConfig config = parseConfig(test::dataFile("config.xml")).values;
    for (int id = 0; id <= STORE_HEART_ID.value(); ++id) {
        // Products up to the heart must stand at the index equal to their id. The assertion ends
        // the test at the first mismatch, before the price is looked at.
        ASSERT_EQ(config.products.at(id).id, ProductId{id});
        EXPECT_GT(std::stoi(config.products.at(id).price) * config.products.at(id).qty, 0);
    }
    EXPECT_EQ(config.products.at(STORE_HEART_ID.value()).qty, LIVES_MAX);
    EXPECT_NE(config.findProduct(config.dailyFreeBonus.product), nullptr);
    EXPECT_NE(config.findProduct(config.extraFreeProduct.product), nullptr);
    EXPECT_EQ(config.offers.size(), OFFER_TYPE_NAMES.size());
    // Tasks are indexed by id and an id left out leaves a null entry, so the shipped ids must run
    // without a gap.
    EXPECT_THAT(config.dailyTasks, testing::Each(testing::IsTrue()));
    for (int mode = 0; mode <= 10; ++mode) {
        EXPECT_EQ(config.boostersTypesPerLevelInLevel.boosters(0, mode).size(), 4U);
        EXPECT_EQ(config.boostersTypesPerLevelInLevel.boosters(1, mode).size(), 4U);
    }
}

TEST(EmbeddedConfig, ALargerPackGivesMoreForTheMoney) {
    double lastRate = 0;
    int packs = 0;
    const GameConfig config = parseConfig(test::dataFile("config.xml")).values;
    for (const Product& product : config.products) {
        if (product.type == Product::TYPE_COIN_PACK) {
            const double rate = product.qty / std::stod(product.price);
            // The exchange hands back the previous pack's rate while it stores this one, so the
            // packs have to be listed in rising order of quantity per price. The first is compared
            // with 0.
            EXPECT_GT(rate, std::exchange(lastRate, rate)) << product.title;
            EXPECT_EQ(product.localStringId, product.androidId);
            ++packs;
        }
    }
    // Keeps the test from passing on a document in which the loop met no coin packs.
    EXPECT_GE(packs, 5);
}

TEST(ConfigParser, ReadsEachKindOfAttribute) {
    const GameConfig config = parseElements(R"(
        <coinsOnStart value=" 0x10 coins"/>
        <dailyFreeBonus enabled="TRUE" text="a" text_ru="b" textde="c"/>
        <dailyTasks>
            <task id="2" taskTypes="[1]" awardTypes="[1]" random="0.25"/>
            <task id="0" taskTypes="[1, 2]" awardTypes="[]" completeQuantity="[5,6]"/>
            <task id="2" taskTypes="[3]" awardTypes="[1]" canDublicate="True"/>
        </dailyTasks>
        <products version="300">
            <product localId="17"><bonus id="0" qty="1"/><bonus id="16" qty="1"/><bonus id="17" qty="1"/>
                <bonus id="3" qty="0"/></product>
        </products>
        <saleProductsVisibility android="yes" ios="true"/>)",
                                            "-5");
    // A negative version is read as 0 instead of wrapping round to a huge unsigned number.
    EXPECT_EQ(config.version, 0U);
    // The blank in front and the word behind are ignored, and the prefix makes the number
    // hexadecimal: 0x10 is 16.
    EXPECT_EQ(config.coinsOnStart, 16);
    EXPECT_TRUE(config.dailyFreeBonus.enabled);
    // A translation needs the underscore: "text_ru" becomes one, "textde" is passed over.
    EXPECT_EQ(config.dailyFreeBonus.text, (TranslatedText{"a", {{"ru", "b"}}}));
    ASSERT_EQ(config.dailyTasks.size(), 3U);
    EXPECT_THAT(config.dailyTasks[0]->countFullByType, ElementsAre(5, 6));
    // Ids 0 and 2 make a list of three, with the slot for the missing id 1 left null.
    EXPECT_FALSE(config.dailyTasks[1]);
    EXPECT_EQ(config.dailyTasks[2]->random, 0.5);
    EXPECT_FALSE(config.dailyTasks[2]->repeat);
    // The products' version is kept modulo 256: 300 - 256 = 44.
    EXPECT_EQ(config.productsVersion, 44U);
    // One of four bonuses remains. Id 0, the product's own id 17 and the bonus with a quantity of
    // 0 drop out.
    EXPECT_THAT(config.products[0].bonus, ElementsAre(ProductAmount{ProductId{16}, 1}));
    // "yes" does not count as true, so Android is left out.
    EXPECT_THAT(config.productsVisibility, ElementsAre(Os::Ios));
}

TEST(ConfigParser, RefusesWhatTheGameCouldNotRunOn) {
    // In turn: an id that would make the list indexed by id enormous, a list entry that is no
    // number, a negative game type, a negative number of moves, and an award quantity with no
    // award type to go with it.
    for (const char* elements : {
             R"(<dailyTasks><task id="2000000000" taskTypes="[]" awardTypes="[]"/></dailyTasks>)",
             R"(<dailyTasks><task id="1" taskTypes="[1,x]" awardTypes="[]"/></dailyTasks>)",
             R"(<boosters><movesGamesInLevel><gameType id="-1" value="[]"/></movesGamesInLevel></boosters>)",
             R"(<boosters><continuePaid moves="-5"/></boosters>)",
             R"(<awardBonusLevels><level id="1" awardTypes="[]" awardQuantity="[1]"/></awardBonusLevels>)",
         }) {
        EXPECT_THROW(parseElements(elements), RefusedConfig) << elements;
    }
    EXPECT_THROW((void)parseConfig("<data/>"), RefusedConfig);
    // Text that is not well-formed XML throws a different exception from a readable document with
    // unusable content.
    EXPECT_THROW((void)parseConfig("<data"), MalformedXml);
}

class ConfigDownload : public testing::Test {
protected:
    /// Starts a new run, and answers what its loader signals.
    std::vector<std::string> load(Millis span = 200) {
        player.restart();
        std::vector<std::string> heard;
        const Lifetime listening;
        Config& loader = player.configLoader();
        // The handlers go in before init, so that no signal is missed, and virtual time then runs
        // for `span` to let the downloads finish.
        loader.initComplete.connect(listening,
                                    [&](bool ok) { heard.push_back(fmt::format("config {}", ok)); });
        loader.levelsComplete.connect(listening,
                                      [&](bool ok) { heard.push_back(fmt::format("levels {}", ok)); });
        player->levelOverrides.levelsUpdated.connect(listening, [&] { heard.emplace_back("overrides"); });
        loader.init();
        time.run(span);
        return heard;
    }

    void publish(const std::string& key, const std::string& document) {
        player.server().setConfig({{key + "XmlUrl", player.server().host(key, document)}});
    }

    // Must stay above the player, which is constructed from it.
    test::VirtualTime time;
    test::TestSave player{time};
};

TEST_F(ConfigDownload, TheHighestVersionWinsAndADownloadWinsATie) {
    // Each step is version, coins, expected coins. 200 loses to the embedded 234, which has 40
    // coins; a downloaded 234 wins the tie; 240 beats both; 236 then loses to the 240 stored by
    // the step before, so the coins stay 3.
    const std::tuple<int, int, int> steps[] = {{200, 1, 40}, {234, 2, 2}, {240, 3, 3}, {236, 4, 3}};
    for (const auto& [version, coins, expected] : steps) {
        publish("config", withStartCoins(coins, version));
        // No address for the levels is published, so that step answers false, and does so before
        // the config's download has ended.
        EXPECT_THAT(load(), ElementsAre("levels false", "config true"));
        EXPECT_EQ(player->config->coinsOnStart, expected) << version;
    }
}

TEST_F(ConfigDownload, AServersNewerDocumentOutlivesARestartWithoutNetwork) {
    publish("config", embeddedWith("liveRefillTime value=\"1800\"", "liveRefillTime value=\"60\"", 235));
    load();
    ASSERT_EQ(player->config->liveRefillTime, 60);

    player.network.setOnline(false);
    player.server().setConfig({});
    // The loader is not started after this restart, so the values below can come only from the
    // store.
    player.restart();
    EXPECT_EQ(player->config->version, 235U);
    EXPECT_EQ(player->config->liveRefillTime, 60);
    ASSERT_TRUE(player->lives.take());
    // The document gives the refill time in seconds, the state in milliseconds: 60 becomes 60,000.
    EXPECT_EQ(player->lives.state().time, 60'000);
}

TEST_F(ConfigDownload, ABrokenDocumentNeverReachesTheStore) {
    publish("config", withStartCoins(7, 240));
    load();
    // By version alone 999 would beat the stored 240. The negative moves get it refused, and the
    // restart shows that the store still holds 240.
    publish("config", embeddedWith("continuePaid moves=\"5\"", "continuePaid moves=\"-5\"", 999));
    load();
    player.restart();
    EXPECT_EQ(player->config->version, 240U);

    publish("config", "<data");
    publish("levels", "<data/>");
    EXPECT_THAT(load(), ElementsAre()) << "what is not XML ends the chain";
    EXPECT_EQ(player.analytics.count("WARNING", {"Config", "update", "fail", "bad XML data"}), 1);
}

TEST_F(ConfigDownload, OnlyWebAddressesAreFetched) {
    player.server().setConfig({{"configXmlUrl", "file:///etc/passwd"}});
    EXPECT_THAT(load(), ElementsAre("levels false", "config false"));
    EXPECT_EQ(player.analytics.count("ATTENTION", {"Config", "update", "SEC-error"}), 1);
    // The last request is still the one for the addresses, so the file address was never asked
    // for.
    EXPECT_THAT(player.server().requests.back().url, testing::EndsWith("/1/config"));
}

TEST_F(ConfigDownload, ADocumentLongerThanItsCapFailsAsADownload) {
    // Blanks inside an XML comment leave both documents well formed, so length alone makes them
    // fail. The comment's own marks take the text past the limit.
    const std::string padding = "<!--" + std::string(Config::LEVELS_FILE_LIMIT, ' ') + "-->";
    player.server().setConfig(
        {{"configXmlUrl", player.server().host("config", withStartCoins(7, 240) + padding)},
         {"levelsXmlUrl", player.server().host("levels", R"(<data version="2"/>)" + padding)}});
    EXPECT_THAT(load(), ElementsAre("config false", "levels false"));
    EXPECT_EQ(player.analytics.count("ATTENTION", {"Config", "update", "IO-error"}), 1);
    EXPECT_EQ(player.analytics.count("ATTENTION", {"Config", "updateLevels", "IO-error"}), 1);
    EXPECT_EQ(player->config->version, 234U);
}

TEST(ConfigTimeouts, EachStepGivesUpAfterThirtySecondsAndIgnoresALateAnswer) {
    for (const bool serverAnswers : {false, true}) {
        test::VirtualTime time;
        test::TestSave player{time};
        test::FakeHttp http(time.scheduler);
        // The loader gets its own HTTP and database, so that this test decides when a request is
        // answered.
        Database database(http, time.scheduler, {"https://db.invalid", "test"});
        player.ports.database.connect(database);
        Config loader(test::dataFile("config.xml"), player->config, player->levelOverrides,
                      {time.scheduler, http, player.network, player.ports, player.log});
        const Lifetime listening;
        std::vector<bool> completions;
        int remoteConfigs = 0;
        loader.initComplete.connect(listening, [&](bool ok) { completions.push_back(ok); });
        loader.remoteConfig.connect(listening, [&](const auto&) { ++remoteConfigs; });

        loader.init();
        // With no answer, the request for the addresses times out. With one, that step succeeds
        // and the download of the file it names is what hangs.
        if (serverAnswers) {
            http.answerLast(
                test::FakeHttp::reply(R"({"params":{"configXmlUrl":"https://files.invalid/c"}})"));
        }
        time.run(31'000);
        // Comes a second after the limit. Version 240 would win if it were still accepted, yet the
        // loader has completed once, with false, and 234 stays.
        http.answerLast(test::FakeHttp::reply(withStartCoins(7, 240)));
        time.run(60'000);

        EXPECT_THAT(completions, ElementsAre(false));
        EXPECT_EQ(remoteConfigs, 1);
        EXPECT_EQ(player->config->version, 234U);
    }
}

TEST_F(ConfigDownload, LevelOverridesKeepNumbersAndListsOfTheNewestDocument) {
    publish("levels", R"(<data version="5">
        <levels><level id="4" moveLimit="1"/><level id="0" moveLimit="1"/></levels>
        <levels type="Bonus"><level id="4" score="[1,2]" colors="2.5" a="true" b="word" c=""/></levels>
        <levels type="bonus"><level id="4" moveLimit="9"/></levels></data>)");
    EXPECT_THAT(load(), ElementsAre("config false", "overrides", "levels true"));

    publish("levels", R"(<data version="5"/>)");
    // The same version again still signals, but its empty list replaces nothing, unlike the
    // config, where a download wins a tie.
    EXPECT_THAT(load(), testing::Contains("overrides"));
    // Level 0 is dropped. "Bonus" with a capital counts as the ordinary list, so its level 4
    // replaces the first one whole and moveLimit is gone; "bonus" files its level under the
    // negated id, -4. Attributes that are neither numbers nor lists are left out.
    const LevelOverrides expected{{LevelId{4}, R"({"colors":2.5,"id":4,"score":[1,2]})"},
                                  {LevelId{-4}, R"({"id":4,"moveLimit":9})"}};
    EXPECT_EQ(player->levelOverrides.getLevelsDataObject(), expected);
    EXPECT_EQ(player->levelOverrides.getLevelsDataVersion(), 5U);

    publish("levels", R"(<data version="6"/>)");
    load();
    EXPECT_TRUE(player->levelOverrides.getLevelsDataObject().empty());
}

TEST_F(ConfigDownload, TheCavesPrizesAreRebuiltOnlyWhenTheAwardsChange) {
    Json record = player.stored();
    record["bonusPrizes"][0].update({{"prize", 8}, {"count", 5}});
    player.storage.flush("Lumora1.6", record.dump());
    load();
    // The awards are unchanged, so the edited prize, product 8, survives the load, while the
    // quantity reads 1 and not the 5 written above.
    EXPECT_EQ(player->cave.getBonusPrizes(LevelId{-1}), (ProductAmount{ProductId{8}, 1}));

    publish("config", embeddedWith("[3,2,1,1,2,1]", "[9,8,7]", 240));
    load();
    // New awards, in a version high enough to win, discard the edited prize: product 4 takes the
    // place of 8, with 7 from the new list.
    EXPECT_EQ(player->cave.getBonusPrizes(LevelId{-1}), (ProductAmount{ProductId{4}, 7}));
}

TEST_F(ConfigDownload, ServiceKeysComeFromTheSettingsAndStayOutOfTheStore) {
    const std::string& key = player.settings.text("push.api_key");
    EXPECT_EQ(player->config->batchId, key);
    // The game's config holds the key, but the record it is stored in must not contain it.
    EXPECT_THAT(*player.storage.read("LumoraCONFIG_1.0"), testing::Not(testing::HasSubstr(key)));
}

} // namespace
} // namespace lumora
