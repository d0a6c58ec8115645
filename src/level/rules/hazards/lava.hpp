#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Each kind of lava that the player has left alone for a turn takes one gem beside it. The second kind may
/// harden instead.
class Lava : public Rule {
public:
    using Rule::Rule;

    void step();

private:
    void stepKindB();
    /// False when it has nowhere to go.
    bool spread(int type);
    void harden();
    void become(const std::vector<Cell>& candidates, int type);
};

} // namespace lumora::rules
