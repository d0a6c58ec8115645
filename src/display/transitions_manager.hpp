#pragma once

#include "display/easing.hpp"

#include <map>
#include <string>
#include <string_view>

namespace lumora {

/// The easing curves by name. It starts with those of `ease` under their own names, and
/// with the game's `COS_IN_OUT`.
class TransitionsManager {
public:
    static constexpr std::string_view COS_IN_OUT = "CosInOut";

    TransitionsManager();

    void add(std::string_view name, Easing curve);
    /// Null for an unknown name.
    [[nodiscard]] Easing find(std::string_view name) const;

private:
    std::map<std::string, Easing, std::less<>> curves_;
};

} // namespace lumora
