/*
 * Parses an override's JSON text and writes its fields one at a time into the caller's record. A
 * field that is refused costs one warning, while the fields around it still take effect.
 */
#include "levels/level_override.hpp"

#include "levels/level_fields.hpp"
#include "platform/log.hpp"

#include <nlohmann/json.hpp>

namespace lumora {

namespace {

using Json = nlohmann::json;

/// An override holds only numbers and lists of numbers, so it cannot reach a record's flags.
FieldResult overrideField(LevelData& data, std::string_view name, const Json& value) {
    if (value.is_number()) {
        return setField(data, name, value.get<double>());
    }
    // An empty list passes this test too, since `all_of` holds for no elements, and goes on to
    // `setField`.
    if (value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_number))) {
        return setField(data, name, value.get<std::vector<double>>());
    }
    return FieldResult::WrongType;
}

} // namespace

void applyOverride(LevelId id, std::string_view fields, LevelData& data, Log& log) {
    // With exceptions switched off, unreadable text gives a discarded value, which is no object
    // and so fails the test below.
    const Json object = Json::parse(fields, nullptr, false);
    if (!object.is_object()) {
        log.warning("The override of level {} is skipped: it cannot be read", id);
        return;
    }
    for (const auto& [name, value] : object.items()) {
        if (name == "id") {
            continue;
        }
        if (const FieldResult result = overrideField(data, name, value); result != FieldResult::Set) {
            log.warning("Level {} keeps its {}: the override's field {}", id, name, describe(result));
        }
    }
}

} // namespace lumora
