#pragma once

#include "display/clips/formula.hpp"
#include "display/geometry.hpp"

#include <pugixml.hpp>

#include <optional>
#include <vector>

namespace lumora {

/// An element of a clip file, with the variables in force where it stands. It hides formulas and
/// `<repeat>` from those who read it. Whatever is malformed throws `ClipError`.
class ClipElement {
public:
    ClipElement(pugi::xml_node node, ClipVariables variables)
        : node_(node), variables_(std::move(variables)) {}

    [[nodiscard]] std::string_view tag() const { return node_.name(); }
    [[nodiscard]] std::optional<std::string> text(const char* attribute) const;
    [[nodiscard]] std::string requiredText(const char* attribute) const;
    [[nodiscard]] double number(const char* attribute, double fallback) const;
    [[nodiscard]] std::optional<Point> point(const char* attribute) const;
    /// What its `with` assigns.
    [[nodiscard]] ClipVariables assignments() const;
    /// Catches misspellings: `allowed` holds the attributes' names, separated by spaces.
    void allowOnly(std::string_view allowed) const;

    /// The same element, with more variables; they win over those that it has.
    [[nodiscard]] ClipElement with(ClipVariables overrides) const;
    /// With every `<repeat>` written out.
    [[nodiscard]] std::vector<ClipElement> children() const;

private:
    [[nodiscard]] std::vector<std::string> repeatValues() const;

    pugi::xml_node node_;
    ClipVariables variables_;
};

} // namespace lumora
