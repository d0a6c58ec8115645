/*
 * Turns events from the options, help and booster controls into calls on the services behind them.
 * The constructor registers the listeners in three groups, and the private handlers do the work
 * that takes more than one call. Where a button and a dialog offer the same control, both events
 * lead to one handler, so the two cannot drift apart.
 */
#include "flow/options/options_routing.hpp"

#include "core/application_events.hpp"
#include "core/entry/main.hpp"
#include "core/record/account.hpp"
#include "core/record/preferences.hpp"
#include "dialogs/help/help_dialog.hpp"
#include "dialogs/level/level_events.hpp"
#include "dialogs/level/options_dialog.hpp"
#include "flow/road/level_road.hpp"
#include "flow/shell/listening.hpp"
#include "flow/shell/screen_switcher.hpp"
#include "mobile/links.hpp"
#include "mobile/support_mail.hpp"
#include "resources/sound/sound_manager.hpp"
#include "services/store/store.hpp"
#include "ui/boosters/booster_events.hpp"
#include "ui/options/options_events.hpp"

namespace lumora {

OptionsRouting::OptionsRouting(Node& root, const Services& services) : services_(services) {
    routeOptions(root);
    routeHelp(root);
    routeBoosterBar(root);
}

void OptionsRouting::routeOptions(Node& root) {
    // The two events are different types that both carry `value`, hence the generic lambda.
    onAny<ButtonOptionsMusicChangeState, OptionsDialogMusicChangeState>(
        root, [this](const auto& change) { optionsMusicChangeState(change.value); });
    onAny<ButtonOptionsSoundChangeState, OptionsDialogSoundChangeState>(
        root, [this](const auto& change) { optionsSoundChangeState(change.value); });
    onAny<ButtonOptionsExit, OptionsDialogExit>(root, [this] { buttonOptionsExit(); });
    root.on<ButtonOptionsOpenWindow>([this](const ButtonOptionsOpenWindow& request) {
        services_.optionsDialog.show({.withoutAnimation = request.withoutAnimation});
    });
    // Opening the options hides the booster button and closing them brings it back;
    // `routeBoosterBar()` does the reverse for the options button.
    relay<ButtonOptionsOpen, ApplicationBoostButtonHide>(root);
    relay<ButtonOptionsClose, ApplicationBoostButtonShow>(root);
}

void OptionsRouting::routeHelp(Node& root) {
    onAny<HelpDialogShow, OptionsDialogHelpShow>(root, [this] {
        // The dialog is told whether it opens over a level.
        services_.helpDialog.show(services_.switcher.gameLocation() == GameLocation::Level);
    });
    root.on<HelpDialogPrivacyPolicy>([this] { services_.links.openPrivacyPolicy(); });
    root.on<HelpDialogContactSupport>([this] {
        services_.support.sendSupportEmail({{"userId", services_.account.baseId()}});
    });
}

void OptionsRouting::routeBoosterBar(Node& root) {
    relay<ButtonBoostOpen, ApplicationOptionsButtonHide>(root);
    relay<ButtonBoostClose, ApplicationOptionsButtonShow>(root);
    root.on<ButtonBoostUseBoostInField>([this](const ButtonBoostUseBoostInField& use) {
        // `OnBoard` marks use during play; `LevelRoad` passes `BeforeLevelOrContinue` for boosters
        // chosen in the start dialog.
        services_.store.useBoosters(use.boosterID, BoosterUse::OnBoard, use.freeUse);
    });
}

void OptionsRouting::optionsMusicChangeState(bool on) {
    SoundManager& sounds = services_.sounds;
    services_.preferences.setMusic(on);
    // The manager is enabled before the track is asked for, and the track is the one it already
    // names, so switching music back on resumes the current screen's tune.
    sounds.setMusicEnabled(on);
    if (on) {
        sounds.musicPlay(std::string(sounds.musicName()));
    } else {
        sounds.musicStop();
    }
}

void OptionsRouting::optionsSoundChangeState(bool on) {
    services_.preferences.setSound(on);
    services_.sounds.setSoundsEnabled(on);
}

void OptionsRouting::buttonOptionsExit() {
    ScreenSwitcher& switcher = services_.switcher;
    // While a screen is loading the request is dropped, not kept for later.
    if (switcher.isLoading()) {
        return;
    }
    switch (switcher.gameLocation()) {
    case GameLocation::Menu: services_.main.exit(); break;
    case GameLocation::Map: switcher.goTo(ScreenSwitcher::ToMenu{}); break;
    // The road decides whether to ask first: a bonus level or a finished play is left without a
    // question.
    case GameLocation::Level: services_.road.askToLeaveLevel(); break;
    }
}

} // namespace lumora
