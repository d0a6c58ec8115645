#pragma once

#include "core/typed_id.hpp"
#include "platform/json_fields.hpp"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Turns the stores' records into JSON and back; for this folder's .cpp files only. A record takes part by
/// listing its keys once, in a specialisation of `Keys`:
///
///     template <>
///     struct Keys<ProductAmount> {
///         static void each(auto& record, auto&& key) { key("id", record.id); key("qty", record.qty); }
///     };
///
/// Reading forgives: a value of the wrong type leaves its target as it was, and so costs that value only.
namespace lumora::codec {

template <typename Record>
struct Keys;

/// `read` answers whether the JSON was of the right type.
template <typename Value>
struct Codec {
    static Json write(const Value& record) {
        Json json = Json::object();
        Keys<Value>::each(record, [&]<typename Field>(const char* name, const Field& field) {
            if (Json value = Codec<Field>::write(field); !value.is_null()) {
                json[name] = std::move(value);
            }
        });
        return json;
    }

    static bool read(const Json& json, Value& record) {
        Keys<Value>::each(record, [&]<typename Field>(const char* name, Field& field) {
            if (const auto found = json.find(name); found != json.end()) {
                Codec<Field>::read(*found, field);
            }
        });
        return json.is_object();
    }
};

template <typename Value>
[[nodiscard]] Json write(const Value& value) {
    return Codec<Value>::write(value);
}

template <typename Value>
bool read(const Json& json, Value& value) {
    return Codec<Value>::read(json, value);
}

template <typename Plain>
requires std::same_as<Plain, bool> || std::same_as<Plain, std::string>
struct Codec<Plain> {
    static Json write(const Plain& value) { return value; }

    static bool read(const Json& json, Plain& value) {
        const bool fits = std::same_as<Plain, bool> ? json.is_boolean() : json.is_string();
        if (fits) {
            json.get_to(value);
        }
        return fits;
    }
};

template <typename Number>
requires std::is_arithmetic_v<Number> &&(!std::same_as<Number, bool>)struct Codec<Number> {
    /// Whole numbers stay exact below this, and a sum of two instants cannot overflow.
    static constexpr double LIMIT = std::min(0x1p53, static_cast<double>(std::numeric_limits<Number>::max()));

    static Json write(Number value) { return value; }

    /// A whole number has no fraction, and one without a sign is not below 0.
    static bool read(const Json& json, Number& value) {
        if (!json.is_number()) {
            return false;
        }
        const double number = json.get<double>();
        const bool fits = std::abs(number) <= LIMIT &&
                          (std::is_floating_point_v<Number> || std::trunc(number) == number) &&
                          (std::is_signed_v<Number> || number >= 0);
        if (fits) {
            value = static_cast<Number>(number);
        }
        return fits;
    }
};

template <typename Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static Json write(Enum value) { return static_cast<int>(value); }

    static bool read(const Json& json, Enum& value) {
        int number = static_cast<int>(value);
        const bool fits = codec::read(json, number);
        value = static_cast<Enum>(number);
        return fits;
    }
};

/// An id is stored as its number.
template <typename Kind>
struct Codec<TypedId<Kind>> {
    static Json write(TypedId<Kind> id) { return id.value(); }

    static bool read(const Json& json, TypedId<Kind>& id) {
        int number = id.value();
        const bool fits = codec::read(json, number);
        id = TypedId<Kind>{number};
        return fits;
    }
};

template <typename Value>
struct Codec<std::optional<Value>> {
    static Json write(const std::optional<Value>& value) { return value ? codec::write(*value) : Json(); }

    static bool read(const Json& json, std::optional<Value>& value) {
        Value present{};
        const bool fits = codec::read(json, present);
        if (fits) {
            value = std::move(present);
        }
        return fits;
    }
};

template <typename List>
[[nodiscard]] Json writeList(const List& list) {
    Json json = Json::array();
    for (const auto& element : list) {
        json.push_back(write(element));
    }
    return json;
}

/// An element of the wrong type becomes an empty one, so that the others keep their places.
template <typename Element>
struct Codec<std::vector<Element>> {
    static Json write(const std::vector<Element>& list) { return writeList(list); }

    static bool read(const Json& json, std::vector<Element>& list) {
        if (json.is_array()) {
            list.clear();
            for (const Json& element : json) {
                codec::read(element, list.emplace_back());
            }
        }
        return json.is_array();
    }
};

template <typename Element, std::size_t SIZE>
struct Codec<std::array<Element, SIZE>> {
    static Json write(const std::array<Element, SIZE>& list) { return writeList(list); }

    static bool read(const Json& json, std::array<Element, SIZE>& list) {
        for (std::size_t index = 0; json.is_array() && index < std::min(SIZE, json.size()); ++index) {
            codec::read(json[index], list[index]);
        }
        return json.is_array();
    }
};

template <typename Key>
inline constexpr bool IS_ID = false;
template <typename Kind>
inline constexpr bool IS_ID<TypedId<Kind>> = true;

template <typename Key>
concept NumberKey = std::integral<Key> || IS_ID<Key>;

template <typename Key>
[[nodiscard]] std::string numberText(Key key) {
    if constexpr (std::integral<Key>) {
        return std::to_string(key);
    } else {
        return std::to_string(key.value());
    }
}

/// An object, whose keys are texts, whole numbers or ids.
template <typename Key, typename Value, typename Order>
struct Codec<std::map<Key, Value, Order>> {
    static Json write(const std::map<Key, Value, Order>& table) {
        Json json = Json::object();
        for (const auto& [key, value] : table) {
            if constexpr (NumberKey<Key>) {
                json[numberText(key)] = codec::write(value);
            } else {
                json[key] = codec::write(value);
            }
        }
        return json;
    }

    static bool read(const Json& json, std::map<Key, Value, Order>& table) {
        if (!json.is_object()) {
            return false;
        }
        table.clear();
        for (const auto& entry : json.items()) {
            const Json name = NumberKey<Key> ? Json::parse(entry.key(), nullptr, false) : Json(entry.key());
            Key key{};
            Value value{};
            if (codec::read(name, key) && codec::read(entry.value(), value)) {
                table[key] = std::move(value);
            }
        }
        return true;
    }
};

} // namespace lumora::codec
