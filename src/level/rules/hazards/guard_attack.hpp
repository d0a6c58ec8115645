#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// A guard's attack: it picks plain gems round itself and turns them, one by one, into what its level names.
class GuardAttack : public Rule {
public:
    using Rule::Rule;

    void start();
    /// One frame. True when the attack is over.
    [[nodiscard]] bool advance();

private:
    void strike(Cell cell);
};

} // namespace lumora::rules
