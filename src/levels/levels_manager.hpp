#pragma once

#include "core/ports/level_facts.hpp"
#include "core/product_id.hpp"
#include "levels/level_set.hpp"
#include "levels/stats_data.hpp"

namespace lumora {

class ConfigStore;
class LevelOverrideStore;
class Log;
class Scores;

/// The kinds of level that can be searched for.
enum class LevelKind { Any = -1, Moves = 0, Times = 1, Bombs = 2, Boss = 9 };

/// The catalogue: the one place that answers questions about levels. It holds the shipped records with the
/// operators' overrides merged in, and remembers which level is current. Every question can be asked of the
/// current level or of any other, by its id. An id outside the catalogue gets a placeholder of one move.
class LevelsManager final : public LevelFacts {
public:
    LevelsManager(LevelSet levels, Scores& scores, const ConfigStore& config,
                  const LevelOverrideStore& overrides, Log& log);

    [[nodiscard]] LevelId level() const override { return level_; }
    /// 0 selects level 1.
    void setLevel(LevelId id) { level_ = id == NO_LEVEL ? FIRST_LEVEL : id; }
    /// The level that was last chosen on the main map.
    [[nodiscard]] LevelId lastSelectedLevel() const { return lastSelectedLevel_; }
    void setLastSelectedLevel(LevelId id);

    [[nodiscard]] int levelsTotal() const { return shipped_.mainTotal(); }
    /// The main levels run from `FIRST_LEVEL` to this one.
    [[nodiscard]] LevelId lastMainLevel() const { return LevelId{levelsTotal()}; }
    [[nodiscard]] int bonusLevelsTotal() const { return shipped_.bonusTotal(); }

    /// The next merge changes it: whoever plays a level takes a copy.
    [[nodiscard]] const LevelData& levelData(LevelId id) const;
    [[nodiscard]] const LevelData& levelData() const { return levelData(level_); }
    [[nodiscard]] LevelType levelType() const { return levelData().levelType(); }
    /// The board and the tutorial steps, read anew at each call.
    [[nodiscard]] LevelLayout layout(LevelId id) const;
    [[nodiscard]] LevelLayout layout() const { return layout(level_); }

    /// What the start dialog offers.
    [[nodiscard]] std::vector<ProductId> boostersStart(LevelId id) const;
    [[nodiscard]] std::vector<ProductId> boostersStart() const { return boostersStart(level_); }
    /// What the booster bar shows, from its rightmost button.
    [[nodiscard]] std::vector<ProductId> boosters(LevelId id) const;
    [[nodiscard]] std::vector<ProductId> boosters() const { return boosters(level_); }

    /// Of the level's last play in this run; null without one.
    [[nodiscard]] const StatsData* stats(LevelId id) const;
    [[nodiscard]] const StatsData* stats() const { return stats(level_); }
    void setStats(const StatsData& stats) { stats_.insert_or_assign(level_, stats); }

    /// The first main level of that kind without a score, or an id past the last level. It also moves the
    /// scores' cursor to the current level.
    [[nodiscard]] LevelId getNewNextLevel(LevelKind kind = LevelKind::Any) const;

    [[nodiscard]] LevelId lastCompletedLevel() const override;
    [[nodiscard]] LevelId nextMovesLevel() const override { return getNewNextLevel(LevelKind::Moves); }
    [[nodiscard]] LevelId nextBossLevel() const override { return getNewNextLevel(LevelKind::Boss); }
    [[nodiscard]] std::array<int, 3> scoreThresholds(LevelId id) const override {
        return levelData(id).score;
    }
    [[nodiscard]] std::uint32_t getLevelsVersion(bool isMainLevels) const override;

    /// Merges the stored overrides that are newer than the shipped levels. No field is ever taken away.
    void updateLevelsData();

private:
    void updateLevelCache(LevelId id, const std::string& fields);

    LevelSet shipped_;
    Scores& scores_;
    const ConfigStore& config_;
    const LevelOverrideStore& overrides_;
    Log& log_;
    std::map<LevelId, LevelData> cache_;
    std::map<LevelId, StatsData> stats_;
    LevelId level_ = FIRST_LEVEL;
    LevelId lastSelectedLevel_ = FIRST_LEVEL;
};

} // namespace lumora
