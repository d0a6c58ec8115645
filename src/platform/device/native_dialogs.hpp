#pragma once

#include "platform/lifetime.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora {

struct Alert {
    std::string title;
    std::string message;
    std::string affirmative = "OK";
    /// Empty for an alert with one button.
    std::string negative;
};

struct Picker {
    std::string title;
    /// The first is selected to begin with.
    std::vector<std::string> entries;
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
    void showAlert(std::string title, std::string message) {
        ask(Lifetime(), {std::move(title), std::move(message)}, [](bool) {});
    }
};

} // namespace lumora
