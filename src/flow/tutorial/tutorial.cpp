/*
 * Plays a level's lesson step by step. `show` takes the next step off the queue, `showStep` builds
 * its shade, touch areas and panels and fades them in, and a tap that ends it runs through
 * `tapped` and `close` to `finishClosing`, which shows the following step or asks for the hint
 * again. `shown_` is set from the building of a step until `clear`, so it still holds during the
 * fade out. A running tween therefore counts before `shown_` does: taps are ignored and `waitsFor`
 * reports a fade.
 */
#include "flow/tutorial/tutorial.hpp"

#include "core/record/level_counters.hpp"
#include "core/text/local.hpp"
#include "flow/tutorial/continue_prompt.hpp"
#include "flow/tutorial/dim_layer.hpp"
#include "level/view/board/field_geometry.hpp"
#include "platform/log.hpp"
#include "resources/animation/anim_sprite.hpp"
#include "ui/boosters/booster_events.hpp"
#include "ui/boosters/button_boost.hpp"
#include "ui/kit/frame_text_big.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

using Ending = StepKind::Ending;

/// A lesson says one thing at a time: rather than take a third line, its words are set a little smaller. Each
/// line break in the text itself, as before a call to tap, allows one line more.
constexpr int PANEL_LINES = 2;
// In seconds, for the whole way.
constexpr double FADE_IN_TIME = 0.3;
constexpr double FADE_OUT_TIME = 0.15;

constexpr Rect WHOLE_SCREEN = centredOn({FIELD_SIZE.width / 2, FIELD_SIZE.height / 2}, {6000, 6000});

Rect spanning(Point topLeft, Point bottomRight) {
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Rect onWholeUnits(const Rect& area) {
    return {nearest(area.x), nearest(area.y), nearest(area.width), nearest(area.height)};
}

double inFieldUnits(double cells) {
    return std::ceil(cells * GEM_SIZE);
}

bool asksForSwap(const TutorialStep& step) {
    return step.help.size() >= 2;
}

} // namespace

Tutorial::Tutorial(const Services& services, Setup setup)
    : services_(services),
      levelId_(setup.levelId),
      scene_(setup.scene),
      boosterBar_(setup.boosterBar),
      steps_(std::move_iterator(setup.steps.begin()), std::move_iterator(setup.steps.end())) {
    setName("Tutorial");
    // Leaves the overlay invisible at alpha 0, so the first step fades in from nothing and a
    // `hide` before it has nothing to fade.
    clear();
}

int Tutorial::show() {
    // The count is written here only once the queue has run out, so a play that is left halfway
    // does not set it.
    if (services_.counters.getTutorialCount(levelId_) != 0) {
        return ButtonBoost::NO_BUTTON;
    }
    if (steps_.empty()) {
        services_.counters.setTutorialCount(levelId_, 1);
        shown_.reset();
        close(false);
        return ButtonBoost::NO_BUTTON;
    }
    TutorialStep step = std::move(steps_.front());
    steps_.pop_front();
    return showStep(std::move(step));
}

int Tutorial::showStep(TutorialStep step) {
    // Sent before the kind is looked up, so a step that is then skipped has still sent its hint.
    sendHint(step);
    const std::optional<StepKind> kind = stepKind(step.kind());
    if (!kind) {
        services_.log.warning("WARNING! Tutorial prefix '{}' not found, skip this!", step.kind());
        clear();
        return ButtonBoost::NO_BUTTON;
    }
    const std::optional<Rect> zone = stageZone(*kind);
    if (kind->boosterButton && !zone) {
        skipBoosterLesson(step);
        return ButtonBoost::NO_BUTTON;
    }

    removeChildren();
    // `step` is moved from here on; what follows has to read `shown_->step`.
    shown_ = Shown{std::move(step), *kind};
    if (zone) {
        lightZone(*shown_, *zone);
    } else {
        lightCells(*shown_);
    }
    addPanels(shown_->step);

    setVisible(true);
    stopTweens();
    // The time shrinks with the way left, which keeps the speed even when a fade out was cut
    // short: from alpha 0.4 it takes 0.3 * 0.6 = 0.18 seconds.
    tween(FADE_IN_TIME * (1 - alpha())).alpha(1);
    return kind->boosterButton.value_or(ButtonBoost::NO_BUTTON);
}

// Switching the help off wins over the cells: a step with both sends no coordinates, and one with
// neither sends nothing.
void Tutorial::sendHint(const TutorialStep& step) {
    if (step.helpDeactivate) {
        dispatch(TutorialHelpDeactivate{});
    } else if (!step.help.empty()) {
        dispatch(TutorialHelpCoords{step.help});
    }
}

// Drops the next step too, but only if it would have followed by itself and is a board step with
// fewer than two help cells; a swap can be played without the booster and stays queued.
void Tutorial::skipBoosterLesson(const TutorialStep& step) {
    services_.log.warning("WARNING! Tutorial step '{}' has no booster button, skip this!", step.name);
    // The step that shows where to aim the booster would leave the player no way on.
    if (step.autoNext() && !steps_.empty() && steps_.front().kind() == "tutorial" &&
        !asksForSwap(steps_.front())) {
        steps_.pop_front();
    }
    clear();
}

std::optional<Rect> Tutorial::stageZone(const StepKind& kind) const {
    if (kind.boosterButton) {
        return boosterBar_.getButtonRectArray(*kind.boosterButton);
    }
    if (!kind.headerZone) {
        return std::nullopt;
    }
    return headerOnStage(*kind.headerZone);
}

Rect Tutorial::headerOnStage(Rect area) const {
    area.y += services_.kit.viewport.totalTop;
    return spanning(scene_.toStage(area.topLeft()), scene_.toStage({area.right(), area.bottom()}));
}

Rect Tutorial::fromStage(const Rect& onStage) const {
    return onWholeUnits(spanning(toLocal(onStage.topLeft()), toLocal({onStage.right(), onStage.bottom()})));
}

void Tutorial::lightCells(const Shown& shown) {
    add<DimLayer>(services_.kit.images, shown.step.dimmed);
    // For a `Move` step no touch area is laid over the openings, or the board would not get the
    // player's move.
    if (shown.kind.ending != Ending::Move) {
        catchTaps(WHOLE_SCREEN, true);
        return;
    }
    for (const auto& [clip, cell] : shown.step.animations) {
        services_.kit.loop(*this, clip, centreOf({cell.x, cell.y}));
    }
}

void Tutorial::lightZone(const Shown& shown, const Rect& onStage) {
    const Rect zone = fromStage(onStage);
    if (shown.kind.crestLight) {
        add<DimLayer>(services_.kit.images, fromStage(headerOnStage(*shown.kind.crestLight)),
                      assets::TUTORIAL_CREST_LIGHT);
    } else {
        add<DimLayer>(services_.kit.images, zone);
    }
    // A header step ends with a tap anywhere. A booster step ends only with a tap in the zone, so
    // this first area is then laid without a handler.
    catchTaps(WHOLE_SCREEN, !shown.kind.boosterButton);
    catchTaps(zone, true);

    for (const TutorialAnimation& animation : shown.step.animations) {
        if (AnimSprite* hand = services_.kit.loop(*this, animation.clip, zone.centre())) {
            if (shown.kind.boosterButton) {
                // Turned to come from above: the bar lies at the bottom right, and the hand would hide the
                // booster's free label and reach past the window's edge.
                hand->setScale(-hand->scaleX(), -hand->scaleY());
                hand->setName("hand");
            }
            break;
        }
    }
    if (shown.kind.headerZone) {
        add<ContinuePrompt>(services_.kit, services_.time)
            .setPosition(toLocal(scene_.toStage(DESIGN_CENTRE)));
    }
}

void Tutorial::addPanels(const TutorialStep& step) {
    for (const TutorialPanel& panel : step.panels) {
        const Size size{inFieldUnits(panel.width), inFieldUnits(panel.height)};
        const std::string text = services_.kit.local.text(panel.textId);
        auto& frame = add<FrameTextBig>(services_.kit, text, "", size, false);
        frame.setPosition(inFieldUnits(panel.x), inFieldUnits(panel.y));
        frame.setTextSize(assets::TUTORIAL_TEXT_SIZE);
        // A text with one line break may take 2 + 1 = 3 lines.
        frame.setMaxLines(PANEL_LINES + static_cast<int>(std::ranges::count(text, '\n')));
    }
}

void Tutorial::catchTaps(const Rect& area, bool endsStep) {
    Node& catcher = addTouchArea(*this, area);
    if (endsStep) {
        onTouchEnd(catcher, [this] { tapped(); });
    }
}

void Tutorial::tapped() {
    // A second tap during the fade out would otherwise close the step and broadcast its click
    // twice.
    if (tweening()) {
        return;
    }
    // Copied, because `close` clears `shown_` at once when the overlay is at alpha 0.
    const StepKind kind = shown_->kind;
    close(kind.ending == Ending::TapWithHint);
    if (kind.boosterButton) {
        scene_.broadcast(TutorialClickBoosterButton{*kind.boosterButton});
    } else if (kind.ending == Ending::Yes) {
        scene_.broadcast(TutorialClickBoosterButtonYes{});
    }
}

void Tutorial::close(bool withHint) {
    stopTweens();
    // With nothing to fade, the closing ends within this call; from alpha 0.5 it takes 0.15 * 0.5
    // = 0.075 seconds.
    if (alpha() == 0) {
        finishClosing(withHint);
        return;
    }
    tween(FADE_OUT_TIME * alpha()).alpha(0).onComplete([this, withHint] { finishClosing(withHint); });
}

void Tutorial::finishClosing(bool withHint) {
    // Read before `clear` drops the step. A following step takes precedence, and the hint is then
    // not asked for.
    const bool autoNext = shown_ && shown_->step.autoNext();
    clear();
    if (autoNext) {
        show();
    } else if (withHint) {
        dispatch(TutorialHelpActivate{});
    }
}

void Tutorial::clear() {
    shown_.reset();
    stopTweens();
    removeChildren();
    setAlpha(0);
    setVisible(false);
}

TutorialWait Tutorial::waitsFor() const {
    if (tweening()) {
        return tutorial_wait::Fade{};
    }
    if (!shown_) {
        return tutorial_wait::Nothing{};
    }
    const StepKind& kind = shown_->kind;
    if (kind.boosterButton) {
        // `value` holds because `showStep` never shows a button step without a zone.
        return tutorial_wait::BoosterButton{*kind.boosterButton, stageZone(kind).value().centre()};
    }
    return kind.ending == Ending::Move ? awaitedMove() : tutorial_wait::TapAnywhere{};
}

TutorialWait Tutorial::awaitedMove() const {
    const TutorialStep& step = shown_->step;
    if (!boosterBar_.selected()) {
        return asksForSwap(step) ? tutorial_wait::Swap{step.help[0], step.help[1]} : TutorialWait{};
    }
    // With a booster in hand, the cell of the first animation goes before the first help cell.
    if (!step.animations.empty()) {
        return tutorial_wait::TargetCell{step.animations.front().cell};
    }
    if (!step.help.empty()) {
        return tutorial_wait::TargetCell{step.help.front()};
    }
    return tutorial_wait::Nothing{};
}

} // namespace lumora
