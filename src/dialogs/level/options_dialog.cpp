/*
 * Shows the options as four round buttons over a continue button. The two toggles dispatch their
 * new state and leave the dialog open, while help and exit close it with an event of their own.
 * Nothing is written to the preferences here.
 */
#include "dialogs/level/options_dialog.hpp"

#include "core/record/preferences.hpp"
#include "dialogs/parts/dialog_page.hpp"
#include "ui/options/option_buttons.hpp"

namespace lumora {
namespace {

constexpr Size FRAME{1100, 900};
// This frame is narrower than the other dialogs' frames, so it has a middle of its own in place of
// DialogPage::CENTRE_X.
constexpr double CENTRE_X = 525;
constexpr double ROW_Y = 90;
constexpr double ROW_STEP = 225;
constexpr double ROW_SCALE = 0.8;
constexpr Point CONTINUE{CENTRE_X, 400};
constexpr ButtonLook CONTINUE_LOOK{.width = 920, .scale = 0.8};

} // namespace

void OptionsDialog::show(const DialogShowOptions& options) {
    DialogPage& page = newPage();
    addRoundButtons(page);
    page.addButton("continue", strings::DIALOG_BUTTON_CONTINUE, CONTINUE, CONTINUE_LOOK, [this] { hide(); });
    ModalDialog::show({text(strings::DIALOG_OPTIONS), FRAME}, options);
    dispatch(OptionsDialogShow{});
}

void OptionsDialog::addRoundButtons(DialogPage& page) {
    // The preference only sets how the toggle starts out; later changes travel by event.
    Button& music = addToggleButton(kit(), page, Toggle::Music, preferences_.music(),
                                    [this](bool on) { dispatch(OptionsDialogMusicChangeState{on}); });
    Button& sound = addToggleButton(kit(), page, Toggle::Sound, preferences_.sound(),
                                    [this](bool on) { dispatch(OptionsDialogSoundChangeState{on}); });
    Button& help =
        addOptionButton(kit(), page, "help", assets::OPTIONS_BUTTON_HELPICON, assets::UI_COLOR_GREEN);
    Button& exit =
        addOptionButton(kit(), page, "exit", assets::OPTIONS_BUTTON_EXITICON, assets::UI_COLOR_REDMAGENTA);
    kit().onClick(help, [this] { hideWith(OptionsDialogHelpShow{}); });
    kit().onClick(exit, [this] { hideWith(OptionsDialogExit{}); });

    // Four buttons have three steps between them, so the first stands 1.5 steps left of the
    // middle: 187.5, then 412.5, 637.5 and 862.5. Another button would need this factor changed to
    // keep the row centred.
    double x = CENTRE_X - 1.5 * ROW_STEP;
    for (Button* button : {&music, &sound, &help, &exit}) {
        button->setPosition(x, ROW_Y);
        button->setScale(ROW_SCALE);
        x += ROW_STEP;
    }
}

} // namespace lumora
