#pragma once

#include "platform/lifetime.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

/// The player's language beside texts that stay in English wherever the game runs. Empty where there is
/// none, or where the player reads English.
struct Gloss {
    std::string title;
    std::string message;
    /// One for each entry of a picker.
    std::vector<std::string> entries;
};

struct Alert {
    std::string title;
    std::string message;
    /// Empty for the device's own word for OK.
    std::string affirmative;
    /// Empty for an alert with one button.
    std::string negative;
    Gloss gloss;
};

struct Picker {
    std::string title;
    /// The first is selected to begin with.
    std::vector<std::string> entries;
    Gloss gloss;
};

/// The device's own modal dialogs, which stand above the game. They are shown one at a time, in order.
class NativeDialogs {
public:
    using AlertAnswer = std::function<void(bool affirmed)>;
    /// Nothing when the picker was cancelled.
    using PickerAnswer = std::function<void(std::optional<std::size_t> entry)>;

    virtual ~NativeDialogs() = default;

    virtual void ask(const Lifetime& owner, Alert alert, AlertAnswer answer) = 0;
    virtual void pick(const Lifetime& owner, Picker picker, PickerAnswer answer) = 0;

    /// For an alert whose answer does not matter.
    void showAlert(std::string title, std::string message, Gloss gloss = {}) {
        ask(Lifetime(), {.title = std::move(title), .message = std::move(message), .gloss = std::move(gloss)},
            [](bool) {});
    }
};

} // namespace lumora
