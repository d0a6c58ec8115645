#pragma once

#include "levels/level_data.hpp"

#include <string_view>
#include <variant>
#include <vector>

namespace lumora {

/// A field of a level's record as level files and remote overrides spell it.
using FieldValue = std::variant<double, std::vector<double>, bool>;

enum class FieldResult { Set, UnknownField, WrongType, WrongLength, OutOfRange };

struct NamedField {
    std::string_view name;
    FieldValue value;
};

/// Sets the field of that name, unless the rules could not play with the value. Values that the rules clamp
/// or replace by a default are let through.
[[nodiscard]] FieldResult setField(LevelData& data, std::string_view name, const FieldValue& value);

/// Every field that is present.
[[nodiscard]] std::vector<NamedField> fieldsOf(const LevelData& data);

/// Completes "the field ...".
[[nodiscard]] std::string_view describe(FieldResult result);

} // namespace lumora
