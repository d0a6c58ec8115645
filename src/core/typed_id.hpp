#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstddef>
#include <functional>

namespace lumora {

/// A number that knows what it names. Ids of different kinds neither mix nor pass for plain numbers, so a
/// level cannot be bought and a product cannot be played; only the code that reads or writes outside data
/// turns an id into its number, or a number into an id.
template <typename Kind>
class TypedId {
public:
    constexpr TypedId() = default;
    constexpr explicit TypedId(int value) : value_(value) {}

    [[nodiscard]] constexpr int value() const { return value_; }

    friend constexpr auto operator<=>(TypedId, TypedId) = default;
    /// For the messages of failed checks.
    template <typename Stream>
    friend decltype(auto) operator<<(Stream& stream, TypedId id) {
        return stream << id.value();
    }

private:
    int value_ = 0;
};

} // namespace lumora

template <typename Kind>
struct std::hash<lumora::TypedId<Kind>> {
    std::size_t operator()(lumora::TypedId<Kind> id) const noexcept { return std::hash<int>{}(id.value()); }
};

/// Log lines and texts write an id as its number.
template <typename Kind>
struct fmt::formatter<lumora::TypedId<Kind>> : fmt::formatter<int> {
    auto format(lumora::TypedId<Kind> id, fmt::format_context& context) const {
        return fmt::formatter<int>::format(id.value(), context);
    }
};
