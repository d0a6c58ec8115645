/*
 * Parses tracks and samples them at a frame. A text without a colon is one constant; otherwise it
 * lists keys such as "1:0; 11:100 in", whose order `parse` enforces because `at` searches them by
 * bisection. `valueOf` and `mix` supply what differs between value types.
 */
#include "display/clips/track.hpp"

#include "display/clips/clip_error.hpp"
#include "display/clips/formula.hpp"
#include "platform/text/strings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace lumora {
namespace {

struct NamedEasing {
    std::string_view name;
    Easing curve;
};

// The empty name serves keys that state no easing. "hold" keeps the ratio at 0, so the earlier
// value stands until the next key's frame is reached.
constexpr std::array<NamedEasing, 14> EASINGS{{
    {"", ease::linear},
    {"linear", ease::linear},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"inout", [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {"in3", ease::in},
    {"out3", ease::out},
    {"inout3", ease::inOut},
    {"sine", ease::cosInOut},
    {"backin", ease::inBack},
    {"back", ease::outBack},
    {"bounce", ease::outBounce},
    {"elastic", ease::outElastic},
    {"hold", [](double /*t*/) { return 0.0; }},
}};

Easing easingNamed(std::string_view name) {
    const auto* found = std::ranges::find(EASINGS, name, &NamedEasing::name);
    if (found == EASINGS.end()) {
        throw ClipError(fmt::format("there is no easing '{}'", name));
    }
    return found->curve;
}

template <typename Value>
Value valueOf(std::string_view text) {
    return Value(text);
}

template <>
double valueOf(std::string_view text) {
    return clipNumber(text);
}

template <>
Rgb valueOf(std::string_view text) {
    constexpr std::string_view FORM = "#rrggbb";
    constexpr int HEXADECIMAL = 16;
    Rgb colour = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so `front` never sees an empty text. `from_chars` stops at the
    // first character that is no hexadecimal digit, so "#12g456" ends early and is refused.
    if (text.size() != FORM.size() || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, colour, HEXADECIMAL).ptr != end) {
        throw ClipError(fmt::format("'{}' is not a colour of the form {}", text, FORM));
    }
    return colour;
}

double mix(double from, double to, double ratio) {
    return from + (to - from) * ratio;
}

// Texts cannot be blended, so the earlier one stays until the next key.
std::string mix(const std::string& from, const std::string& /*to*/, double /*ratio*/) {
    return from;
}

} // namespace

template <typename Value>
Track<Value> Track<Value>::parse(std::string_view text) {
    if (text.find(':') == std::string_view::npos) {
        return Track(valueOf<Value>(trim(text)));
    }
    std::vector<Key> keys;
    for (const std::string_view key : split(text, ';')) {
        // Allows a semicolon at the end. The text holds a colon, so at least one key remains or an
        // error is thrown.
        if (trim(key).empty()) {
            continue;
        }
        const auto halves = split(key, ':');
        if (halves.size() != 2) {
            throw ClipError(fmt::format("'{}' is not a key of the form FRAME:VALUE", trim(key)));
        }
        const double frame = clipNumber(halves[0]);
        // Equal frames are allowed and make a jump: from that frame on, the later key counts.
        if (!keys.empty() && frame < keys.back().frame) {
            throw ClipError(fmt::format("the key '{}' comes too late", trim(key)));
        }
        const std::string_view rest = trim(halves[1]);
        // The value ends at the first space and the easing follows: "11:100 in" is frame 11, value
        // 100, easing "in".
        const std::string_view value = rest.substr(0, rest.find(' '));
        keys.push_back({frame, valueOf<Value>(value), easingNamed(trim(rest.substr(value.size())))});
    }
    return Track(std::move(keys));
}

template <typename Value>
Value Track<Value>::at(double frame) const {
    // Finds the first key after `frame`. Before the first key and after the last, the nearest
    // value holds.
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    if (next == keys_.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == keys_.end()) {
        return last.value;
    }
    // The easing belongs to the key being approached: for "1:0; 11:100 in", frame 6 is halfway,
    // eased to 0.25, which gives 25. The divisor is above 0, as `next` lies after `frame` and
    // `last` does not.
    return mix(last.value, next->value, next->easing((frame - last.frame) / (next->frame - last.frame)));
}

// The templates are defined in this source file, so the types that others use must be instantiated
// here.
template class Track<double>;
template class Track<Rgb>;
template class Track<std::string>;

} // namespace lumora
