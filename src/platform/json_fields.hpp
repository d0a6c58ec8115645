#pragma once

#include "platform/arithmetic.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// For the source files of codecs only: it brings the whole JSON library with it.

namespace lumora {

using Json = nlohmann::json;

/// The member of that name; null when it is missing, or when `object` is no object.
[[nodiscard]] inline const Json& member(const Json& object, std::string_view name) {
    static const Json NONE;
    const auto found = object.find(name);
    return found == object.end() ? NONE : *found;
}

/// A JSON number with no fraction that the integer type holds as it stands; nothing for any other value.
template <std::integral Whole>
[[nodiscard]] std::optional<Whole> wholeOf(const Json& value) {
    using Limits = std::numeric_limits<Whole>;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::cmp_less_equal(number, Limits::max()) ? std::optional(static_cast<Whole>(number))
                                                          : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return std::in_range<Whole>(number) ? std::optional(static_cast<Whole>(number)) : std::nullopt;
    }
    if (value.is_number_float()) {
        // Written with a fraction or an exponent: 4.0 and 1e3 are whole, 2.5 is not. The bounds are exact
        // powers of two, so that no number that rounds to one of them slips through.
        const double number = value.get<double>();
        const double above = std::ldexp(1.0, Limits::digits);
        const double below = Limits::is_signed ? -above : 0.0;
        if (std::trunc(number) == number && number >= below && number < above) {
            return static_cast<Whole>(number);
        }
    }
    return std::nullopt;
}

/// Nothing when the value is of another type. A whole number has no fraction and fits its type: neither
/// 2.5 nor -1 is a count.
template <typename Value>
[[nodiscard]] std::optional<Value> valueOf(const Json& value) {
    if constexpr (std::is_same_v<Value, std::string>) {
        return value.is_string() ? std::optional(value.get<Value>()) : std::nullopt;
    } else if constexpr (std::is_same_v<Value, bool>) {
        return value.is_boolean() ? std::optional(value.get<Value>()) : std::nullopt;
    } else {
        return wholeOf<Value>(value);
    }
}

/// The bounds that a whole number of a document must keep.
struct WholeRange {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
};
/// A count, a total received, a score.
inline constexpr WholeRange NOT_NEGATIVE{.min = 0};
/// A total spent, which is kept as a negative number.
inline constexpr WholeRange NOT_POSITIVE{.max = 0};

/// A JSON number with no fraction, within the range. Nothing for any other value: a text such as "43", null,
/// a Boolean, a fraction, an object, or a number out of range.
[[nodiscard]] inline std::optional<int> wholeNumber(const Json& value, WholeRange range = {}) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    const bool fits =
        std::isfinite(number) && std::trunc(number) == number && number >= range.min && number <= range.max;
    return fits ? std::optional(static_cast<int>(number)) : std::nullopt;
}

template <typename Value>
[[nodiscard]] std::optional<Value> field(const Json& object, std::string_view name) {
    return valueOf<Value>(member(object, name));
}

[[nodiscard]] inline std::string textField(const Json& object, std::string_view name) {
    return field<std::string>(object, name).value_or("");
}

template <typename Value>
void putIfPresent(Json& object, const std::string& name, const std::optional<Value>& value) {
    if (value) {
        object[name] = *value;
    }
}

inline void putUnlessEmpty(Json& object, const std::string& name, const std::string& text) {
    if (!text.empty()) {
        object[name] = text;
    }
}

/// Far more than any document of the game has.
inline constexpr int MAX_JSON_DEPTH = 32;

/// A text that nests deeper than `MAX_JSON_DEPTH`. Copying or writing out such a value would exhaust the
/// stack, and building it would take the heap.
struct JsonTooDeep : std::runtime_error {
    JsonTooDeep() : std::runtime_error("the text nests too deep") {}
};

/// As `Json::parse`, but a text that nests too deep throws `JsonTooDeep` as soon as the parser reaches that
/// depth, before the rest is read or built.
[[nodiscard]] inline Json parseShallowJson(std::string_view text, bool allowExceptions = true) {
    const Json::parser_callback_t refuseDeep = [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= MAX_JSON_DEPTH) {
            throw JsonTooDeep();
        }
        return true;
    };
    return Json::parse(text, refuseDeep, allowExceptions);
}

/// Discarded (`is_discarded`) when the text is not JSON, or nests too deep.
[[nodiscard]] inline Json parseJson(std::string_view text) {
    try {
        return parseShallowJson(text, false);
    } catch (const JsonTooDeep&) {
        return Json::value_t::discarded;
    }
}

/// Names and error texts come from outside, so bytes that are not UTF-8 are replaced, not thrown at.
[[nodiscard]] inline std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace lumora
