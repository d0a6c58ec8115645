#pragma once

#include "level/rules/model/rule.hpp"

namespace lumora::rules {

/// Remembers the start of every turn. The generator is remembered too, so an undo cannot be used to fish for
/// better gems. A field that scrolls has no history.
class UndoHistory : public Rule {
public:
    using Rule::Rule;

    [[nodiscard]] static bool canGoBack(const PlayState& play) { return play.history.size() > 1; }

    void save();
    /// Back to the turn before this one, whose start then saves it again.
    void goBack();

private:
    void restoreBoard(const Board::Rows& rows);
};

} // namespace lumora::rules
