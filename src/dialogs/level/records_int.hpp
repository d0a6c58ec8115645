#pragma once

#include "dialogs/level/records_ranking.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {

class AvatarManager;
class ScrollWidget;

/// The strip of best scores under a level's dialog, with its origin at the middle of its top edge. Its button
/// asks to log in, or once logged in to invite friends, and then calls `leave`.
class RecordsInt : public Node {
public:
    RecordsInt(const UiKit& kit, AvatarManager& avatars, const std::vector<RecordRow>& rows, bool loggedIn,
               std::function<void()> leave);

    /// Slides down to where it stands now, and only then takes touches.
    void animStart(double delaySeconds);

private:
    void addColumns(AvatarManager& avatars, const std::vector<RecordRow>& rows);
    /// Where more columns lie beyond an end of the field, they melt into it there.
    void addFades(ScrollWidget& list);
    void addTexts(Node& layer, const RecordRow& row, std::size_t place, double left);
    void addButton(bool loggedIn, std::function<void()> leave);

    const UiKit& kit_;
};

} // namespace lumora
