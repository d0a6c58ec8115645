/*
 * Reads the attributes and children of a clip element. Attribute values pass through `text`, which
 * works out formulas before anything is split or converted, so a formula may stand inside a
 * number, a point or a list. Variables travel downwards: a child starts with those of its parent,
 * and `with` lays more over them.
 */
#include "display/clips/clip_element.hpp"

#include "display/clips/clip_error.hpp"
#include "platform/text/strings.hpp"

#include <fmt/core.h>

namespace lumora {
namespace {

constexpr int MAX_REPEATS = 1000;

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    for (const std::string_view word : split(text, ' ')) {
        if (!word.empty()) {
            found.emplace_back(word);
        }
    }
    return found;
}

} // namespace

// An attribute that is present but empty gives an empty string, not nothing, so a fallback does
// not apply to it.
std::optional<std::string> ClipElement::text(const char* attribute) const {
    const pugi::xml_attribute found = node_.attribute(attribute);
    return found ? std::optional(expandFormulas(found.value(), variables_)) : std::nullopt;
}

std::string ClipElement::requiredText(const char* attribute) const {
    if (auto found = text(attribute)) {
        return std::move(*found);
    }
    throw ClipError(fmt::format("a <{}> lacks its '{}'", tag(), attribute));
}

double ClipElement::number(const char* attribute, double fallback) const {
    const auto found = text(attribute);
    return found ? clipNumber(*found) : fallback;
}

std::optional<Point> ClipElement::point(const char* attribute) const {
    const auto found = text(attribute);
    if (!found) {
        return std::nullopt;
    }
    const auto numbers = words(*found);
    if (numbers.size() != 2) {
        throw ClipError(fmt::format("{}='{}' is not two numbers", attribute, *found));
    }
    return Point{clipNumber(numbers[0]), clipNumber(numbers[1])};
}

// "a=1; b=2" assigns "1" to a and "2" to b; a name given twice keeps its last value. Formulas are
// expanded before the split, so they see this element's variables, not those assigned beside them.
ClipVariables ClipElement::assignments() const {
    ClipVariables assigned;
    const std::string list = text("with").value_or("");
    for (const std::string_view assignment : split(list, ';')) {
        if (const auto halves = split(assignment, '='); halves.size() == 2) {
            assigned[std::string(trim(halves[0]))] = trim(halves[1]);
        } else if (!trim(assignment).empty()) {
            throw ClipError(fmt::format("'{}' is not of the form name=value", trim(assignment)));
        }
    }
    return assigned;
}

void ClipElement::allowOnly(std::string_view allowed) const {
    const auto names = split(allowed, ' ');
    for (const pugi::xml_attribute attribute : node_.attributes()) {
        if (std::ranges::find(names, attribute.name()) == names.end()) {
            throw ClipError(fmt::format("a <{}> takes no '{}'", tag(), attribute.name()));
        }
    }
}

ClipElement ClipElement::with(ClipVariables overrides) const {
    // `insert` leaves keys that are already there alone, which is why the overrides win.
    overrides.insert(variables_.begin(), variables_.end());
    return {node_, std::move(overrides)};
}

std::vector<ClipElement> ClipElement::children() const {
    std::vector<ClipElement> found;
    for (const pugi::xml_node node : node_.children()) {
        if (node.type() != pugi::node_element) {
            continue;
        }
        ClipElement child(node, variables_);
        if (child.tag() != "repeat") {
            found.push_back(std::move(child));
            continue;
        }
        for (const std::string& value : child.repeatValues()) {
            // The call recurses, so nested repeats unroll too: 2 outer and 3 inner values give 6
            // copies, in document order.
            std::ranges::move(child.with({{child.text("var").value_or(""), value}}).children(),
                              std::back_inserter(found));
        }
    }
    return found;
}

std::vector<std::string> ClipElement::repeatValues() const {
    allowOnly("var count values");
    // `values` wins when `count` is given as well.
    if (const auto values = text("values")) {
        return words(*values);
    }
    const double count = clipNumber(requiredText("count"));
    if (count > MAX_REPEATS) {
        throw ClipError(fmt::format("a <repeat> may count to {} at most", MAX_REPEATS));
    }
    std::vector<std::string> values;
    // A negative count gives no values; without the `max`, its conversion to an unsigned size
    // would be undefined.
    values.reserve(static_cast<std::size_t>(std::max(0.0, count)));
    // The comparison is made in doubles, so a count of 2.5 yields 0, 1 and 2.
    for (int index = 0; index < count; ++index) {
        values.push_back(std::to_string(index));
    }
    return values;
}

} // namespace lumora
