#include "mobile/mobile_fixture.hpp"
#include "mobile/state/mobile_codec.hpp"
#include "platform/json_fields.hpp"
#include "platform/text/url.hpp"

#include <limits>

namespace lumora {
namespace {

class MobileLayerTest : public test::MobileTest {
protected:
    // Needs a started game with no other alert in front, since the tap answers whatever dialog is
    // on screen. The handler returns true, which reports the goods as stored; without that the
    // player would not count as paying.
    void becomePaying() {
        layer().purchases.initIAPStore(life, [](const Purchase&) { return true; });
        mobile->settle();
        layer().purchases.purchaseProduct("coins_big");
        mobile->settle();
        mobile->tap("yes");
    }

    /// The product on sale that many days after the installation.
    std::string saleOnDay(double day) {
        // Skips by the difference from the present time, so days count from the installation and
        // not from the last call. Asking for day 3.25 after day 11.5 skips by -8.25 days. No sale
        // comes back as an empty name.
        time.wallClock.skip(installed + static_cast<Millis>(day * MS_PER_DAY) - time.wallClock.now());
        return layer().currentSale().value_or(SaleOffer()).product;
    }

    // Read before the first start(), so it is also the time of the first launch unless a test
    // moves the clock earlier than that.
    const Instant installed = time.wallClock.now();
};

TEST(ScreenMetrics, TheBannerGrowsWithTheScreen) {
    // At 240 dpi one unit is 1.5 pixels, so 800 pixels are 533 units high. The banner is 50 units,
    // which makes 75 pixels, and its top lies at 800 - 75 = 725. Heights of 800 and 400 units give
    // 90 and 32.
    const auto phone = ScreenMetrics::configSizes({480, 800}, 240);
    EXPECT_EQ(phone.bannerAdBottomRect, (PixelRect{0, 725, 480, 75}));
    EXPECT_TRUE(phone.tablet);
    EXPECT_FALSE(ScreenMetrics::configSizes({600, 800}, 160).tablet);
    EXPECT_EQ(ScreenMetrics::configSizes({600, 800}, 160).bannerAdHeight, 90);
    EXPECT_EQ(ScreenMetrics::configSizes({300, 400}, 160).bannerAdHeight, 32);
    // A density of zero must not break the division: the banner gets no height and lies on the
    // bottom edge.
    EXPECT_EQ(ScreenMetrics::configSizes({600, 800}, 0).bannerAdBottomRect, (PixelRect{0, 800, 600, 0}));
}

TEST(RandomUtil, StaysWithinItsBounds) {
    CosmeticRandom source(7);
    RandomUtil random(source);
    std::set<int> drawn;
    for (int draw = 0; draw < 100; ++draw) {
        // The bounds may come in either order and both can be drawn, so 2 and -1 give -1, 0 or 1.
        // The fixed seed makes the hundred draws the same on each run.
        drawn.insert(random.generateRandom(2, -1));
        // Entries of weight zero are not chosen, which leaves index 2.
        EXPECT_EQ(random.chooseWeighedItem(std::array{0, 0, 5}), 2);
        EXPECT_TRUE(random.chance(1));
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.generateRandom(3, 3), 3);
    EXPECT_TRUE(std::ranges::is_permutation(random.generateRandomArray(4), std::array{0, 1, 2, 3}));
}

TEST_F(MobileLayerTest, StartsOnlyTheServicesThatHaveKeys) {
    options.settings.set("ads.device_id", "abc");
    build();
    // The failure has to be set between build() and init(); start() would do both at once and
    // leave no moment for it.
    device().networkC.startError = "no licence";
    layer().init();
    // The failed network is reported and the services after it start all the same. The list is
    // compared in order.
    EXPECT_EQ(
        device().tracking.calls(),
        (std::deque<std::string>{"error networkCFailed: no licence", "attribution start",
                                 "attribution session", "analytics start", "push start", "push register"}));
    mobile->settle();
    EXPECT_EQ(layer().getDeviceID(), "abc");

    config = {};
    options.settings.set("ads.device_id", "limited");
    start();
    EXPECT_TRUE(device().tracking.calls().empty());
    EXPECT_EQ(layer().getDeviceID(), "");
}

TEST_F(MobileLayerTest, EachInstallationKeepsAnAdvertisingIdOfItsOwn) {
    start();
    const auto id = layer().getDeviceID();
    start();
    EXPECT_EQ(layer().getDeviceID(), id);
    // The id lives in the storage, so emptying that amounts to a new installation.
    storage = {};
    start();
    EXPECT_NE(layer().getDeviceID(), id);
}

TEST_F(MobileLayerTest, ANewSessionBeginsAfterTenMinutesAway) {
    start();
    for (const int minutes : {9, 10}) {
        layer().deactivate();
        time.wallClock.skip(minutes * MS_PER_MINUTE);
        layer().activate();
        // Nine minutes away add nothing and ten add one, so the limit itself counts as a new
        // session. The count runs on within one game, and the two absences are not added together.
        EXPECT_EQ(tracked("attribution existing user"), minutes - 9);
    }
}

TEST_F(MobileLayerTest, AFailedFlushIsRetriedAndAnUnreadableStoreIsKept) {
    // The text that could not be parsed is moved to a key of its own, so that later flushes do not
    // overwrite it.
    storage.flush("kvdata_lumora", "{cut off");
    start();
    EXPECT_EQ(storage.read("kvdata_lumora.unreadable-1"), "{cut off");

    // The settings arrive while writing fails. deactivate() must then write them again, or the
    // next start, which receives no settings, would have no sale to show on day 0.5.
    storage.setFailing(true);
    layer().setRemoteConfig(R"({"iappush": [{"product": "p", "start": 0, "duration": 1}]})");
    storage.setFailing(false);
    layer().deactivate();
    start();
    EXPECT_EQ(saleOnDay(0.5), "p");
}

TEST_F(MobileLayerTest, SalesByInstallAgeRepeatAndHideADatedOne) {
    start(R"({"iappush": [{"product": "weekly", "start": 3, "duration": 1, "repeat": 7, "text_ru": "Скидка"},
                          {"product": "once", "start": 3, "duration": 2}],
              "iapsale": {"product": "dated", "start": "2026-06-03T12:00:00Z", "end": "2026-06-09T12:00:00Z"}})");
    // The folder has no creation time, so the stored time of the first launch must hold.
    start(std::nullopt);

    // The weekly sale covers days 3 to 4 and, seven days later, 10 to 11; the other one covers 3
    // to 5. On day 3 both are on and the first in the list wins. On day 4 the weekly one has just
    // ended, so an end is exclusive. The dated sale shows when neither of them is on.
    const std::pair<double, const char*> days[] = {{2, ""},          {2.5, "dated"}, {3, "weekly"},
                                                   {4, "once"},      {5, "dated"},   {8, ""},
                                                   {10.5, "weekly"}, {11.5, ""}};
    for (const auto& [day, product] : days) {
        EXPECT_EQ(saleOnDay(day), product) << "day " << day;
    }
    saleOnDay(3.25);
    const auto sale = layer().sales.getIAPSaleData().value();
    // Counted in minutes: day 3.25 is a quarter of a day into a sale of 1440 minutes, so 360 have
    // passed and 1080 remain.
    EXPECT_EQ(sale.timepassed, 360);
    EXPECT_EQ(sale.timeremaining, 1080);
    EXPECT_EQ(sale.offer.text.in("ru"), "Скидка");
    EXPECT_FALSE(sale.price);

    // A folder one day older than the first launch moves the installation back, so day 2.5 now
    // counts as 3.5 and falls into the weekly sale.
    options.folderCreated = installed - MS_PER_DAY;
    start(std::nullopt);
    EXPECT_EQ(saleOnDay(2.5), "weekly");
    becomePaying();
    // Sales by install age are withheld from a paying player, which uncovers the dated one. That
    // one has no "allusers" entry and so stays visible.
    EXPECT_EQ(saleOnDay(2.5), "dated");
    // Readable settings without the sale keys end both sales, unlike unreadable ones, which change
    // nothing.
    start("{}");
    EXPECT_EQ(saleOnDay(2.5), "");
}

TEST_F(MobileLayerTest, ADatedSaleCanBeForThoseWhoHaveNotPaid) {
    start(R"({"iapsale": {"product": "p", "start": "2026-01-01", "end": "2027-01-01", "allusers": false}})");
    EXPECT_EQ(saleOnDay(1), "p");
    // The date still fits; "allusers" being false is what ends the offer once the player has paid.
    becomePaying();
    EXPECT_EQ(saleOnDay(1), "");
}

TEST_F(MobileLayerTest, ANonsensicalConfigurationDoesNoHarm) {
    for (const auto* text : {"[1]", "{", R"({"fsAds": {"activate": {"networks": 3}}, "promoGames": [7, null],
            "promoIDs": {}, "iappush": [4, [], {}], "iapsale": {"start": "soon"}, "version": "x"})"}) {
        start(text);
        EXPECT_FALSE(layer().currentSale());
        EXPECT_TRUE(layer().promotion.getPromoImage().empty());
        EXPECT_EQ(mobile->alert(), "");
    }
}

/// The operators' settings with every key that holds a number or a switch, all of them good.
const Json EVERY_NUMBER = Json::parse(R"({
    "gamedata": {}, "fullscreenAds": 1, "bannerAds": 0, "version": 132, "levelsVersion": 3,
    "forceupdate": false, "iappushtest": true, "promoGames": ["sky"], "promoIDs": ["com.sky"],
    "fsAds": {"interlevel": {"networks": [["am", "zz"]], "interval": 10, "strategy": 1, "notonfirst": true,
                             "rewarded": 5}, "later": "whatever"},
    "iapsale": {"product": "p", "start": "soon", "end": "2027-01-01", "discount": 50, "allusers": false,
                "text_ru": "Скидка"},
    "iappush": [{"product": "q", "start": 0.5, "duration": 2.5, "repeat": 7, "discount": 30}]})");

TEST(RemoteConfig, AValueOfTheWrongTypeOrOutOfRangeMakesTheWholeOfItUnreadable) {
    // NaN is no JSON, 1e400 is beyond a double and 1e10 beyond a 32-bit integer. Numbers in quotes
    // are refused too, not converted.
    const std::vector<std::string> notWhole = {R"("43")", "null", "2.5",  "NaN", "1e400",
                                               "-1",      "1e10", "true", "[1]", R"({"n":1})"};
    // Days may have fractions, so 2.5 is missing here, but they have an upper limit that 1e7
    // exceeds.
    const std::vector<std::string> notDays = {R"("3")", "null", "-0.5", "NaN", "1e400", "1e7", "true", "{}"};
    const std::vector<std::string> notSwitch = {"1", "0", R"("true")", "null", "[true]", "{}"};
    const std::vector<std::string> notText = {"7", "null", "true", "[]"};
    const auto with = [](std::vector<std::string> values, std::initializer_list<std::string> more) {
        values.insert(values.end(), more);
        return values;
    };
    // The keys are JSON pointers into EVERY_NUMBER. The two ad switches also refuse 2, and a
    // repeat of 0 is refused because a sale cannot recur after no time.
    const std::pair<std::string, std::vector<std::string>> keys[] = {
        {"/fullscreenAds", with(notWhole, {"2"})},
        {"/bannerAds", with(notWhole, {"2"})},
        {"/version", notWhole},
        {"/levelsVersion", notWhole},
        {"/forceupdate", notSwitch},
        {"/iappushtest", notSwitch},
        {"/gamedata", {"1", "null", "[]"}},
        {"/promoGames/0", notText},
        {"/promoIDs/0", notText},
        {"/fsAds", {"1", "null", "[]"}},
        {"/fsAds/interlevel", {"1", "null"}},
        {"/fsAds/interlevel/networks", {"1", "null", R"(["am"])"}},
        {"/fsAds/interlevel/networks/0/0", notText},
        {"/fsAds/interlevel/interval", notWhole},
        {"/fsAds/interlevel/strategy", notWhole},
        {"/fsAds/interlevel/rewarded", notWhole},
        {"/fsAds/interlevel/notonfirst", notSwitch},
        {"/iapsale", {"1", "[]"}},
        {"/iapsale/product", notText},
        {"/iapsale/start", notText},
        {"/iapsale/allusers", notSwitch},
        {"/iapsale/text_ru", notText},
        {"/iappush", {"1", "{}"}},
        {"/iappush/0", {"1", "null"}},
        {"/iappush/0/start", notDays},
        {"/iappush/0/duration", notDays},
        {"/iappush/0/repeat", with(notDays, {"0"})},
    };
    // Without this check the cases below could pass merely because the base text is unreadable. It
    // also shows that "soon" is accepted as a start here: the type is right, even if it is no
    // date.
    ASSERT_TRUE(parseRemoteConfig(EVERY_NUMBER.dump()));
    for (const auto& [key, values] : keys) {
        for (const std::string& value : values) {
            Json config = EVERY_NUMBER;
            // The value is put in as text, since a Json object cannot hold NaN or 1e400 as
            // written. The marker "@", three characters with its quotes, must occur nowhere else
            // in the settings.
            config[Json::json_pointer(key)] = "@";
            std::string text = config.dump();
            text.replace(text.find(R"("@")"), 3, value);
            EXPECT_FALSE(parseRemoteConfig(text)) << key << ": " << value;
        }
    }
}

TEST(RemoteConfig, ADiscountIsReadAsTheSaleDialogReadsIt) {
    // A discount does not spoil the settings, whatever its type. Numbers and numeric strings are
    // read, fractions are cut off (30.9 gives 30), negative values become 0 and huge ones the
    // largest int. There is no cap at 100.
    const std::pair<std::string, int> discounts[] = {{"30", 30},
                                                     {R"("30")", 30},
                                                     {"30.9", 30},
                                                     {"150", 150},
                                                     {"1e300", std::numeric_limits<int>::max()},
                                                     {"-20", 0},
                                                     {R"("-20")", 0},
                                                     {R"("lots")", 0},
                                                     {"null", 0},
                                                     {"true", 0},
                                                     {"[30]", 0},
                                                     {R"({"n":30})", 0}};
    for (const auto& [value, expected] : discounts) {
        SCOPED_TRACE(value);
        const auto remote =
            parseRemoteConfig(R"({"iapsale": {"product": "p", "discount": )" + value +
                              R"(}, "iappush": [{"product": "q", "discount": )" + value + "}]}");
        ASSERT_TRUE(remote);
        EXPECT_EQ(remote->iapsale->offer.discount, expected);
        EXPECT_EQ(remote->iappush->at(0).offer.discount, expected);
    }
}

TEST_F(MobileLayerTest, UnreadableSettingsKeepWhatTheLastOnesGave) {
    start(R"({"iappush": [{"product": "weekly", "start": 0, "duration": 1}], "fullscreenAds": 0})");
    // The negative duration rejects the whole text, so its good version number announces no update
    // either and the stored weekly sale stays.
    start(R"({"iappush": [{"product": "other", "start": 0, "duration": -1}], "version": 132})");
    EXPECT_EQ(mobile->alert(), "");
    EXPECT_EQ(saleOnDay(0.5), "weekly");
    // Null is no bad value there: it ends the sale, as a missing one would.
    start(R"({"iappush": null, "iapsale": null})");
    EXPECT_EQ(saleOnDay(0.5), "");
}

TEST_F(MobileLayerTest, AStoredSaleOrStrategyThatCannotBeReadIsSetAside) {
    for (const std::string entry :
         {R"("start": 0, "duration": 1e300)", R"("start": "0", "duration": 1)", R"("start": 0, "duration": 1,
           "repeat": 0)",
          R"("start": -1, "duration": 3)", R"("start": 0, "duration": 1, "text": 7)"}) {
        SCOPED_TRACE(entry);
        storage = {};
        // Writes a store as an earlier run would have left it. Each entry would be on sale on day
        // 0.5 if its bad field were let through, for instance start -1 with duration 3, so an
        // empty result proves the refusal.
        storage.flush("kvdata_lumora", R"({"firstlaunch": false, "firstlaunchtime": )" +
                                           std::to_string(installed) +
                                           R"(, "iappushdata": [{"product": "p", )" + entry +
                                           R"(}], "fsadstrategy": {"interlevel": {"interval": -5}}})");
        start(std::nullopt);
        EXPECT_EQ(saleOnDay(0.5), "");
        // Were the store thrown away as a whole, the game would take this run for a first launch.
        EXPECT_EQ(storage.read("kvdata_lumora").value_or("").find("firstlaunch\":true"), std::string::npos)
            << "the rest of the store is kept";
    }
}

TEST_F(MobileLayerTest, OnlyAWholeNewerVersionAnnouncesAnUpdate) {
    // The running game is version 131. Each of these either is no whole number in range or has the
    // wrong type, so none may count as newer.
    for (const std::string version :
         {"1e300", "132.5", R"("132.5")", R"("132")", "-132", "true", R"({"v":132})", "null"}) {
        SCOPED_TRACE(version);
        start(R"({"forceupdate": true, "version": )" + version + "}");
        EXPECT_EQ(mobile->alert(), "");
    }
    // A fraction of zero still makes a whole number.
    start(R"({"version": 132.0})");
    EXPECT_NE(mobile->alert(), "");
}

TEST_F(MobileLayerTest, AForcedUpdateLeadsToTheStoreAndLetsPlayGoOn) {
    options.settings.set("store.url", "https://store.test/");
    config.notifications = {{1, "", "Come back"}};
    start(R"({"version": 132, "forceupdate": true})");
    // A forced update offers no button to decline it.
    EXPECT_FALSE(mobile->find("no"));
    mobile->tap("yes");
    EXPECT_EQ(mobile->desktop.opened, std::vector<std::string>{"https://store.test/lumora"});
    EXPECT_EQ(mobile->alert(), "");
    // The reminder set in the config above must not be waiting after the player was told to
    // update.
    EXPECT_TRUE(device().notifier.pending().empty());
}

TEST_F(MobileLayerTest, EachRunPushesTheRemindersForwardAndDueOnesShow) {
    using Shown = std::vector<std::pair<std::string, std::string>>;
    config.notifications = {{1, "", "Day"}, {3, "", "Days"}};
    start(std::nullopt);
    layer().notifications.scheduleCustomNotification(installed + MS_PER_HOUR, "Missed", "");
    // By now "Day" and "Missed" are overdue. The next start drops both without showing them and
    // plans the two reminders afresh, for days 3 and 5.
    time.wallClock.skip(2 * MS_PER_DAY);

    start(std::nullopt);
    EXPECT_EQ(device().notifier.pending().size(), 2U);
    for (const auto* text : {"first", "second"}) {
        // The second notice has the same title and replaces the first.
        layer().notifications.scheduleCustomNotification(time.wallClock.now() + MS_PER_HOUR, "Lives", text);
    }
    // This leads to day 4, past "Day" and "Lives" but not yet at "Days". The wall clock only
    // jumps; the run after it gives the notifier time to look.
    time.wallClock.skip(2 * MS_PER_DAY);
    time.run(3 * MS_PER_SECOND);
    EXPECT_EQ(mobile->desktop.notifications, (Shown{{"Lumora", "Day"}, {"Lives", "second"}}));
}

TEST_F(MobileLayerTest, NothingIsScheduledWithNotificationsOff) {
    config.autoregister = false;
    config.notifications = {{1, "", "Day"}};
    start(std::nullopt);
    layer().notifications.scheduleCustomNotification(installed + MS_PER_HOUR, "Lives", "");
    EXPECT_TRUE(device().notifier.pending().empty());
    EXPECT_EQ(tracked("push register"), 0);
}

TEST_F(MobileLayerTest, TheSupportMailCarriesTheProblemAndAReport) {
    start();
    // The ampersand tests the escaping: left as it is, it would end the body and add a cc field to
    // the mail.
    layer().support.sendSupportEmail({{"userId", "a&cc=x"}});
    mobile->tap("entry3");
    mobile->tap("yes");

    const std::string start = "mailto:support@lumora.example?";
    const auto url = mobile->desktop.opened.at(0);
    ASSERT_TRUE(url.starts_with(start));
    EXPECT_EQ(
        decodeForm(url.substr(start.size())),
        (FormFields{
            {"subject", "Support request lumora - Technical problem"},
            {"body", "Please describe the problem below. If possible, include a screenshot of the "
                     "problem.\r\n\r\n\r\n\r\n\r\n\r\n" +
                         std::string(34, '-') +
                         "\r\nThe information below will help us review your issue. Please do not delete "
                         "it.\r\n\r\nGame: lumora\r\nGame version: 131\r\nDevice: Android-like desktop\r\n"
                         "OS: Android stand-in\r\nLanguage: en\r\nIAP: false\r\nProduct: null\r\n"
                         "userId: a&cc=x"}}));
}

TEST_F(MobileLayerTest, NoMailIsDraftedWithoutAProblemOrAnAccount) {
    start();
    layer().support.sendSupportEmail();
    mobile->tap("no");
    layer().support.sendSupportEmail();
    // Confirms without having picked an entry, which brings an alert instead of a mail.
    mobile->tap("yes");
    EXPECT_EQ(mobile->alert(), ": No problem selected, no support email will be sent.");
    mobile->tap("yes");
    device().launchers.hasMailAccount = false;
    layer().support.sendSupportEmail();
    EXPECT_TRUE(stage.topLayer().children().empty());
    EXPECT_TRUE(mobile->desktop.opened.empty());
}

TEST_F(MobileLayerTest, AlertsWaitForTheFontAndTakeTurns) {
    Font font;
    // Captured by reference, so that the font assigned later reaches the running game.
    options.device.font = [&font] { return font; };
    options.settings.set("links.privacy_url", "https://site.test/privacy");
    options.settings.set("store.url", "https://store.test/");
    start();
    mobile->desktop.canOpen = false;
    layer().links.openStoreForRating();
    layer().links.openPrivacyPolicy();
    // Both alerts are still waiting for a font, so there is no dialog that the back key could
    // close.
    EXPECT_FALSE(device().back());

    font = std::make_shared<BitmapFont>(1, 1);
    mobile->settle();
    EXPECT_TRUE(mobile->alert().starts_with("Please rate!"));
    // Opening the store fails because canOpen is false. The alert about it queues behind the
    // privacy one, which was already waiting, and so comes last.
    mobile->tap("yes");
    EXPECT_TRUE(mobile->alert().ends_with("https://site.test/privacy"));
    mobile->tap("yes");
    EXPECT_TRUE(mobile->alert().ends_with("https://store.test/" + config.googleid));
}

// No addresses are set in the options, so the privacy text and the lack of a store page are told
// in alerts.
TEST_F(MobileLayerTest, AnEditionWithoutWebPagesAnswersInTheGame) {
    start();
    layer().links.openPrivacyPolicy();
    mobile->settle();
    EXPECT_TRUE(mobile->alert().starts_with("Privacy: Lumora keeps your progress"));
    mobile->tap("yes");

    layer().links.openStoreForRating();
    mobile->settle();
    EXPECT_EQ(mobile->alert(), ": This edition of the game has no store page.");
}

} // namespace
} // namespace lumora
