/*
 * Puts a button to sleep and wakes it in two steps. First a delayed fade makes it pressable while
 * still grey; then either the end of the adverts or a timer gives it back its colour and starts
 * its pulse. Whichever of the two comes first cancels the other.
 */
#include "dialogs/level/result_button.hpp"

#include "core/application_events.hpp"
#include "platform/scheduler.hpp"
#include "resources/animation/anim_manager.hpp"

namespace lumora {
namespace {

constexpr Rgb GREY = 0xAEA58B;
constexpr double ASLEEP_ALPHA = 0.25;
constexpr double USABLE_ALPHA = 0.5;
constexpr double GREY_FADE_SECONDS = 0.5;
constexpr double COLOURING_SECONDS = 0.25;
/// In case the advert never answers.
constexpr Millis LONGEST_WAIT = 7000;

constexpr ButtonLook RESTART{.scale = 0.8};
constexpr double RESTART_ABOVE_FOOT = 460;

void colourIn(Button& button, Rgb colour) {
    // The grey fade drives the same alpha, so it has to stop first. If it had not started yet, it
    // would no longer enable the button, hence the next line.
    button.stopTweens();
    button.setEnabled(true);
    button.tween(COLOURING_SECONDS).alpha(1).tint(colour).onComplete([&button] {
        AnimManager::createButtonAnimation(button, button.scaleX());
    });
}

} // namespace

// The button's tint and scale must be final before this call, since waking restores the one and
// pulses around the other.
void wakeAfterResult(const UiKit& kit, Button& button, Millis showDelay) {
    // The wait is a node of its own, so that removing it ends both ways out of it.
    Node& wait = button.add();
    // The tint is copied here, before the grey below replaces it.
    const auto wake = [&button, &wait, colour = button.tint()] {
        wait.remove();
        colourIn(button, colour);
    };
    wait.on<ApplicationAdsFinished>(wake);
    kit.scheduler.after(wait.lifetime(), static_cast<double>(showDelay + LONGEST_WAIT), wake);

    button.setDisabledAlpha(1);
    button.setEnabled(false);
    button.setTint(GREY);
    button.setAlpha(ASLEEP_ALPHA);
    // A `showDelay` of 2100 starts the fade at 1.6 seconds, and the button can be pressed from
    // then on.
    button.tween(GREY_FADE_SECONDS)
        .alpha(USABLE_ALPHA)
        .delay(inSeconds(showDelay) - GREY_FADE_SECONDS)
        .onStart([&button] { button.setEnabled(true); });
}

void addRestartButton(const UiKit& kit, DialogPage& page, double frameHeight, Millis showDelay,
                      DialogPage::Action action) {
    const Point centre{DialogPage::CENTRE_X, frameHeight - RESTART_ABOVE_FOOT};
    wakeAfterResult(kit,
                    page.addButton("restart", strings::DIALOG_RESTART, centre, RESTART, std::move(action)),
                    showDelay);
}

} // namespace lumora
