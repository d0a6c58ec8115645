#pragma once

#include "display/text_field.hpp"

namespace lumora {

class TimeController;
struct UiKit;

/// "Tap to continue...", centred on its position. It gives the player a second to read, and then pulses,
/// on a dark plate of its own that stays steady, so that it reads over any board.
class ContinuePrompt : public Node {
public:
    ContinuePrompt(const UiKit& kit, const TimeController& time);

    [[nodiscard]] const TextField& text() const { return text_; }

private:
    void pulse(const TimeController& time);

    Node& plate_;
    TextField& text_;
    /// Nothing shows while this is below 0.
    double continueAmp_ = -1;
};

} // namespace lumora
