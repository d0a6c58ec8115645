/*
 * Takes a dialog through its showings. A subclass calls `newPage` for a fresh window, fills the
 * page and calls `show`, which builds the frame around it, reports the showing and starts the
 * opening. Every change of phase goes through `enter`, which ends what the phase before had
 * pending, so that a late sound or a finished tween does not act on a later phase. Closing runs by
 * `startClosing` through an animation into `hide`, or straight into `hide` or `hideQuietly`.
 */
#include "dialogs/modal_dialog.hpp"

#include "core/text/local.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "platform/scheduler.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"

namespace lumora {
namespace {

constexpr double OPEN_SECONDS = 0.5;
constexpr double CLOSE_SECONDS = 0.25;
constexpr double CLOSED_SCALE = 0.5;

/// Where a frame's parts stand: the page from its top-left corner, the close button from its top-right
/// corner, and the title from the middle of its top edge.
struct FrameLayout {
    Point page;
    Point closeButton;
    Rect title;
    TextStyle titleStyle;
};

// In a frame of 1300 by 1300, whose corner is (-650, -650), the page begins at (-625, -400) and
// the close button stands at (600, -550).
constexpr FrameLayout STANDARD{{25, 250}, {-50, 100}, centredOn({0, 76}, {800, 130}), {.size = 104}};
constexpr FrameLayout FULLSCREEN{{0, ModalDialog::DIALOG_HEADERSIZE},
                                 {-150, 145},
                                 centredOn({100, 137}, {760, 280}),
                                 {.size = 120, .lineSpacing = -20}};

/// The band is cut from the frame's picture, whose top rim must lie beyond the edge of the screen.
constexpr double HEADER_RIM = 24;

// The band is 290 + 24 = 314 high and starts 24 above the area, so its lower edge still meets the
// top of a fullscreen page.
void addHeaderBand(const UiKit& kit, Node& parent, const Rect& area) {
    const Texture band = kit.images.uiTexture(assets::DIALOG_BACK).region(assets::DIALOG_BACK_HEADER_RECT);
    parent
        .add<NineSlice>(band, assets::DIALOG_BACK_HEADER_SUBRECT, area.width,
                        ModalDialog::DIALOG_HEADERSIZE + HEADER_RIM)
        .setPosition(area.x, area.y - HEADER_RIM);
}

} // namespace

ModalDialog::ModalDialog(std::string_view name, const UiKit& kit) : Node(name), kit_(kit) {
    setAttached(false);
}

std::string ModalDialog::text(std::string_view stringId) const {
    return kit_.local.text(stringId);
}

DialogPage& ModalDialog::newPage() {
    window_.remove();
    window_ = add();
    underlay_ = window_->add();
    auto& page = window_->add<DialogPage>(kit_);
    page_ = page;
    return page;
}

void ModalDialog::show(const Frame& frame, const DialogShowOptions& options) {
    // Must come before `buildFrame`, which reads `hideButtonHide`, and before the event, which
    // carries the delay.
    options_ = options;
    buildFrame(frame);
    setPosition(0, frame.drop);
    setAttached(true);
    setVisible(true);
    bringToFront();
    enter(Phase::Opening);
    dispatch(ModalDialogShow{eventData()});
    // A listener may have closed it again.
    if (phase_ == Phase::Opening) {
        startOpening();
    }
}

void ModalDialog::buildFrame(const Frame& frame) {
    const Rect area = centredOn({}, frame.size);
    const FrameLayout& layout = frame.mode == ViewMode::Standard ? STANDARD : FULLSCREEN;
    page_->setPosition(area.topLeft() + layout.page);
    if (frame.mode == ViewMode::Standard) {
        NineSlice& back = kit_.panel(*window_, assets::DIALOG_BACK, assets::DIALOG_BACKRECT, area);
        back.setName("frame");
        // Takes the page's place among the children: the page moves in front of the frame, and the
        // underlay stays behind both.
        back.setIndex(page_->index());
    } else {
        addHeaderBand(kit_, *window_, area);
    }

    Button& close = addIconButton(kit_, *window_, "close", CLOSE_BUTTON);
    close.setPosition(Point{area.right(), area.y} + layout.closeButton);
    close.setVisible(!options_.hideButtonHide);
    kit_.onClick(close, [this] { startClosing(); });

    TextField& title = kit_.label(*window_, frame.title, layout.title, layout.titleStyle);
    title.setName("title");
    // The window's origin is the frame's middle, so only the height must be counted from the top
    // edge: 11 - 650 = -639 in a frame 1300 high.
    title.setY(area.y + layout.title.y);
}

// With a delay of 0.3 the sound comes after 0.3 seconds, and input is taken after 0.3 + 0.5 = 0.8.
// Without animation both come after 0.3, and until then the window is there but transparent.
void ModalDialog::startOpening() {
    if (options_.sound) {
        afterDelay([this] { soundOpenPlay(); });
    }
    window_->setAlpha(0);
    if (options_.withoutAnimation) {
        afterDelay([this] { enableAll(); });
        return;
    }
    window_->setScale(options_.withoutAnimationScale ? 1 : CLOSED_SCALE);
    window_->tween(OPEN_SECONDS, ease::outBack).alpha(1).scale(1).delay(options_.delay).onComplete([this] {
        enableAll();
    });
}

// Tied to `opening_`, so that a dialog closed during its delay neither sounds nor opens
// afterwards. Without a delay the action runs before this returns.
void ModalDialog::afterDelay(std::function<void()> action) {
    if (options_.delay > 0) {
        kit_.scheduler.after(opening_, options_.delay * MS_PER_SECOND, std::move(action));
    } else {
        action();
    }
}

// Needs a window, which is why `hideQuietly` enters `Closed` before it removes it.
void ModalDialog::enter(Phase phase) {
    phase_ = phase;
    opening_.renew();
    window_->stopTweens();
    window_->setTouchable(phase == Phase::Open);
}

void ModalDialog::enableAll() {
    enter(Phase::Open);
    // Without animation nothing else has undone the zero that `startOpening` set.
    window_->setAlpha(1);
    if (testerIteration_) {
        testerStep(testerIteration_());
    }
}

void ModalDialog::soundOpenPlay() {
    kit_.sounds.soundPlay(assets::SOUND_WINDOW_OPEN);
}

void ModalDialog::backKeyPressed() {
    if (takesInput() && !options_.hideButtonHide) {
        closeButtonClick();
    }
}

void ModalDialog::closeButtonClick() {
    kit_.sounds.soundPlay(assets::SOUND_CLICK);
    startClosing();
}

void ModalDialog::startClosing() {
    if (options_.sound) {
        kit_.sounds.soundPlay(assets::SOUND_WINDOW_CLOSE);
    }
    // Must precede the closing tween, because it stops the tweens of the window.
    enter(Phase::Closing);
    window_->tween(CLOSE_SECONDS, ease::outBack)
        .alpha(0)
        .scale(options_.withoutAnimationScale ? 1 : CLOSED_SCALE)
        .onComplete([this] { hide(); });
}

// Listeners to the event from `beforeHide` may call this again; `Leaving` turns them back, so the
// event is not repeated.
void ModalDialog::hide() {
    if (!isOpen() || phase_ == Phase::Leaving) {
        return;
    }
    enter(Phase::Leaving);
    beforeHide();
    // Unless a listener has shown it anew.
    if (phase_ == Phase::Leaving) {
        hideQuietly();
        afterHide();
    }
}

void ModalDialog::hideQuietly() {
    if (!isOpen()) {
        return;
    }
    enter(Phase::Closed);
    window_.remove();
    setAttached(false);
    dispatch(ModalDialogHide{eventData()});
}

DialogEventData ModalDialog::eventData() {
    return {this, name(), options_.delay, !options_.withoutAnimation};
}

} // namespace lumora
