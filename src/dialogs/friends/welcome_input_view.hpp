#pragma once

#include "display/input_field.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

/// Without white space and vertical bars at both ends.
[[nodiscard]] std::string_view trimName(std::string_view name);

/// The field, named "name", in which the player types a name. A hint pulses in it while it is empty and idle.
class WelcomeInputView : public Node {
public:
    static constexpr std::size_t MAX_CHARACTERS = 20;

    WelcomeInputView(const UiKit& kit, Size box, std::string_view name);

    [[nodiscard]] std::string trimmedText() const { return std::string(trimName(field_.text())); }
    void dropFocus() { field_.dropFocus(); }

    Signal<bool> typingChanged;

private:
    void rest();

    TextField& hint_;
    InputField& field_;
};

} // namespace lumora
