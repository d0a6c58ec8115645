#pragma once

#include "display/colour.hpp"
#include "display/easing.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace lumora {

/// One property of a part over time: keys in rising order, and the eased ways between them.
template <typename Value>
class Track {
public:
    struct Key {
        double frame;
        Value value;
        /// Of the way to this key.
        Easing easing;
    };

    explicit Track(Value constant) : keys_{{1, std::move(constant), ease::linear}} {}
    /// Reads one value, or "FRAME:VALUE [EASING]; ...". Throws `ClipError`.
    [[nodiscard]] static Track parse(std::string_view text);

    [[nodiscard]] Value at(double frame) const;

private:
    explicit Track(std::vector<Key> keys) : keys_(std::move(keys)) {}

    std::vector<Key> keys_;
};

extern template class Track<double>;
extern template class Track<Rgb>;
extern template class Track<std::string>;

} // namespace lumora
