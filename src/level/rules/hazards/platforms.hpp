#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// After each move, every platform that is free of blockers and lava carries its objects one cell on.
class Platforms : public Rule {
public:
    using Rule::Rule;

    /// False when no step is owed, or when it has moved nothing.
    bool step();

private:
    [[nodiscard]] bool isBlocked(const Platform& platform) const;
    void carry(int index, std::vector<PlatformRide>& rides);
};

} // namespace lumora::rules
