/*
 * Joins one play of the rules to what the player sees, hears and touches. Gestures go to `play_`
 * as commands, and what comes of them returns as events, which `enterFrame` collects before and
 * after each tick and hands to the board, the header, the sounds and the rest. The play starts
 * only once the board has faded in, and it stands still while the clock is paused. With a tester
 * present, the tester makes the moves and the decorative listeners are left out. A listener may
 * end the scene in the middle of a delivery, so its lifetime is checked along the way.
 */
#include "level/view/play_scene.hpp"

#include "core/application_events.hpp"
#include "level/view/board/board_view.hpp"
#include "level/view/board/touch_input.hpp"
#include "level/view/effects/board_particles.hpp"
#include "level/view/effects/comment_layer.hpp"
#include "level/view/effects/effect_pool.hpp"
#include "level/view/hud/booster_controls.hpp"
#include "level/view/hud/header.hpp"
#include "level/view/level_host.hpp"
#include "levels/levels_manager.hpp"
#include "levels/tester/level_tester.hpp"
#include "ui/boosters/button_boost.hpp"
#include "ui/options/button_options.hpp"
#include "ui/time_controller.hpp"

namespace lumora {
namespace {

constexpr Point FIELD_ANCHOR{DESIGN_CENTRE.x, Header::HEIGHT};
/// Enough that the strongest shake does not uncover the screen's edge.
constexpr double BACKGROUND_OVERHANG = 16;
// Together with the fade itself, this keeps the play from starting for 2 seconds.
constexpr double FADE_IN_DELAY = 1.25;
constexpr double FADE_IN_SECONDS = 0.75;

} // namespace

// The parts build on one another: `kit_` refers to `play_`, `header_` uses the particles of
// `board_`, and `boosters_` needs both `play_` and `board_`. Members are initialised in the order
// of their declaration, so moving one in the class can hand out a part that does not exist yet.
// The tutorial's container is added last, to lie over the others.
PlayScene::PlayScene(const LevelServices& services, const rules::PlaySetup& setup)
    : Node("PlayScene"),
      services_(services),
      play_(setup),
      kit_{play_, services.kit, add<EffectPool>(services.kit.anims, services.kit.images, services.log),
           services.random},
      sounds_(kit_, setup.levelId),
      shake_(services.random),
      background_(kit_.ui.images.levelBackImage(*this, setup.levelData.episode)),
      fieldContainer_(add()),
      board_(fieldContainer_.add<BoardView>(kit_, shake_)),
      comments_(add<CommentLayer>(kit_.ui)),
      header_(add<Header>(kit_, board_.particles().manager())),
      options_(add<ButtonOptions>(kit_.ui, services.record.preferences, services.backKey,
                                  ButtonOptions::Mode::Window)),
      boosters_(add<BoosterControls>(play_, kit_.ui, board_, services.record.boosters,
                                     services.levels.boosters(setup.levelId))),
      tutorialContainer_(add()) {
    background_.setBlend(Blend::Opaque);
    background_.setBackdrop(true);
    // Scaled by height: with a total height of 1008, a picture 512 high gets (1008 + 16) / 512 =
    // 2.
    background_.setScale((kit_.ui.viewport.totalHeight + BACKGROUND_OVERHANG) / background_.size().height);
    fieldContainer_.setPosition(FIELD_ANCHOR);
    tutorialContainer_.setPosition(FIELD_ANCHOR);
    if (services.tester.aiEnabled()) {
        tester_.emplace(play_, setup.levelData, services.tester.aiFast(), services.log);
    }
    connectInput();
    connectTutorial(setup);
    followApplication();

    board_.setAlpha(0);
    // `enterFrame` does nothing for the play until this sets `Ready`.
    board_.tween(FADE_IN_SECONDS).alpha(1).delay(FADE_IN_DELAY).onComplete([this] { phase_ = Phase::Ready; });
}

// Call again whenever the banner's height changes. The field shrinks to the room between header
// and banner; the header keeps its size.
void PlayScene::fit(double bannerHeight) {
    const Viewport& viewport = kit_.ui.viewport;
    const double room = viewport.totalHeight - Header::HEIGHT - bannerHeight;
    // Never above 1, so spare room does not enlarge the field. A total height of 1256 and a banner
    // of 100 leave 1256 - 256 - 100 = 900 units.
    const double scale = std::min(room / (DESIGN_HEIGHT - Header::HEIGHT), 1.0);
    fieldContainer_.setScale(scale);
    // Must match the field's scale, or the lesson would point beside the cells.
    tutorialContainer_.setScale(scale);
    for (Node* corner : std::initializer_list<Node*>{&options_, &boosters_.bar()}) {
        corner->setScale(scale);
        corner->setY(viewport.totalBottom - bannerHeight);
    }
}

void PlayScene::setFieldVisible(bool visible) {
    board_.setVisible(visible);
    boosters_.setVisible(visible);
}

bool PlayScene::takesSwap() const {
    return play_.isPlayersTurn() && !services_.time.paused() && board_.shown() && !boosters_.bar().selected();
}

Point PlayScene::cellCentre(rules::Cell cell) const {
    return board_.toStage(centreOf(cell));
}

void PlayScene::connectInput() {
    board_.input().dragged.connect(lifetime(), [this](rules::Swap swap) { play_.swap(swap); });
    board_.input().tapped.connect(lifetime(), [this](rules::Cell cell) { play_.tap(cell); });
}

void PlayScene::connectTutorial(const rules::PlaySetup& setup) {
    auto tutorial =
        services_.host.createTutorial({setup.levelId, setup.layout.tutorial, *this, boosters_.bar()});
    // `tutorial_` then stays null, which the `hear` methods check for.
    if (!tutorial) {
        return;
    }
    tutorial_ = &tutorialContainer_.adopt(std::move(tutorial));
    // Uses the place of rest, so that a passing offset of the board does not stick to the overlay.
    tutorial_->setPosition(board_.restPosition());
    tutorial_->setScale(board_.scaleX());

    tutorial_->on<TutorialHelpActivate>([this] { armHint(); });
    tutorial_->on<TutorialHelpDeactivate>([this] { board_.hint().stop(); });
    tutorial_->on<TutorialHelpCoords>([this](const TutorialHelpCoords& help) {
        const std::vector<HelpTile>& cells = help.cells;
        // Two cells are needed to make a move; further ones are ignored. The 0 passed below is the
        // wait, so the gems sway at once.
        if (cells.size() < 2) {
            services_.log.warning("WARNING! Can't update & activate help, helpData.length<2");
        } else if (!board_.hint().arm({{cells[0].x, cells[0].y}, {cells[1].x, cells[1].y}}, 0)) {
            services_.log.warning("WARNING! Can't update & activate help, GemImages==null");
        }
    });
}

void PlayScene::followApplication() {
    on<EnterFrame>([this] { enterFrame(); });
    on<ApplicationPause>([this] { sounds_.pause(); });
    on<ApplicationResume>([this] { sounds_.resume(); });
    on<ApplicationDeactivate>([this] {
        // A dialog or a story already covers the play, so the options need not open on top of it.
        if (!services_.host.levelCovered()) {
            options_.buttonOptionsClick();
        }
    });
}

void PlayScene::enterFrame() {
    // Stands before the early return, so that the score also makes room while the clock is paused.
    header_.makeRoomForBalance(services_.host.balanceShown());
    const TimeController& clock = services_.time;
    if (phase_ == Phase::FadingIn || clock.paused()) {
        return;
    }
    const FrameTime time{clock.time(), clock.deltaTime()};
    // The exchange yields `Ready` just once, on the first running frame after the fade, so the
    // play is started a single time; later frames get `Running` back.
    if (std::exchange(phase_, Phase::Running) == Phase::Ready) {
        board_.startAmbience(!tester_);
        play_.start(time.now);
    }
    // Delivers what the start or the player's gestures have raised since the last frame, before
    // the tick adds more.
    deliverEvents();
    play_.tick(time.now, time.step);
    deliverEvents();
    // A listener may have removed the scene during delivery, and then nothing below may be
    // touched.
    if (!lifetime().alive()) {
        return;
    }

    shake_.update(time.step, play_.timeline().scroll.has_value());
    // The background moves half as far as the shake: an offset of (8, 4) shifts it by (4, 2).
    background_.setPosition(DESIGN_CENTRE + shake_.offset() / 2);
    board_.update(time);
    comments_.update(time);
    header_.update();
}

void PlayScene::deliverEvents() {
    // The tester and the listeners to a result answer with commands, whose events follow at once.
    for (auto events = play_.takeEvents(); !events.empty(); events = play_.takeEvents()) {
        // A batch is finished before the next is taken. If the answer to A in the batch A, B
        // raises C, the order is A, B, C.
        for (const rules::Event& happening : events) {
            // Once a listener has ended the scene, the rest of the batch is dropped.
            if (lifetime().alive()) {
                deliver(happening);
            }
        }
    }
}

void PlayScene::deliver(const rules::Event& happening) {
    board_.show(happening);
    if (!tester_) {
        board_.embellish(happening);
        tell(happening, comments_, header_);
    }
    // The scene hears last, so on a new turn the booster bar has dealt with the event before the
    // tutorial picks its free button.
    tell(happening, sounds_, boosters_, *this);
}

void PlayScene::armHint() {
    // Having no hint is logged, but a hint outside the player's turn is passed over silently.
    if (!play_.hint()) {
        services_.log.warning("WARNING! Can't activate help, resultComboForMoves.length<2");
    } else if (play_.isPlayersTurn()) {
        board_.hint().arm(*play_.hint());
    }
}

void PlayScene::hear(const event::Warning& warning) {
    services_.log.warning("WARNING! {}", warning.text);
}

void PlayScene::hear(const event::HintArmed& armed) {
    board_.hint().arm(armed.move);
}

void PlayScene::hear(const event::TurnStarted& started) {
    if (tester_) {
        // The tester takes the tutorial's place here, so no lesson is shown in a test run.
        tester_->aiUpdate(true, started.fatal);
    } else if (started.effectiveMove && tutorial_ != nullptr) {
        // The overlay moves on only after an effective move; its answer may also be that no button
        // is free.
        boosters_.bar().setFreeBoosterButton(tutorial_->show());
    }
}

void PlayScene::hear(const event::SwapReturned& /*returned*/) {
    if (tester_) {
        // A swap that was returned also cues the tester, so that it can go on.
        tester_->aiUpdate(false, false);
    }
}

void PlayScene::hear(const event::MoveMade& /*made*/) {
    if (tutorial_ != nullptr) {
        // The overlay comes back with `show` when a later turn starts.
        tutorial_->hide();
    }
}

void PlayScene::hear(const event::ScoreSet& set) {
    header_.setScore(set.score);
}

} // namespace lumora
