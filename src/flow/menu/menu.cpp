/*
 * Builds the title screen afresh on each show() and tears it down in hide(), so nothing of an
 * earlier entrance carries over. The logo, Play and Connect come in on staggered delays while the
 * screen takes no touches. Connect's scale tween ends last and calls finishEntrance(), which lets
 * touches in and starts the wobble. From then on each frame of the backdrop drives wobble(), which
 * moves both buttons and the backdrop from one shared phase and amplitude. Taps leave as
 * dispatched events.
 */
#include "flow/menu/menu.hpp"

#include "core/application_events.hpp"
#include "core/ports/analytics.hpp"
#include "core/record/dialog_states.hpp"
#include "core/social/social_lists.hpp"
#include "core/text/local.hpp"
#include "core/text/string_ids.hpp"
#include "flow/menu/menu_backdrop.hpp"
#include "resources/catalogue/texture_names.hpp"
#include "ui/options/button_options.hpp"
#include "ui/time_controller.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

constexpr Point LOGO_POSITION{818, 520};
constexpr double LOGO_SECONDS = 1.2;

constexpr double BUTTON_WIDTH = 768;
constexpr Point BUTTON_PIVOT{384, 115};
// Play starts at 1.5 seconds and Connect at 1.7, so Connect's half-second growth ends last, at
// 2.2. If these delays change, Connect must still finish last, because its end opens the screen to
// touches.
constexpr double PLAY_DELAY = Menu::START_DELAY + 1;
constexpr double CONNECT_DELAY = PLAY_DELAY + 0.2;

/// Connect's size, as a share of Play's.
constexpr double CONNECT_SCALE = 0.78;
constexpr Point CONNECT_ICON{160, 126};
constexpr double CONNECT_ICON_SCALE = 0.5;
constexpr double CONNECT_LABEL_LEFT = 256;
constexpr double CONNECT_LABEL_WIDTH = 440;

/// The title's motion at rest is slow and soft, and fills the window: its light turns over all of it and its
/// picture zooms, so that each of its frames is drawn whole. Shown every third tick, 20 frames a second, it
/// costs two thirds of what it does at 30.
constexpr int IDLE_TICKS = 3;

// One full swing takes 2π / 0.005, about 1257 milliseconds.
constexpr double WOBBLE_RADIANS_PER_MS = 0.005;
constexpr double WOBBLE_FADE_IN_MS = 1000;
// The opposite signs make a button wider as it gets flatter: at scale 0.9 a swing of 1 gives
// 0.9125 by 0.875.
constexpr Point WOBBLE_STRETCH{0.0125, -0.025};
// In radians; it puts Connect 300 milliseconds behind Play.
constexpr double CONNECT_PHASE_LAG = 1.5;

/// A taller screen gets larger buttons, further apart.
struct ButtonLayout {
    double scale;
    Point play;
    Point connect;
};

// At the design height `tallness` is 0: scale 0.9, Play at 1010, Connect at 1280. At 2730 it is 1:
// scale 1.05, Play at 1040, Connect at 1360. Shorter screens stay at 0, while taller ones go on
// past 1.
ButtonLayout layOutButtons(const Viewport& viewport) {
    constexpr double TALL_HEIGHT = 2730;
    // 0 at 3:4 and 1 at 9:16.
    const double tallness =
        std::max(0.0, (viewport.totalHeight - DESIGN_HEIGHT) / (TALL_HEIGHT - DESIGN_HEIGHT));
    const Point play{DESIGN_CENTRE.x, 1010 + 30 * tallness};
    return {0.9 + 0.15 * tallness, play, play + Point{0, 270 + 50 * tallness}};
}

Button& addButton(const UiKit& kit, Node& parent, std::string_view name, std::string_view caption, Rgb tint,
                  Point position) {
    Button& button = kit.textButton(parent, name, caption, BUTTON_WIDTH, tint);
    button.setPivot(BUTTON_PIVOT);
    button.setPosition(position);
    // A disabled button keeps its full opacity, so Play does not fade when its own tap disables
    // it.
    button.setDisabledAlpha(1);
    return button;
}

/// Answers the tween that ends last.
Tween& popIn(Button& button, double scale, double delay) {
    // The start values are set at once, since the tweens only begin after the delay and the button
    // would otherwise stand there at full size.
    button.setAlpha(0);
    button.setScale(0.1);
    button.tween(0.15, ease::in).alpha(1).delay(delay);
    return button.tween(0.5, ease::outBack).scale(scale).delay(delay);
}

void squash(Button& button, double scale, double swing) {
    button.setScale(scale + WOBBLE_STRETCH.x * swing, scale + WOBBLE_STRETCH.y * swing);
}

} // namespace

Menu::Menu(const Services& services)
    : Node("Menu"), services_(services), constructed_(services.kit.scheduler, lifetime()) {
    setVisible(false);
    setIdleTicks(IDLE_TICKS);
}

void Menu::show() {
    // Clears the children and the pending timer of an earlier show(), so that calling it twice
    // does not double them.
    hide();
    services_.analytics.event("MENU_SHOW");
    // Taps during the entrance would reach buttons that are still growing; finishEntrance() turns
    // touches on again.
    setTouchable(false);
    setVisible(true);

    const UiKit& kit = services_.kit;
    const ButtonLayout layout = layOutButtons(kit.viewport);
    const bool firstLaunch = services_.dialogStates.firstLaunch();
    // Must be set before the buttons are added, because both of them pop in to a multiple of it.
    scaleGfx_ = layout.scale;
    backdrop_ = add<MenuBackdrop>(kit, services_.random);
    addLogo();
    addPlayButton(layout.play, firstLaunch);
    addConnectButton(layout.connect, firstLaunch);
    add<ButtonOptions>(kit, services_.preferences, services_.backKey,
                       services_.os == Os::Android ? ButtonOptions::Mode::Settings
                                                   : ButtonOptions::Mode::SettingsWithoutExit);

    constructed_.after(ApplicationModuleConstructed::CONSTRUCTED_DELAY,
                       [this] { dispatch(ApplicationModuleConstructed{}); });
}

void Menu::hide() {
    // Without this the delayed ApplicationModuleConstructed would still be dispatched from a
    // hidden screen.
    constructed_.cancel();
    removeChildren();
    setVisible(false);
}

void Menu::updateButtonConnect(bool login) {
    // hide() does not reset the handle; it is empty once the button has been removed.
    if (connect_) {
        connect_->caption()->setText(
            services_.kit.local.text(login ? strings::MENU_BUTTON_LOGOUT : strings::MENU_BUTTON_LOGIN));
    }
}

void Menu::addLogo() {
    Image& logo = services_.kit.picture(*this, assets::MENU_LOGO, {LOGO_POSITION.x, 0});
    logo.setAlpha(0);
    logo.tween(LOGO_SECONDS, ease::outBack).y(LOGO_POSITION.y).alpha(1).delay(START_DELAY);
}

void Menu::addPlayButton(Point position, bool firstLaunch) {
    const UiKit& kit = services_.kit;
    play_ = addButton(kit, *this, "play", kit.local.text(strings::MENU_BUTTON_PLAY), assets::UI_COLOR_MAGENTA,
                      position);
    popIn(*play_, scaleGfx_, PLAY_DELAY);
    // `firstLaunch` is captured as it was when the screen was shown, so clearing the stored flag
    // on the next line does not change which event goes out.
    kit.onClick(*play_, [this, firstLaunch] {
        services_.dialogStates.setFirstLaunch(false);
        // Stops a second tap from dispatching again. Play stays disabled until show() builds a new
        // one.
        play_->setEnabled(false);
        if (firstLaunch) {
            dispatch(MenuPlayFirstLevel{});
        } else {
            dispatch(MenuPlay{});
        }
    });
}

void Menu::addConnectButton(Point position, bool firstLaunch) {
    const UiKit& kit = services_.kit;
    connect_ = addButton(kit, *this, "connect", {}, assets::UI_COLOR_BLUECONNECT, position);
    // On the first launch Connect is hidden and disabled but still built, because the end of its
    // tween finishes the entrance for the whole screen.
    connect_->setVisible(!firstLaunch);
    connect_->setEnabled(!firstLaunch);
    kit.picture(connect_->face(), assets::MENU_BUTTON_CONNECT_ICON, CONNECT_ICON, CONNECT_ICON_SCALE);

    TextField& label = *connect_->caption();
    TextStyle style = label.style();
    style.hAlign = HAlign::Left;
    label.setStyle(style);
    // The label starts right of the icon and ends at 256 + 440 = 696, within the button's width of
    // 768.
    label.setX(CONNECT_LABEL_LEFT);
    label.setSize(CONNECT_LABEL_WIDTH, label.size().height);
    // The button was made with an empty caption; its text comes from the login status here.
    updateButtonConnect(services_.social.loginStatus());

    popIn(*connect_, CONNECT_SCALE * scaleGfx_, CONNECT_DELAY).onComplete([this] { finishEntrance(); });
    kit.onClick(*connect_, [this] { dispatch(MenuConnectClick{}); });
}

void Menu::finishEntrance() {
    setTouchable(true);
    animTime_ = 0;
    animAmp_ = 0;
    play_->setIdling(true);
    connect_->setIdling(true);
    // The handler sits on the backdrop, so it goes when hide() removes the children. On the menu
    // itself, one more would pile up with each show().
    backdrop_->on<EnterFrame>([this] { wobble(services_.time.deltaTimeIndependent()); });
    dispatch(MenuFreeBonusDialogShow{});
}

void Menu::wobble(double milliseconds) {
    animTime_ += WOBBLE_RADIANS_PER_MS * milliseconds;
    // The amplitude grows from 0 to 1 within a second, so the buttons leave their resting scale
    // without a jump. A frame of 16 milliseconds adds 0.016 to it and 0.08 radians to the phase.
    animAmp_ = std::min(1.0, animAmp_ + milliseconds / WOBBLE_FADE_IN_MS);
    squash(*play_, scaleGfx_, animAmp_ * std::sin(animTime_));
    squash(*connect_, CONNECT_SCALE * scaleGfx_, animAmp_ * std::sin(animTime_ - CONNECT_PHASE_LAG));
    backdrop_->breathe(animTime_, animAmp_);
}

} // namespace lumora
