#pragma once

#include "dialogs/level/level_events.hpp"
#include "dialogs/level/records_sources.hpp"
#include "dialogs/modal_dialog.hpp"

namespace lumora {

class LevelsManager;
struct LevelData;

/// A dialog about one level: it makes that level current, is titled with its number, and for a main level has
/// the records strip hanging under it.
class LevelDialog : public ModalDialog {
protected:
    LevelDialog(std::string_view name, const UiKit& kit, LevelsManager& levels, const RecordsSources& records)
        : ModalDialog(name, kit), levels_(levels), records_(records) {}

    const LevelData& selectLevel(LevelId level);
    /// The strip slides out after `stripDelay`.
    void show(double height, Millis stripDelay);

    [[nodiscard]] LevelId level() const { return level_; }
    [[nodiscard]] const LevelsManager& levels() const { return levels_; }
    [[nodiscard]] int bestScore() const;

private:
    LevelsManager& levels_;
    RecordsSources records_;
    LevelId level_ = NO_LEVEL;
};

} // namespace lumora
