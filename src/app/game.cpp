/*
 * Joins content, stage and services built from one `Machine` into a running application, then
 * feeds it window events and time. Events enter through `handle`, which sends each to the `react`
 * overload for its type; time enters through `tick`. Pointer, wheel and back key events, like the
 * stage's ticks, count only while `running()` holds, and the activate and deactivate events pass
 * on to the activation behind it. Quitting only sets a flag, which the program's loop reads
 * through `finished()`.
 */
#include "app/game.hpp"

#include "core/build_info.hpp"
#include "flow/application.hpp"
#include "ui/overlays/debug_console.hpp"
#include "ui/overlays/loader_text.hpp"

#include <utility>

namespace lumora {
namespace {

// The most time that one tick may pass to the stage: after a stall of five seconds, the game moves
// on by one second.
constexpr Millis LONGEST_FRAME = MS_PER_SECOND;

} // namespace

// Members are built in the order of their declaration, so `services_` and `avatars_` can use the
// stage, the viewport and the content. The fonts are passed as callbacks because none has loaded
// yet; each call reads whatever `content_.images` holds at that moment.
Game::Game(const Machine& machine)
    : machine_(machine),
      content_(machine),
      stage_({static_cast<double>(machine.stage.width), static_cast<double>(machine.stage.height)},
             machine.faults),
      viewport_(Viewport::fitting(stage_.size())),
      services_(
          machine, stage_, [this] { return content_.images.font(); },
          [this] { return content_.images.plainFont(); }),
      avatars_(content_.store.pictureReader(), services_.http, machine.workers, machine.scheduler,
               machine.log, viewport_.totalScale),
      kit_{content_.images, content_.anims, content_.sounds, services_.local, machine.scheduler, viewport_},
      lastTick_(machine.scheduler.clock().now()) {
    // Connected before `services_.start()`, and takes the same path as closing the window.
    services_.main.exitRequested.connect(stage_.lifetime(), [this] { react(QuitEvent{}); });
    content_.store.textures().registerTexture("avatar_texture", avatars_.texture());
    // Halved where the stage is small, like every other sheet: it is drawn at half size there.
    const bool highDefinition = Application::highDefinition(services_.main);
    content_.store.enqueue({.kind = AssetFile::Kind::Font,
                            .name = std::string(assets::PLAIN_FONT),
                            .options = {.scale = highDefinition ? 1 : 0.5, .mipmaps = true},
                            .halved = !highDefinition});
    services_.start();
    startApplication();
}

Game::~Game() {
    // The scene borrows from the services, which in turn borrow the stage.
    stage_.scene().removeChildren();
    // Members are destroyed in reverse order, `services_` before `stage_`, so nodes still held by
    // the stage after this point would outlive the services they refer to.
    stage_.freeRemoved();
}

// The node goes to `Application` as a constructor argument, so it exists before the application
// does. Its font is set again on each frame, since the font is null until it has loaded.
Node& Game::addLoaderText() {
    auto& text = stage_.topLayer().add<LoaderText>(services_.local, machine_.stage);
    text.sendToBack();
    // The font is the first thing that the curtain loads.
    text.on<EnterFrame>([this, &text] { text.setFont(content_.images.font()); });
    return text;
}

void Game::startApplication() {
    const ApplicationServices services{
        .kit = kit_,
        .viewport = viewport_,
        .assetStore = content_.store,
        .clips = content_.clips,
        .main = services_.main,
        .save = services_.save,
        .levels = services_.levels,
        .tester = services_.tester,
        .analytics = services_.analytics,
        .mobile = services_.mobile,
        .database = services_.database,
        .socialNetwork = services_.socialNetwork,
        .avatars = avatars_,
        .serverTime = services_.serverTime,
        .storage = services_.storage,
        .settings = machine_.settings,
        .network = machine_.network,
        .wallClock = machine_.wallClock,
        .random = machine_.random,
        .log = machine_.log,
    };
    application_ = stage_.scene().add<Application>(services, addLoaderText());

    if constexpr (DEBUG_BUILD) {
        // The console takes its font once, when it is made, so it waits until loading is complete.
        application_->once<Assets::LoadingComplete>(stage_.lifetime(), [this] {
            stage_.topLayer().add<DebugConsole>(content_.images.font(), machine_.log, machine_.wallClock,
                                                machine_.stage);
        });
    }
}

// `std::visit` picks the overload by the event's type, so an event type that no `react` accepts
// does not compile.
void Game::handle(const WindowEvent& event) {
    machine_.faults.run([&] { std::visit([this](const auto& happened) { react(happened); }, event); });
}

void Game::tick() {
    const Millis now = machine_.scheduler.clock().now();
    // `lastTick_` moves on even when the game is not running, so ticks in the background use up
    // their time and the first frame after a return does not leap ahead. A gap of 250 ms reaches
    // the stage as 0.25 seconds.
    const Millis passed = std::min(now - std::exchange(lastTick_, now), LONGEST_FRAME);
    if (running()) {
        stage_.tick(static_cast<double>(passed) / MS_PER_SECOND);
    }
}

void Game::react(const PointerEvent& pointer) {
    // The click that brings the window to the front is not meant for the game.
    if (!running()) {
        return;
    }
    const Point position{pointer.x, pointer.y};
    switch (pointer.phase) {
    case PointerEvent::Phase::Down: stage_.pointerDown(position); break;
    case PointerEvent::Phase::Move: stage_.pointerMove(position); break;
    case PointerEvent::Phase::Up: stage_.pointerUp(position); break;
    }
}

void Game::react(const WheelEvent& wheel) {
    if (running()) {
        stage_.wheel({wheel.x, wheel.y}, {wheel.dx, wheel.dy});
    }
}

// The key is offered in turn to the device, to an open interstitial and to the game, and stops at
// the first that takes it.
void Game::react(const BackKeyEvent& /*key*/) {
    if (running() && !services_.device.back() && !services_.mobile.promotion.closeInterstitial()) {
        services_.main.backKey.press();
    }
}

void Game::react(const ActivateEvent& /*event*/) {
    services_.main.activation.activate();
    services_.mobile.activate();
}

void Game::react(const DeactivateEvent& /*event*/) {
    // Once `running()` is false the release of a held press is ignored, so the press is cancelled
    // here, first.
    stage_.pointerCancel();
    services_.main.activation.deactivate();
    services_.mobile.deactivate();
}

/// Leaving passes through the background, where the session is closed and the reminders are set.
void Game::react(const QuitEvent& /*event*/) {
    finished_ = true;
    // A game already in the background has been through this, and is not deactivated twice.
    if (services_.main.activation.activeStatus()) {
        react(DeactivateEvent{});
    }
}

} // namespace lumora
