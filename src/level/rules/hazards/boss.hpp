#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// The large figure on the board. In a boss level it has a life to be taken; in any other it is a guard,
/// which cannot be hurt and attacks every few moves.
class Boss : public Rule {
public:
    using Rule::Rule;

    enum class Blow { Direct, Beside };

    void hit(Blow blow);
    /// Brings a guard's next attack one move nearer.
    void countMove();
    /// Gives the cells of the beaten boss to the board.
    void leave();

private:
    void wound(int life);
};

} // namespace lumora::rules
