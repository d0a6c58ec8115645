/*
 * Brings the game from an empty stage to running modules. Construction opens the saved record and
 * starts loading the font, whose completion starts the main assets. The record and the main assets
 * may finish in either order; each sets a flag and calls `preloaderUpdate`, which makes the
 * modules once both are there. Checkpoints along the way go to analytics.
 */
#include "flow/application.hpp"

#include "core/application_events.hpp"
#include "core/entry/main.hpp"
#include "core/entry/server_time.hpp"
#include "core/save_manager.hpp"
#include "dialogs/modal_dialog.hpp"
#include "flow/modules.hpp"
#include "flow/shell/dialogs_manager.hpp"
#include "levels/levels_manager.hpp"
#include "mobile/kv_mobile_utils.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>

namespace lumora {
namespace {

/// In pixels, along either side of the stage.
constexpr double HIGH_DEFINITION_FROM = 1500;

/// How far the start has come, as analytics is told. `Main` reports the first three.
enum Checkpoint { CONSTRUCTING = 4, RECORD_OPEN, CURTAIN_READY, LOADING_ASSETS, GATE_OPEN, MODULES_MADE };

} // namespace

bool Application::highDefinition(const Main& main) {
    // The longer side decides, so turning the stage makes no difference.
    return std::max(main.w(), main.h()) >= HIGH_DEFINITION_FROM;
}

Application::Application(const ApplicationServices& services, Handle<Node> loaderText)
    : Node("Application"),
      services_(services),
      timeController_(services.kit.scheduler.clock(), *this),
      screenLayer_(add("screens")),
      storyLayer_(add("story")),
      dialogManager_(add<DialogsManager>(services.kit, services.main.backKey)),
      assets_(add<Assets>(services.assetStore, highDefinition(services.main), services.kit.scheduler,
                          services.main.backKey, std::move(loaderText))),
      lifecycle_(*this,
                 {services.kit, services.main, AppLifecycle::Record{services.save.lives, services.save.sync},
                  services.mobile.notifications, dialogManager_}) {
    // Called once by hand, as the signal reports only later changes.
    applicationResize();
    services.main.resized.connect(lifetime(), [this] { applicationResize(); });
    checkpoint(CONSTRUCTING);

    openRecord();
    checkpoint(RECORD_OPEN);
    checkpoint(CURTAIN_READY);

    services.kit.sounds.setMusicEnabled(services.save.preferences.music());
    services.kit.sounds.setSoundsEnabled(services.save.preferences.sound());
    services.serverTime.update();
    checkpoint(LOADING_ASSETS);

    // The font comes first and alone, so that the curtain can say what it is doing.
    assets_.once<Assets::LoadingComplete>(lifetime(), [this] { loadMainAssets(); });
    // The listener above is connected before loading starts, so that even an immediate completion
    // is caught.
    assets_.load(assets::ASSETS_START);
    assets_.loadStart({.fastStart = true});
}

Application::~Application() = default;

void Application::playLevel(LevelId level) {
    // Closes from the last opened down. `hide` has to bring `active` to false in the end, without
    // waiting for a later frame, or this loop would not finish.
    while (dialogManager_.active()) {
        dialogManager_.openDialogs().back()->hide();
    }
    notify(StartDialogPlayLevel{{level}});
}

std::string_view Application::shownScreen() const {
    if (curtainUp()) {
        return "curtain";
    }
    const auto screens = screenLayer_.children();
    // Searched from the back, so of several visible screens the last child is named. With none
    // visible the name is empty.
    const auto shown =
        std::ranges::find_if(screens.rbegin(), screens.rend(),
                             [](const std::unique_ptr<Node>& screen) { return screen->visible(); });
    return shown == screens.rend() ? std::string_view{} : std::string_view{(*shown)->name()};
}

std::string_view Application::shownDialog() const {
    const auto dialogs = dialogManager_.openDialogs();
    return dialogs.empty() ? std::string_view{} : std::string_view{dialogs.back()->name()};
}

void Application::applicationResize() {
    const Size stage{services_.main.w(), services_.main.h()};
    // The viewport and matrix are set before the broadcast, so that listeners who read them find
    // the new values.
    services_.viewport = Viewport::fitting(stage);
    setMatrix(services_.viewport.toStage());
    broadcast(ApplicationResize{stage.width, stage.height});
}

void Application::openRecord() {
    SaveManager& save = services_.save;
    save.events.databaseInitialized.connect(lifetime(), [this] { databaseInitialized(); });
    // A failed opening takes the same path as a good one, so it does not hold the start at the
    // curtain.
    save.events.databaseInitializedError.connect(lifetime(), [this] { databaseInitialized(); });
    save.events.userIdChanged.connect(
        lifetime(), [this](const std::string& id) { services_.analytics.updateUserId(id); });
    save.events.userDataUpdated.connect(
        lifetime(), [this](const UserDataChange& change) { userDataUpdated(change.changedScore); });
    save.levelOverrides.levelsUpdated.connect(lifetime(), [this] { services_.levels.updateLevelsData(); });

    // Comes after all the connections, so that signals sent during `init` are not lost.
    save.init();
    services_.analytics.updateUserId(save.account.baseId());
}

void Application::userDataUpdated(bool changedScore) {
    if (services_.save.account.isPayingUser()) {
        services_.main.disableAds();
    }
    // Other changes to the record are not broadcast, which spares listeners from refreshing for
    // them.
    if (changedScore) {
        broadcast(ApplicationProgressDataChanged{});
    }
}

void Application::loadMainAssets() {
    // The first listener was for one completion only, so the second load needs its own.
    assets_.once<Assets::LoadingComplete>(lifetime(), [this] { mainResourcesLoaded(); });
    assets_.load(assets::ASSETS_MAIN);
    assets_.loadStart({.fastStart = true});
}

void Application::databaseInitialized() {
    // Told again here, since this may run later than the call in `openRecord`.
    services_.analytics.updateUserId(services_.save.account.baseId());
    loadedDatabaseInit_ = true;
    preloaderUpdate();
}

void Application::mainResourcesLoaded() {
    services_.kit.sounds.musicPlay(assets::MUSIC_MAIN);
    loadedMainAssets_ = true;
    preloaderUpdate();
}

void Application::preloaderUpdate() {
    // `modules_` is tested too, so a repeated database signal does not build a second set.
    if (modules_ || !loadedDatabaseInit_ || !loadedMainAssets_) {
        return;
    }
    checkpoint(GATE_OPEN);
    modules_ =
        std::make_unique<Modules>(services_, Modules::Shell{*this, screenLayer_, storyLayer_, dialogManager_,
                                                            assets_, timeController_, lifecycle_});
    // Started only after `modules_` is assigned: if `start` leads back to `preloaderUpdate`, the
    // test above already stops it.
    modules_->start();
    checkpoint(MODULES_MADE);
}

void Application::checkpoint(int number) const {
    // The numbers run from 4 for `CONSTRUCTING` to 9 for `MODULES_MADE`; a new step put between
    // them would shift those after it.
    services_.analytics.event("SYS", {number}, {"App"});
}

} // namespace lumora
