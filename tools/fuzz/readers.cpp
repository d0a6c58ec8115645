// Every reader of outside data, each followed by the code that trusts what it let through. LUMORA_READER
// names the one to run.

#include "bots/bot_play.hpp"
#include "display/viewport.hpp"
#include "levels/levels_manager.hpp"
#include "loopback_server.hpp"
#include "platform/audio/mixer_audio.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/curl/curl_http_client.hpp"
#include "platform/files.hpp"
#include "platform/image/bitmap_ops.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/text/strings.hpp"
#include "record_rig.hpp"
#include "services/database/database_query.hpp"
#include "services/database/database_reply.hpp"
#include "support/paths.hpp"
#include "support/test_mobile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

namespace lumora::fuzz {
namespace {

void configuration(std::string_view xml) {
    std::optional<ConfigDocument> document;
    try {
        document = parseConfig(std::string(xml));
    } catch (const MalformedXml&) {
        return;
    } catch (const RefusedConfig&) {
        return;
    }
    MemoryStorage storage;
    RecordRig(storage).live(*document);
}

void levelOverrides(std::string_view xml) {
    constexpr int MOVES = 3;
    static const LevelSet SHIPPED = LevelSet::load(test::sourceDir() / "data/levels");

    MemoryStorage storage;
    RecordRig rig(storage);
    SaveManager& save = rig.save;
    if (!save.levelOverrides.setLevelsData(std::string(xml))) {
        return;
    }
    LevelsManager levels(SHIPPED, save.scores, save.config, save.levelOverrides, rig.log);
    levels.updateLevelsData();
    for (const auto& [id, fields] : save.levelOverrides.getLevelsDataObject()) {
        rules::Play play(bots::firstTry(id, {levels.levelData(id), levels.layout(id)}, 1));
        play.start();
        for (int move = 0; move < MOVES && play.runUntilRest() && play.isPlayersTurn(); ++move) {
            play.swap(play.hint().value());
        }
    }
}

/// One reply to a line, in the order of the requests.
void databaseReplies(std::string_view replies) {
    const std::vector<std::string_view> lines = split(replies, '\n');
    MemoryStorage storage;
    RecordRig rig(storage);
    rig.http.server = [&lines, next = std::size_t{0}](const HttpRequest&) mutable {
        return test::FakeHttp::reply(std::string(lines[next++ % lines.size()]));
    };
    rig.live(shippedConfiguration());
}

/// A line is a reply, in the order of the requests, or a status of its own before the reply ("404 {...}").
HttpResponse replyOfLine(std::string_view line) {
    constexpr std::size_t STATUS = 3;
    const bool hasStatus =
        line.size() > STATUS && line[STATUS] == ' ' &&
        std::all_of(line.begin(), line.begin() + STATUS, [](char c) { return c >= '0' && c <= '9'; });
    return hasStatus ? test::FakeHttp::reply(std::string(line.substr(STATUS + 1)),
                                             std::stoi(std::string(line.substr(0, STATUS))))
                     : test::FakeHttp::reply(std::string(line));
}

/// What the server answers to the player's row and its coins: the row's making, reading and writing, and each
/// step of the coins, on their own and through the record, which trusts the totals that come back.
void rowReplies(std::string_view replies) {
    constexpr int STEPS = 3;
    const std::vector<std::string_view> lines = split(replies, '\n');
    MemoryStorage storage;
    RecordRig rig(storage);
    rig.http.server = [&lines, next = std::size_t{0}](const HttpRequest&) mutable {
        return replyOfLine(lines[next++ % lines.size()]);
    };
    const auto ignore = [](const auto&...) {};
    const auto settle = [&rig] { rig.time.run(10 * test::VirtualTime::TURN); };

    rig.save.config.setConfigData(shippedConfiguration());
    rig.save.init();
    settle();
    Coins& coins = rig.save.coins;
    for (int step = 0; step < STEPS; ++step) {
        coins.changeCoins(step - 1, 1, ignore, step % 2 == 0);
        coins.book(step + 1);
        coins.sendBooked(1, ignore);
        settle();
        coins.getCoins(ignore, 1);
        settle();
    }
    rig.save.scores.setScore(rig.save.scores.lastLevel() + 1, 1);
    settle();

    Database& database = rig.database;
    database.load(ignore, 1);
    database.save(ignore, PlayerRow{.name = "Ann"}, 1);
    database.extraSave(ignore, PlayerRow{.avatar = "3"}, 1);
    database.increment(ignore, {.moneyInc = 2, .moneyDec = -1});
    database.loadCoins(ignore);
    database.findUserSocial("1", ignore);
    settle();
    database.forceSave(ignore, PlayerRow{.fbId = "1"}, 1);
    database.init(PlayerRow{.fbId = "2"}, ignore);
    settle();
    std::ignore = coins.getCoinsLocal();
}

void runMobileLayer(Storage& storage, const std::optional<std::string>& remoteSettings) {
    test::VirtualTime time;
    Stage stage({DESIGN_WIDTH, DESIGN_HEIGHT}, time.faults);
    const PlatformConfig config = test::TestMobile::fullConfig();
    test::TestMobile mobile(time, stage, storage, config);
    mobile.layer.init();
    mobile.layer.setRemoteConfig(remoteSettings);
    mobile.layer.fullscreenAds.showFullscreenAd(AdLocation::Interlevel, stage.lifetime(),
                                                [](bool /*shown*/) {});
    mobile.settle();
    mobile.layer.deactivate();
    time.wallClock.skip(MS_PER_DAY);
    mobile.layer.activate();
    // Whatever the settings and the store held, a sale that is shown is one that a player could take.
    if (const auto sale = mobile.layer.sales.getIAPSaleData()) {
        const bool sensible = std::isfinite(sale->timepassed) && sale->timepassed >= 0 &&
                              std::isfinite(sale->timeremaining) && sale->timeremaining > 0 &&
                              sale->offer.discount >= 0;
        if (!sensible) {
            std::abort();
        }
    }
    std::ignore = mobile.layer.promotion.getPromoImage();
}

void remoteSettings(std::string_view json) {
    MemoryStorage storage;
    runMobileLayer(storage, std::string(json));
    runMobileLayer(storage, std::nullopt);
}

/// A picture as the server of a promoted game, or of avatars, might send it.
void pictures(std::string_view bytes) {
    if (const auto picture = decodeImage(bytes)) {
        std::ignore = encodePng(scaled(*picture, {picture->width() / 2 + 1, picture->height() / 3 + 1}));
    }
    // Read row by row as well, as a sheet that is cut is.
    std::ignore = decodePngRows(
        bytes, [](int, int) { return true; }, [](int, std::span<const std::uint8_t>) {});
    const test::TempDir folder;
    test::VirtualTime time;
    Stage stage({DESIGN_WIDTH, DESIGN_HEIGHT}, time.faults);
    MemoryStorage storage;
    const PlatformConfig config = test::TestMobile::fullConfig();
    test::TestMobile::Options options;
    options.folder = folder.path();
    options.settings.set("promo.picture_url", "https://{game}.test");
    test::TestMobile mobile(time, stage, storage, config, options);
    mobile.http.server = [bytes](const HttpRequest&) { return test::FakeHttp::reply(std::string(bytes)); };
    mobile.layer.init();
    mobile.layer.setRemoteConfig(R"({"promoGames": ["sky"], "promoIDs": ["com.sky"]})");
    time.run(MS_PER_SECOND);
    std::ignore = mobile.layer.promotion.getPromoImage();
    mobile.layer.promotion.showPromoInterstitial();
    stage.freeRemoved();
}

/// A sound as an installation holds it, damaged or not: its length read from its header alone, and what the
/// mixer makes of it as an effect and as music, each played for a moment.
void sounds(std::string_view bytes) {
    static const auto* const FOLDER = new test::TempDir;
    static auto* const TIME = new test::VirtualTime;
    static auto* const MIXER = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return new MixerAudio(TIME->scheduler);
    }();
    const auto file = FOLDER->path() / "sound.mp3";
    if (!writeFile(file, std::string(bytes))) {
        std::abort();
    }
    SilentAudio silent(TIME->scheduler);
    for (Audio* audio : {static_cast<Audio*>(MIXER), static_cast<Audio*>(&silent)}) {
        for (const auto kind : {AudioKind::Effect, AudioKind::Music}) {
            if (const auto clip = audio->load(file, kind)) {
                const auto channel = audio->play(clip, {});
                MIXER->awaitDecoding();
                TIME->run(1);
            }
        }
    }
}

/// Whatever the answer names, it stays on this machine.
LoopbackServer& loopback() {
    static LoopbackServer server;
    [[maybe_unused]] static const bool PROXIED = [] {
        for (const char* name : {"http_proxy", "HTTPS_PROXY", "ALL_PROXY"}) {
            setenv(name, server.origin().c_str(), 1);
        }
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        return true;
    }();
    return server;
}

/// An answer of the database's server byte for byte, status line and headers included; then what the game
/// makes of what libcurl let through.
void httpReplies(std::string_view bytes) {
    constexpr Millis TIME_LIMIT = 2 * MS_PER_SECOND;
    LoopbackServer& server = loopback();
    server.answerWith(bytes);

    const SystemClock clock;
    FaultBarrier faults;
    Scheduler scheduler(clock, faults);
    CurlHttpClient network(scheduler);
    const Lifetime exchange;
    std::optional<HttpResponse> response;
    network.send(exchange, {.url = server.origin() + "/1/classes/Player", .timeLimit = TIME_LIMIT},
                 [&response](const HttpResponse& answer) { response = answer; });
    for (scheduler.runDue(); !response; scheduler.runDue()) {
        network.waitForActivity(1);
    }
    std::ignore = findHeader(response->headers, "Location");

    test::VirtualTime time;
    test::FakeHttp http(time.scheduler);
    http.server = [&response](const HttpRequest&) { return *response; };
    DatabaseLink link{http, time.scheduler, {server.origin(), "app"}};
    using enum DatabaseRequest::Expect;
    for (const auto expect : {Anything, Results, ObjectId, BatchEntries}) {
        const DatabaseQuery query(link, {.expect = expect}, [](const auto&) {});
        time.run(test::VirtualTime::TURN);
    }
}

/// One store to a line: its name, a space, and its text.
void storedRecords(std::string_view stores) {
    MemoryStorage storage;
    for (const std::string_view line : split(stores, '\n')) {
        if (const std::size_t space = line.find(' '); space != std::string_view::npos) {
            storage.flush(std::string(line.substr(0, space)), std::string(line.substr(space + 1)));
        }
    }
    RecordRig(storage).live(shippedConfiguration());
    runMobileLayer(storage, std::nullopt);
}

/// Where the environment names a file, each input is written there before it is read: a reader that takes the
/// whole process down, past the sanitizers' report, still leaves behind what did it.
void keepInput(const char* bytes, std::size_t size) {
    static const int FILE = [] {
        const char* path = std::getenv("LUMORA_FUZZ_INPUT");
        return path != nullptr ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1; // NOLINT
    }();
    if (FILE >= 0) {
        const bool written = pwrite(FILE, bytes, size, 0) == static_cast<ssize_t>(size);
        if (!written || ftruncate(FILE, static_cast<off_t>(size)) != 0) {
            std::abort();
        }
    }
}

} // namespace
} // namespace lumora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) { // NOLINT: libFuzzer's name
    using namespace lumora::fuzz;
    static const std::map<std::string_view, void (*)(std::string_view)> READERS{
        {"configuration", configuration},
        {"level_overrides", levelOverrides},
        {"database_replies", databaseReplies},
        {"remote_settings", remoteSettings},
        {"stored_records", storedRecords},
        {"pictures", pictures},
        {"http_replies", httpReplies},
        {"row_replies", rowReplies},
        {"sounds", sounds},
    };
    keepInput(bytes, size);
    const char* reader = std::getenv("LUMORA_READER");
    READERS.at(reader != nullptr ? reader : "")({bytes, size});
    return 0;
}
