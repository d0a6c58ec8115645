#pragma once

#include <cstdint>
#include <string_view>

namespace lumora::drive {

/// One line of a script, taken word by word. Asking for what is not there throws `StepFailure`.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    [[nodiscard]] bool finished() const { return rest_.empty(); }
    [[nodiscard]] bool nextIsNumber() const;

    std::string_view word();
    double number();
    std::int64_t wholeNumber();
    /// All that is left, spaces included.
    std::string_view rest();
    /// Refuses words that the command had no use for.
    void finish() const;

private:
    [[nodiscard]] std::string_view peek() const;

    std::string_view rest_;
};

} // namespace lumora::drive
