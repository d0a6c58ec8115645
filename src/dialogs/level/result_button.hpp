#pragma once

#include "dialogs/parts/dialog_page.hpp"
#include "platform/clock.hpp"

namespace lumora {

/// Holds a button of a level's result back while the result is presented: it is grey and cannot be pressed
/// until shortly before `showDelay`. It takes its colour, and starts to pulse, once the advert that follows a
/// level has had its turn.
void wakeAfterResult(const UiKit& kit, Button& button, Millis showDelay);

/// The one button under a lost level or a bonus level, named "restart".
void addRestartButton(const UiKit& kit, DialogPage& page, double frameHeight, Millis showDelay,
                      DialogPage::Action action);

} // namespace lumora
