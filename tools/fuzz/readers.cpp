// Every reader of outside data, each followed by the code that trusts what it let through. LUMORA_READER
// names the one to run.

#include "bots/bot_play.hpp"
#include "display/viewport.hpp"
#include "levels/levels_manager.hpp"
#include "platform/text/strings.hpp"
#include "record_rig.hpp"
#include "support/paths.hpp"
#include "support/test_mobile.hpp"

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
    std::ignore = mobile.layer.currentSale();
    std::ignore = mobile.layer.promotion.getPromoImage();
}

void remoteSettings(std::string_view json) {
    MemoryStorage storage;
    runMobileLayer(storage, std::string(json));
    runMobileLayer(storage, std::nullopt);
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

} // namespace
} // namespace lumora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) { // NOLINT: libFuzzer's name
    using namespace lumora::fuzz;
    static const std::map<std::string_view, void (*)(std::string_view)> READERS{
        {"configuration", configuration},      {"level_overrides", levelOverrides},
        {"database_replies", databaseReplies}, {"remote_settings", remoteSettings},
        {"stored_records", storedRecords},
    };
    const char* reader = std::getenv("LUMORA_READER");
    READERS.at(reader != nullptr ? reader : "")({bytes, size});
    return 0;
}
