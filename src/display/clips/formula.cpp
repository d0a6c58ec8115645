/*
 * Replaces braces in attribute texts by variables or computed numbers. `Formula` builds no tree:
 * `sum` calls `product`, which calls `factor`, and each takes what it understands from the front
 * of `rest_`. That nesting gives the operators their precedence. Brackets lead from `factor` back
 * to `sum`.
 */
#include "display/clips/formula.hpp"

#include "display/clips/clip_error.hpp"
#include "display/geometry.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>

namespace lumora {
namespace {

/// Works a formula out while it reads it, by recursive descent.
class Formula {
public:
    // `text_` stays whole for error messages while `rest_` shrinks. Both are views, and the
    // variables a reference, so the arguments must outlive the object.
    Formula(std::string_view text, const ClipVariables& variables)
        : text_(text), rest_(text), variables_(variables) {}

    double value() {
        const double result = sum();
        // Leftover text is an error, as in "2 3", and so is a result that is not finite, as from
        // "1/0".
        if (!trim(rest_).empty() || !std::isfinite(result)) {
            fail();
        }
        return result;
    }

private:
    // The loop works from left to right: "7-2-1" is 4, not 6.
    double sum() {
        double result = product();
        while (const char sign = take("+-")) {
            result += sign == '+' ? product() : -product();
        }
        return result;
    }

    double product() {
        double result = factor();
        while (const char sign = take("*/%")) {
            const double right = factor();
            // The remainder takes the sign of the divisor, unlike `std::fmod`: "-1 % 4" is 3,
            // which suits positions around a circle.
            result = sign == '*'   ? result * right
                     : sign == '/' ? result / right
                                   : result - right * std::floor(result / right);
        }
        return result;
    }

    double factor() {
        // The minus binds to the next factor alone, so "2*-3" works as well as "-2*3". A failed
        // `take` still trims `rest_`, which `word` relies on, as it skips no spaces itself.
        if (take("-") != 0) {
            return -factor();
        }
        if (take("(") != 0) {
            return sumBefore(")");
        }
        const std::string_view name = word();
        if (take("(") != 0) {
            return call(name);
        }
        const auto variable = variables_.find(name);
        // A variable's text must be a number already; it is not worked out as a formula.
        if (const auto number = parseNumber(variable != variables_.end() ? variable->second : name)) {
            return *number;
        }
        throw ClipError(
            fmt::format("'{}' in {{{}}} is neither a number nor a variable that holds one", name, text_));
    }

    double call(std::string_view function) {
        if (function == "min" || function == "max") {
            // Two statements fix the order of reading; as arguments of one call, the halves could
            // be read in either order.
            const double first = sumBefore(",");
            const double second = sumBefore(")");
            return function == "min" ? std::min(first, second) : std::max(first, second);
        }
        const double argument = sumBefore(")");
        if (function == "sin") {
            return std::sin(radians(argument));
        }
        if (function == "cos") {
            return std::cos(radians(argument));
        }
        if (function == "abs") {
            return std::abs(argument);
        }
        if (function == "floor") {
            return std::floor(argument);
        }
        if (function == "random") {
            // The argument is the seed, so the same argument gives the same number whenever the
            // clip is built. Taking its bits keeps 0.25 and 0.5 apart, which a conversion to an
            // integer would not.
            return CosmeticRandom(std::bit_cast<std::uint64_t>(argument)).next();
        }
        throw ClipError(fmt::format("there is no function '{}'", function));
    }

    double sumBefore(std::string_view closer) {
        const double result = sum();
        if (take(closer) == 0) {
            fail();
        }
        return result;
    }

    /// The next character if it is one of `signs`, else 0.
    char take(std::string_view signs) {
        rest_ = trim(rest_);
        if (rest_.empty() || signs.find(rest_.front()) == std::string_view::npos) {
            return 0;
        }
        const char sign = rest_.front();
        rest_.remove_prefix(1);
        return sign;
    }

    std::string_view word() {
        const auto end = std::ranges::find_if_not(
            rest_, [](unsigned char each) { return std::isalnum(each) != 0 || each == '_' || each == '.'; });
        const std::string_view result(rest_.begin(), end);
        rest_.remove_prefix(result.size());
        return result;
    }

    [[noreturn]] void fail() const { throw ClipError(fmt::format("{{{}}} cannot be worked out", text_)); }

    std::string_view text_;
    std::string_view rest_;
    const ClipVariables& variables_;
};

} // namespace

std::string expandFormulas(std::string_view text, const ClipVariables& variables) {
    std::string result;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos) {
            throw ClipError(fmt::format("'{}' lacks a closing brace", text));
        }
        const std::string_view formula = trim(text.substr(open + 1, close - open - 1));
        // A lone variable name gives its text as it is, so it need not be a number: with i as 2,
        // "ray{i}" becomes "ray2" and "{i*10}" becomes "20". Inserted text is not searched for
        // braces again.
        const auto variable = variables.find(formula);
        result += text.substr(0, open);
        // Adding 0 turns a negative zero, which would spoil a name, into a plain one.
        result += variable != variables.end() ? variable->second
                                              : formatNumber(Formula(formula, variables).value() + 0.0);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double clipNumber(std::string_view text) {
    if (const auto number = parseNumber(text)) {
        return *number;
    }
    throw ClipError(fmt::format("'{}' is not a number", trim(text)));
}

} // namespace lumora
