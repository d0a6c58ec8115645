/*
 * Drives the mobile layer's fullscreen adverts, banners and promotion of other games against fake
 * networks, a fake clock and a fake web server. Each start stands for a launch: with a
 * configuration, with nullopt for none, or with no argument to leave it outstanding until
 * setRemoteConfig. A request reports its outcome through a callback into answers, which the tests
 * read together with what is on the stage, the tracked events and the addresses asked for.
 */
#include "mobile/mobile_fixture.hpp"
#include "platform/files.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/json_fields.hpp"
#include "platform/text/url.hpp"
#include "support/hostile_server.hpp"
#include "support/real_network.hpp"

#include <mutex>

namespace lumora {
namespace {

using enum AdLocation;
using Answers = std::vector<bool>;
using test::FakeHttp;

// The two lists go together by position: the first id belongs to the first game.
constexpr const char* PROMOTING = R"({"promoGames": ["sky"], "promoIDs": ["com.sky"]})";

class AdvertsTest : public test::MobileTest {
protected:
    AdvertsTest() {
        options.settings.set("promo.picture_url", "https://{game}.test");
        options.settings.set("promo.site_url", "https://site.test");
        options.settings.set("store.url", "https://store.test/");
    }

    /// With a server that has the pictures of the game "sky", and an error page for anything else.
    void startPromoting(const std::string& remoteConfig = PROMOTING) {
        // The fake server belongs to the launch, so it can only be set after start, and it must be
        // in place before the configuration sets off the downloads.
        start();
        mobile->http.server = [](const HttpRequest& request) {
            return FakeHttp::reply(request.url.find("/sky") != std::string::npos ? encodePng(Bitmap(4, 4))
                                                                                 : "<html>");
        };
        layer().setRemoteConfig(remoteConfig);
        // The pictures come one after another.
        time.run(MS_PER_SECOND);
    }

    void request(AdLocation location) {
        layer().fullscreenAds.showFullscreenAd(location, life,
                                               [this](bool shown) { answers.push_back(shown); });
        mobile->settle();
    }

    /// Whether an advert showed; it is closed again.
    bool shows(AdLocation location) {
        // Clearing first makes the comparison below demand exactly one answer per request, and one
        // that agrees with whether there was an advert for the back button to close.
        answers.clear();
        request(location);
        const bool shown = device().back();
        EXPECT_EQ(answers, Answers{shown});
        return shown;
    }

    std::vector<std::string> urls() {
        std::vector<std::string> urls;
        std::ranges::transform(mobile->http.requests, std::back_inserter(urls), &HttpRequest::url);
        return urls;
    }

    Answers answers;
};

TEST_F(AdvertsTest, TheBuiltInStrategySparesTheFirstLaunchAndKeepsItsIntervals) {
    options.settings.set("ads.test", "true");
    start(std::nullopt);
    EXPECT_FALSE(shows(Activate));
    // An advert is refused 100 seconds after the first launch and granted at 181.
    time.wallClock.skip(100 * MS_PER_SECOND);
    EXPECT_FALSE(shows(Interlevel));
    time.wallClock.skip(81 * MS_PER_SECOND);
    EXPECT_TRUE(shows(GameOver));

    start(std::nullopt);
    // Pins the interval to within two seconds: refused at 898, granted at 900.
    time.wallClock.skip(898 * MS_PER_SECOND);
    EXPECT_FALSE(shows(Activate));
    time.wallClock.skip(2 * MS_PER_SECOND);
    EXPECT_TRUE(shows(Activate));
}

TEST_F(AdvertsTest, ARemoteStrategyIsKeptForLaterRuns) {
    options.settings.set("ads.test", "true");
    start(R"({"fsAds": {"interlevel": {"networks": [["zz", "pr"]], "interval": 0},
                        "gameover": {"networks": [["am"]], "interval": 0, "strategy": 0}}})");
    start(std::nullopt);
    EXPECT_FALSE(shows(Activate));
    EXPECT_FALSE(shows(GameOver));
    // Uses request and not shows, which would close the advert before the next line can see which
    // network opened it.
    request(Interlevel);
    EXPECT_TRUE(device().networkC.onScreen());

    start(R"({"fullscreenAds": 0})");
    EXPECT_FALSE(shows(Interlevel));
}

TEST_F(AdvertsTest, TheChainMovesOnToANetworkThatHasAnAdvert) {
    start(std::nullopt);
    device().networkA.loading.set(Mode::Succeed);
    request(Interlevel);
    EXPECT_TRUE(device().networkA.onScreen());
    mobile->tap("close");
    // Closing an advert makes the network load the next one.
    EXPECT_TRUE(device().networkA.ready(AdSlot::Default));
    // The extra minute gives a leftover timer the chance to add a second answer or a time-out
    // event.
    time.run(MS_PER_MINUTE);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_EQ(tracked("event fsAdTimeout"), 0);
}

TEST_F(AdvertsTest, NothingOpensAfterTheTimeOut) {
    // Either late report could open something: a failure would pass the turn to networkA, which
    // has an advert, and a success would open networkB's own. Both come after 11 seconds, when the
    // request must already have been answered with false.
    for (const auto lateReport : {Mode::Fail, Mode::Succeed}) {
        answers.clear();
        start(std::nullopt);
        device().networkB.loading.set(lateReport, 11 * MS_PER_SECOND);
        device().networkA.loading.set(Mode::Succeed);
        request(Interlevel);
        EXPECT_TRUE(answers.empty());
        time.run(MS_PER_MINUTE);
        EXPECT_EQ(answers, Answers{false});
        EXPECT_EQ(tracked("event fsAdTimeout"), 1);
        EXPECT_FALSE(mobile->find("TestAdvert"));
    }
}

TEST_F(AdvertsTest, RequestsWaitForTheConfigurationAndForTheUpdateAlert) {
    options.settings.set("ads.test", "true");
    start();
    request(Interlevel);
    layer().banner.showNativeBannerAd(layer().screen.bannerAdBottomRect);
    // Version 132 raises the update alert and 131 further down does not. The configuration alone
    // releases nothing while the alert is up; tapping no lets both the advert and the banner
    // through.
    layer().setRemoteConfig(R"({"version": 132})");
    mobile->settle();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(mobile->find("TestBanner"));

    mobile->tap("no");
    EXPECT_EQ(answers, Answers{true});
    ASSERT_TRUE(mobile->find("TestBanner"));
    EXPECT_EQ(mobile->find("TestBanner")->bounds().y, layer().screen.bannerAdBottomRect.y);

    start();
    layer().banner.showNativeBannerAd(layer().screen.bannerAdBottomRect);
    // Hidden while still waiting, the banner must not appear once the configuration arrives.
    layer().banner.hideNativeBannerAd();
    layer().setRemoteConfig(R"({"version": 131})");
    mobile->settle();
    EXPECT_TRUE(stage.topLayer().children().empty());
}

TEST_F(AdvertsTest, PayingEndsEveryAdvertEvenOneOnItsWay) {
    options.settings.set("ads.test", "true");
    start(std::nullopt);
    layer().banner.showNativeBannerAd(layer().screen.bannerAdTopRect);
    // The second of delay leaves the advert still loading when the player pays, so the waiting
    // request has to be answered with false and the finished load must open nothing.
    device().networkB.loading.set(Mode::Succeed, MS_PER_SECOND);
    request(GameOver);
    config.paid = true;
    layer().disableAds();
    time.run(MS_PER_MINUTE);
    EXPECT_EQ(answers, Answers{false});
    EXPECT_TRUE(stage.topLayer().children().empty());

    start(R"({"fullscreenAds": 1, "bannerAds": 1, "fsAds": {}})");
    layer().banner.showNativeBannerAd(layer().screen.bannerAdTopRect);
    EXPECT_FALSE(shows(Interlevel));
    EXPECT_FALSE(mobile->find("TestBanner"));
    // For a player who has paid, the strategy is not even stored, unlike in the test of later runs
    // above.
    EXPECT_EQ(storage.read("kvdata_lumora")->find("fsadstrategy"), std::string::npos);
}

TEST_F(AdvertsTest, NoAdvertInterruptsAPurchase) {
    options.settings.set("ads.test", "true");
    start(std::nullopt);
    layer().purchases.initIAPStore(life, [](const Purchase&) { return true; });
    mobile->settle();
    // The stalled billing keeps the purchase under way while the advert is asked for.
    device().billing.purchasing.set(Mode::Stall);
    layer().purchases.purchaseProduct("coins_big");
    EXPECT_FALSE(shows(Interlevel));
}

TEST_F(AdvertsTest, WithNoFillAGameOfOurOwnIsPromoted) {
    start(); // the first launch shows nothing on activation
    startPromoting();
    request(GameOver);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_EQ(tracked("event fsAdNonAvailable"), 1);

    // The activation's answer is still outstanding after settling, so the count stays at 1. Two
    // seconds later two adverts are up; close removes one without opening a page, and the other is
    // still there to be tapped.
    request(Activate);
    EXPECT_EQ(answers.size(), 1U);
    time.run(2 * MS_PER_SECOND);
    EXPECT_EQ(stage.topLayer().children().size(), 2U);
    mobile->tap("close");
    EXPECT_TRUE(mobile->desktop.opened.empty());

    mobile->tap("PromoInterstitial");
    EXPECT_EQ(mobile->desktop.opened, std::vector<std::string>{"https://store.test/com.sky"});
    EXPECT_EQ(urls().back(), "https://site.test/scripts/ios/xp.php?from=lumora&to=sky");
    EXPECT_FALSE(layer().promotion.closeInterstitial());
}

TEST_F(AdvertsTest, PicturesThatDecodeAreCachedForAWeek) {
    const std::string games = R"({"promoGames": ["sky", "sky", "../evil", "broken"]})";
    startPromoting(games);
    // The repeated sky is fetched once and the entry with a path in it not at all. All fullscreen
    // pictures are asked for before the small ones.
    EXPECT_EQ(urls(),
              (std::vector<std::string>{"https://lumora.test/sky_phone_portrait.jpg",
                                        "https://lumora.test/broken_phone_portrait.jpg",
                                        "https://lumora.test/sky.png", "https://lumora.test/broken.png"}));
    EXPECT_TRUE(readFile(folder.path() / "promo_sky_fs.png"));
    // The server's error page arrives as a normal answer but does not decode, so nothing is
    // written for it.
    EXPECT_FALSE(readFile(folder.path() / "promo_broken.png"));

    time.wallClock.skip(6 * MS_PER_DAY);
    startPromoting();
    EXPECT_TRUE(urls().empty());
    EXPECT_FALSE(layer().promotion.getPromoImage().empty());
    // Eight days after the download the week is over, and both of sky's pictures are fetched
    // again.
    time.wallClock.skip(2 * MS_PER_DAY);
    startPromoting();
    EXPECT_EQ(urls().size(), 2U);
}

TEST_F(AdvertsTest, TheMapPromotesOnlyAGameThatHasAPicture) {
    // Only sea gets a picture, from the assets folder, as the server answers for one and two with
    // an error page. Its width of 2 tells it from the server's 4 by 4 pictures.
    ASSERT_TRUE(savePng(Bitmap(2, 2), folder.path() / "assets/sea.png"));
    startPromoting(R"({"promoGames": ["one", "two", "sea"], "promoIDs": ["1", "2", "a&b"]})");
    for (int draw = 0; draw < 8; ++draw) {
        EXPECT_EQ(layer().promotion.getPromoImage().width(), 2);
    }
    layer().promotion.showPromoGame();
    EXPECT_EQ(mobile->desktop.opened, std::vector<std::string>{"https://store.test/a%26b"});
    EXPECT_EQ(tracked("event promoImageClicked game=sea"), 1);

    // Sea is second in the list but there is just one id, so its picture still shows while a tap
    // opens nothing.
    startPromoting(R"({"promoGames": ["one", "sea"], "promoIDs": ["1"]})");
    EXPECT_FALSE(layer().promotion.getPromoImage().empty());
    layer().promotion.showPromoGame();
    EXPECT_TRUE(mobile->desktop.opened.empty());
}

TEST_F(AdvertsTest, ALongListOfHugePicturesTakesNoMoreThanItsShare) {
    using enum PromoPictures::Kind;
    constexpr int GAMES = 40;
    // Far less than the huge pictures would take, decoded.
    constexpr long ALLOWANCE_KB = 128 * 1024;
    const std::string huge = encodePng(Bitmap(4096, 4096));
    const std::string large = encodePng(Bitmap(1600, 1200));
    const std::string small = encodePng(Bitmap(4, 4));
    // The server answers on its own threads, so the list needs a lock. Both are declared before
    // the server and thus outlive it.
    std::mutex asking;
    std::vector<std::string> asked;
    const test::HostileServer server([&](httplib::Server& routes) {
        // Matches both forms of address, such as /g7.png and /g7_phone_portrait.jpg, and captures
        // the game's number.
        routes.Get(R"(/g(\d+)[._].*)", [&](const httplib::Request& request, httplib::Response& response) {
            const int game = std::stoi(request.matches[1]);
            const std::scoped_lock noting(asking);
            asked.push_back(request.path);
            response.set_content(game == 0 ? large : game == 1 || game == 5 ? huge : small, "image/png");
        });
    });
    start();
    // Sends each request over a real connection to the local server: the path is kept and only the
    // origin is replaced.
    mobile->http.server = [&server](const HttpRequest& request) {
        HttpRequest onTheWire = request;
        onTheWire.url = server.origin() + parseWebUrl(request.url)->path;
        return std::optional(test::exchangeNow(onTheWire));
    };
    Json games = Json::array();
    for (int game = 0; game < GAMES; ++game) {
        games.push_back("g" + std::to_string(game));
    }
    // Made after the big bitmaps have been encoded and dropped, and just before the downloads
    // begin.
    const test::MemoryRise memory;
    layer().setRemoteConfig(jsonText({{"promoGames", games}}));
    time.run(10 * MS_PER_SECOND);

    const PromoPictures& pictures = layer().pictures;
    // Forty games are offered, but only the first MAX_GAMES are fetched, with two pictures each.
    EXPECT_EQ(asked.size(), 2 * CrossPromotion::MAX_GAMES);
    memory.expectBelow(ALLOWANCE_KB);
    EXPECT_LE(pictures.heldBytes(), PromoPictures::MAX_HELD_BYTES);
    // The huge pictures are dropped in both sizes, and g7 below shows that the games after them
    // still get theirs.
    for (const auto* game : {"g1", "g5"}) {
        EXPECT_TRUE(pictures.find(game, Small).empty());
        EXPECT_TRUE(pictures.find(game, Fullscreen).empty());
    }
    EXPECT_EQ(pictures.find("g7", Small).width(), 4);
    // At the size at which each is shown: in the map's square, or over the screen.
    EXPECT_EQ(pictures.find("g0", Small).width(), PromoPictures::SMALL_SIDE);
    EXPECT_EQ(pictures.find("g0", Small).height(), PromoPictures::SMALL_SIDE * 3 / 4);
    EXPECT_EQ(pictures.find("g0", Fullscreen).width(), layer().screen.width);
    // The height is the screen's, but no more than the 1200 rows the picture has.
    EXPECT_EQ(pictures.find("g0", Fullscreen).height(), std::min(layer().screen.height, 1200));
}

} // namespace
} // namespace lumora
