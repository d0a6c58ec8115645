#pragma once

#include "core/level_id.hpp"
#include "levels/level_file.hpp"

#include <map>
#include <string>
#include <vector>

namespace lumora {

/// The levels as they ship. Each record is read when its level is added; a layout only when it is asked for,
/// which keeps start-up short.
class LevelSet {
public:
    /// Reads main/*.level, bonus/*.level and bonus/version under `folder`. Throws `LevelFileError`.
    [[nodiscard]] static LevelSet load(const std::string& folder);

    /// Takes the text of a level file. Throws `LevelFileError`.
    void add(LevelId id, std::string text, std::string name = "level");
    void setBonusVersion(int version) { bonusVersion_ = version; }

    [[nodiscard]] bool contains(LevelId id) const { return files_.contains(id); }
    /// The main levels in their order, then the bonus levels in theirs.
    [[nodiscard]] std::vector<LevelId> ids() const;
    [[nodiscard]] int mainTotal() const;
    [[nodiscard]] int bonusTotal() const;
    /// Remote overrides reach the bonus levels only when they are newer than this.
    [[nodiscard]] int bonusVersion() const { return bonusVersion_; }

    /// The level must exist, here and below.
    [[nodiscard]] const LevelData& data(LevelId id) const { return files_.at(id).data; }
    /// Throws `LevelFileError`.
    [[nodiscard]] LevelDefinition definition(LevelId id) const;

private:
    struct File {
        std::string name;
        std::string text;
        LevelData data;
    };

    void loadFolder(const std::string& folder, int sign);

    std::map<LevelId, File> files_;
    int bonusVersion_ = 0;
};

} // namespace lumora
