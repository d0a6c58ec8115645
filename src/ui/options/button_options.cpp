/*
 * Runs the corner button and the settings panel that slides up behind it. Taps on the corner and
 * on the dimmed backdrop, as well as calls from the owner, meet in `act`, which sends a request
 * for the dialog in window mode and otherwise opens or closes the panel. The node refuses touches
 * during a slide, and `openOptions_` changes only when the slide ends. Choices made in the panel
 * leave as events; this class stores no setting itself.
 */
#include "ui/options/button_options.hpp"

#include "core/application_events.hpp"
#include "core/entry/back_key.hpp"
#include "core/record/preferences.hpp"
#include "resources/catalogue/sound_names.hpp"
#include "resources/sound/sound_manager.hpp"
#include "ui/options/option_buttons.hpp"
#include "ui/options/options_events.hpp"

namespace lumora {
namespace {

constexpr Point CORNER{150, -150};
constexpr double BUTTON_SCALE = 0.88;
constexpr double FIRST_BUTTON_X = 320;
constexpr double BUTTON_STEP = 280;

// Panel coordinates count from the middle of the corner button, not from the corner of the screen.
constexpr Point PANEL_CORNER{-176, -176};
constexpr double PANEL_BARE_WIDTH = 436;
constexpr double PANEL_WIDTH_PER_BUTTON = 288;
constexpr double PANEL_HEIGHT = 480;
constexpr double PANEL_CLOSED_Y = 300;
constexpr double DIMMING = 0.3;
constexpr double CLOSED_ICON_ALPHA = assets::UI_ALPHA_OPTIONS_BUTTONS * 0.8;

constexpr double POP_START_SCALE = 0.2;
// In seconds.
constexpr double POP_DELAY = 0.2;
constexpr double OPEN_TIME = 0.5;
constexpr double CLOSE_TIME = 0.3;
constexpr double ENABLE_TIME = 0.3;

} // namespace

ButtonOptions::ButtonOptions(const UiKit& kit, const Preferences& preferences, BackKey& backKey, Mode mode)
    : kit_(kit),
      mode_(mode),
      hub_(add()),
      backdrop_(addBackdrop(hub_, assets::UI_COLOR_BACKGROUND, 0)),
      panel_(hub_.add()),
      corner_(kit.roundButton(hub_, "options", assets::UI_COLOR_OPTIONS_BUTTON)),
      cornerIcon_(kit.icon(corner_, mode == Mode::Window ? assets::OPTIONS_BUTTON_PAUSEICON
                                                         : assets::OPTIONS_BUTTON_GEARICON)) {
    // The origin sits on the bottom edge and y grows downwards, so the negative y of `CORNER`
    // lifts the button into view.
    setY(kit.viewport.totalBottom);
    hub_.setPosition(CORNER);
    corner_.setScale(BUTTON_SCALE);
    buildPanel(preferences);
    showOpen(false);

    kit.onClick(corner_, [this] { act(true); });
    // The backdrop exists all the time but takes touches only while the panel is fully open;
    // otherwise it would block the screen beneath.
    backdrop_.setTouchable(false);
    backdrop_.on<Touch>([this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended) {
            buttonOptionsClick();
        }
    });
    on<ApplicationOptionsButtonHide>([this] { setCornerEnabled(false); });
    on<ApplicationOptionsButtonShow>([this] { setCornerEnabled(true); });
    // The back key sends the exit event in every mode, even in `SettingsWithoutExit`, where the
    // panel has no exit button.
    backKey.pressed.connect(lifetime(), [this] { dispatch(ButtonOptionsExit{}); });
}

template <Event E>
Button& ButtonOptions::addLeavingButton(std::string_view name, std::string_view icon, Rgb tint) {
    Button& button = addOptionButton(kit_, panel_, name, icon, tint);
    kit_.onClick(button, [this] {
        // Closing comes first, so listeners hear `ButtonOptionsClose` before the button's own
        // event.
        closePanel();
        dispatch(E{});
    });
    return button;
}

void ButtonOptions::buildPanel(const Preferences& preferences) {
    panelButtons_ = {
        &addToggleButton(kit_, panel_, Toggle::Music, preferences.music(),
                         [this](bool on) { dispatch(ButtonOptionsMusicChangeState{on}); }),
        &addToggleButton(kit_, panel_, Toggle::Sound, preferences.sound(),
                         [this](bool on) { dispatch(ButtonOptionsSoundChangeState{on}); }),
    };
    if (HELP_ENABLED) {
        panelButtons_.push_back(&addLeavingButton<HelpDialogShow>("help", assets::OPTIONS_BUTTON_HELPICON,
                                                                  assets::UI_COLOR_GREEN));
    }
    if (mode_ != Mode::SettingsWithoutExit) {
        panelButtons_.push_back(&addLeavingButton<ButtonOptionsExit>("exit", assets::OPTIONS_BUTTON_EXITICON,
                                                                     assets::UI_COLOR_REDMAGENTA));
    }

    // The plate grows with the buttons. Four of them stand at x 320, 600, 880 and 1160 on a plate
    // 436 + 4 * 288 = 1588 wide; without the exit button it is 1300.
    Rect back{PANEL_CORNER.x, PANEL_CORNER.y, PANEL_BARE_WIDTH, PANEL_HEIGHT};
    for (double x = FIRST_BUTTON_X; Button * button : panelButtons_) {
        button->setX(x);
        x += BUTTON_STEP;
        back.width += PANEL_WIDTH_PER_BUTTON;
    }
    NineSlice& plate = kit_.panel(panel_, assets::OPTIONS_BACK, assets::OPTIONS_BACKRECT, back);
    // The plate takes touches itself, so a tap between the buttons does not reach the backdrop and
    // close the panel. It is created after the buttons, as its width depends on them, and must
    // therefore be sent behind them.
    plate.setTouchable(true);
    plate.sendToBack();
    panel_.setVisible(false);
}

void ButtonOptions::buttonOptionsClick() {
    kit_.sounds.soundPlay(assets::SOUND_CLICK);
    act(false);
}

// `byTouch` matters only in window mode, where a call from code asks for the dialog without its
// animation.
void ButtonOptions::act(bool byTouch) {
    if (mode_ == Mode::Window) {
        dispatch(ButtonOptionsOpenWindow{.withoutAnimation = !byTouch});
    } else if (openOptions_) {
        closePanel();
    } else {
        openPanel();
    }
}

void ButtonOptions::openPanel() {
    setTouchable(false);
    kit_.sounds.soundPlay(assets::SOUND_SETUPPANEL_OPEN);
    dispatch(ButtonOptionsOpen{});
    showOpen(true);
    panel_.setVisible(true);
    panel_.setY(PANEL_CLOSED_Y);
    // Touches return only once the panel has arrived, together with the flag that makes the next
    // `act` close it.
    panel_.tween(OPEN_TIME, ease::outBack).y(0).onComplete([this] {
        setTouchable(true);
        backdrop_.setTouchable(true);
        openOptions_ = true;
    });
    for (Button* button : panelButtons_) {
        button->setScale(POP_START_SCALE);
        // The buttons start 0.2 s after the panel and so go on bouncing for 0.2 s after touches
        // are back.
        button->tween(OPEN_TIME, ease::outBounce).scale(BUTTON_SCALE).delay(POP_DELAY);
    }
}

void ButtonOptions::closePanel() {
    setTouchable(false);
    // The backdrop is switched off separately, because the node as a whole becomes touchable again
    // when the slide ends.
    backdrop_.setTouchable(false);
    kit_.sounds.soundPlay(assets::SOUND_SETUPPANEL_CLOSE);
    showOpen(false);
    panel_.tween(CLOSE_TIME, ease::in).y(PANEL_CLOSED_Y).onComplete([this] {
        setTouchable(true);
        // Hiding is needed as well as sliding: at `PANEL_CLOSED_Y` the plate's top is at 300 - 176
        // = 124 from the hub, while the screen's edge is at 150.
        panel_.setVisible(false);
        openOptions_ = false;
    });
    dispatch(ButtonOptionsClose{});
}

void ButtonOptions::showOpen(bool open) {
    backdrop_.setAlpha(open ? DIMMING : 0);
    cornerIcon_.setAlpha(open ? assets::UI_ALPHA_OPTIONS_BUTTONS : CLOSED_ICON_ALPHA);
}

void ButtonOptions::setCornerEnabled(bool enabled) {
    Node& face = corner_.face();
    // A fade still running from an earlier show is stopped first, so that it does not enable the
    // corner again after a hide.
    face.stopTweens();
    if (enabled) {
        // The corner is enabled only when its face has finished fading in.
        face.tween(ENABLE_TIME, ease::inBack).alpha(1).onComplete([this] { corner_.setEnabled(true); });
    } else {
        corner_.setEnabled(false);
    }
}

} // namespace lumora
