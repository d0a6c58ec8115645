/*
 * Takes a line apart from the front, as views into the caller's text, which must therefore outlive
 * the line and the words taken from it. rest_ stays trimmed, so it is empty exactly when nothing
 * is left.
 */
#include "script_line.hpp"

#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"
#include "step_failure.hpp"

#include <utility>

namespace lumora::drive {

ScriptLine::ScriptLine(std::string_view text) : rest_(trim(text)) {
    if (rest_.starts_with('#')) {
        // A remark becomes an empty line. A # further on is ordinary text.
        rest_ = {};
    }
}

std::string_view ScriptLine::peek() const {
    // For the last word no blank is found, and substr then takes all that is left.
    return rest_.substr(0, rest_.find_first_of(" \t"));
}

bool ScriptLine::nextIsNumber() const {
    return parseNumber(peek()).has_value();
}

std::string_view ScriptLine::word() {
    if (finished()) {
        throw StepFailure("the line ends too soon");
    }
    const std::string_view next = peek();
    rest_ = trim(rest_.substr(next.size()));
    return next;
}

double ScriptLine::number() {
    const std::string_view text = word();
    if (const std::optional<double> value = parseNumber(text)) {
        return *value;
    }
    throw StepFailure("\"{}\" is not a number", text);
}

std::int64_t ScriptLine::wholeNumber() {
    const std::string_view text = word();
    if (const std::optional<std::int64_t> value = parseInt64(text)) {
        return *value;
    }
    throw StepFailure("\"{}\" is not a whole number", text);
}

std::string_view ScriptLine::rest() {
    if (finished()) {
        throw StepFailure("the line ends too soon");
    }
    // Leaves the line empty, so that a finish after it passes.
    return std::exchange(rest_, {});
}

void ScriptLine::finish() const {
    if (!finished()) {
        throw StepFailure("\"{}\" is more than the command takes", rest_);
    }
}

} // namespace lumora::drive
