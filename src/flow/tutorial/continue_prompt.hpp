#pragma once

#include "display/text_field.hpp"

namespace lumora {

class TimeController;
struct UiKit;

/// "Tap to continue...", centred on its position. It gives the player a second to read, and then pulses.
class ContinuePrompt : public TextField {
public:
    ContinuePrompt(const UiKit& kit, const TimeController& time);

private:
    void pulse(const TimeController& time);

    /// Nothing shows while this is below 0.
    double continueAmp_ = -1;
};

} // namespace lumora
