#pragma once

#include "ui/ui_kit.hpp"

namespace lumora {

/// The look that the lives and the coins share: a plate with a reading on it, and a button over its left end.
class CounterWidget : public Node {
public:
    /// What the plate says.
    [[nodiscard]] const std::string& reading() const { return reading_.text(); }

protected:
    struct Look {
        std::string_view name;
        std::string_view plate;
        std::string_view button;
        Rgb textColour;
        /// Below the top of the screen.
        double y;
    };

    CounterWidget(const UiKit& kit, const Look& look);

    [[nodiscard]] Button& button() { return button_; }
    void setReading(std::string_view text) { reading_.setText(text); }

private:
    TextField& reading_;
    Button& button_;
};

} // namespace lumora
