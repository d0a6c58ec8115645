/*
 * Translates activation, deactivation and connection changes into broadcasts to the whole tree,
 * and handles sound, user sync and the lives reminder along the way. Going into the background
 * ends in a pause and coming back tries a resume, which an open dialog prevents. The reminder is
 * scheduled on leaving and cancelled on return.
 */
#include "flow/shell/app_lifecycle.hpp"

#include "core/application_events.hpp"
#include "core/entry/main.hpp"
#include "core/record/lives.hpp"
#include "core/sync/database_sync.hpp"
#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "flow/shell/dialogs_manager.hpp"
#include "mobile/notifications.hpp"
#include "resources/sound/sound_manager.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {
namespace {

/// Lives that are full sooner than this are not worth a notification.
constexpr Millis SHORTEST_REMINDED_WAIT = 5 * MS_PER_MINUTE;

} // namespace

AppLifecycle::AppLifecycle(Node& root, const Services& services) : root_(root), services_(services) {
    // A reminder left from an earlier run is out of date once the game is open again.
    services.notifications.cancelCustomNotification();

    Main& main = services.main;
    main.activation.activated.connect(root.lifetime(), [this] { applicationActivate(); });
    main.activation.deactivated.connect(root.lifetime(), [this] { applicationDeactivate(); });
    main.internetChanged.connect(
        root.lifetime(), [this](bool online) { root_.broadcast(ApplicationInternetChanged{online}); });
    root.once<ApplicationModuleConstructed>(root.lifetime(), [this] { started_ = true; });
}

void AppLifecycle::applicationPause() {
    root_.broadcast(ApplicationPause{});
}

void AppLifecycle::applicationResume() {
    // A resume held back here is not remembered. `DialogFlow` calls again when the last dialog has
    // closed, and by then the stack is empty.
    if (!services_.dialogs.active()) {
        root_.broadcast(ApplicationResume{});
    }
}

void AppLifecycle::applicationActivate() {
    services_.record.sync.syncUser();
    root_.broadcast(ApplicationActivate{});
    // With a dialog open the game stays paused after the return, while the sound below comes back
    // regardless.
    applicationResume();
    services_.kit.sounds.setEnabled(true);
    services_.notifications.cancelCustomNotification();
}

void AppLifecycle::applicationDeactivate() {
    // Any earlier reminder goes first, so that one which no longer applies does not survive when
    // `remindOfLives` schedules nothing.
    services_.notifications.cancelCustomNotification();
    if (started_) {
        remindOfLives();
    }
    services_.kit.sounds.setEnabled(false);
    root_.broadcast(ApplicationDeactivate{});
    applicationPause();
}

void AppLifecycle::remindOfLives() {
    const LivesState lives = services_.record.lives.state();
    // The limit itself counts: a wait of exactly five minutes is reminded of, one of four is not.
    if (lives.timeFull >= SHORTEST_REMINDED_WAIT) {
        const Local& local = services_.kit.local;
        services_.notifications.scheduleCustomNotification(lives.lastTime,
                                                           local.text(strings::LOCALNOTIFICATION_LIVESTITLE),
                                                           local.text(strings::LOCALNOTIFICATION_LIVESTEXT));
    }
}

} // namespace lumora
