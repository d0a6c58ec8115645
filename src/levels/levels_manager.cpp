/*
 * Keeps a changeable copy of each shipped record and answers questions from it, while layouts are
 * parsed from the shipped text, which overrides do not touch. The constructor fills the copies;
 * `updateLevelsData` later writes stored overrides into them in place. Both paths end in
 * `ensureLimit`, so that no record is left without a move or time limit.
 */
#include "levels/levels_manager.hpp"

#include "core/config/config_store.hpp"
#include "core/config/level_override_store.hpp"
#include "core/record/scores.hpp"
#include "levels/level_override.hpp"
#include "platform/log.hpp"

#include <algorithm>

namespace lumora {

namespace {

constexpr int LEVELS_BETWEEN_BOSSES = 20;
constexpr std::size_t BOMB_BUTTON = 3;

// An absent limit and a limit of 0 count alike here; if both kinds are missing, the level gets one
// move.
void ensureLimit(LevelData& data) {
    if (data.moveLimit.value_or(0) == 0 && data.timeLimit.value_or(0) == 0) {
        data.moveLimit = 1;
    }
}

bool isOfKind(const LevelData& data, LevelKind kind) {
    switch (kind) {
    case LevelKind::Any: return true;
    case LevelKind::Moves: return data.moveLimit.has_value();
    // A level with both limits counts as a moves level.
    case LevelKind::Times: return data.timeLimit && !data.moveLimit;
    case LevelKind::Bombs: return data.bombsEnabled.value_or(0) > 0;
    case LevelKind::Boss: return data.bossType && data.gameMode == GameMode::Boss;
    }
    return false;
}

std::vector<ProductId> boostersOf(const BoosterTables& tables, const LevelData& data) {
    return tables.boosters(static_cast<int>(data.levelType()), static_cast<int>(data.gameMode));
}

std::vector<ProductId> keepFirst(std::optional<int> count, std::vector<ProductId> boosters) {
    if (count && *count < std::ssize(boosters)) {
        boosters.resize(*count);
    }
    return boosters;
}

/// A level with bombs offers more moves for them, and no undo. A short bar gets the new button at its end.
void adaptToBombs(std::vector<ProductId>& bar) {
    if (bar.size() > BOMB_BUTTON) {
        bar[BOMB_BUTTON] = BOOSTER_BOMB_MOVES;
    } else {
        bar.push_back(BOOSTER_BOMB_MOVES);
    }
    // Taken after `push_back`, which may invalidate iterators. Just the first four buttons are
    // searched.
    const auto end = bar.begin() + std::min<std::ptrdiff_t>(std::ssize(bar), BOMB_BUTTON + 1);
    // Each spare replaces the first undo that is left, unless it already stands among these
    // buttons, so none is added twice: undo, hammer, gong, bomb moves becomes diamond, hammer,
    // gong, bomb moves.
    for (const ProductId spare : {BOOSTER_HAMMER, BOOSTER_DIAMOND, BOOSTER_GONG, BOOSTER_CONTINUE_MOVES}) {
        const auto undo = std::find(bar.begin(), end, BOOSTER_UNDO);
        if (undo != end && std::find(bar.begin(), end, spare) == end) {
            *undo = spare;
        }
    }
}

} // namespace

LevelsManager::LevelsManager(LevelSet levels, Scores& scores, const ConfigStore& config,
                             const LevelOverrideStore& overrides, Log& log)
    : shipped_(std::move(levels)), scores_(scores), config_(config), overrides_(overrides), log_(log) {
    // Reads `shipped_`, because `levels` has been moved from by now.
    for (const LevelId id : shipped_.ids()) {
        ensureLimit(cache_[id] = shipped_.data(id));
    }
}

void LevelsManager::setLastSelectedLevel(LevelId id) {
    // The lower bound is applied last, so that a bonus id, or a set without main levels, still
    // gives `FIRST_LEVEL`.
    lastSelectedLevel_ = std::max(FIRST_LEVEL, std::min(id, lastMainLevel()));
}

const LevelData& LevelsManager::levelData(LevelId id) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const LevelData PLACEHOLDER{.moveLimit = 1};
    const auto found = cache_.find(id);
    return found == cache_.end() ? PLACEHOLDER : found->second;
}

LevelLayout LevelsManager::layout(LevelId id) const {
    return shipped_.contains(id) ? shipped_.definition(id).layout : LevelLayout();
}

std::vector<ProductId> LevelsManager::boostersStart(LevelId id) const {
    const LevelData& data = levelData(id);
    return keepFirst(data.boostersStartCount, boostersOf(config_->boostersTypesPerLevelOnStart, data));
}

std::vector<ProductId> LevelsManager::boosters(LevelId id) const {
    const LevelData& data = levelData(id);
    auto bar = boostersOf(config_->boostersTypesPerLevelInLevel, data);
    if (data.bombsEnabled == 1) {
        adaptToBombs(bar);
    }
    // The cut comes last: a count of 3 also drops a bomb button in fourth place.
    return keepFirst(data.boostersFieldCount, std::move(bar));
}

const StatsData* LevelsManager::stats(LevelId id) const {
    const auto found = stats_.find(id);
    return found == stats_.end() ? nullptr : &found->second;
}

LevelId LevelsManager::getNewNextLevel(LevelKind kind) const {
    scores_.setLevel(level_);
    // Kinds are judged on the merged records, so an override can change which level is found.
    for (LevelId id = FIRST_LEVEL; id <= lastMainLevel(); ++id) {
        if (scores_.score(id) == 0 && isOfKind(levelData(id), kind)) {
            return id;
        }
    }
    // With 100 main levels and no match, a search for a boss level gives 120 and any other search
    // 101.
    return lastMainLevel() + (kind == LevelKind::Boss ? LEVELS_BETWEEN_BOSSES : 1);
}

// Stops at the first level without a score: with scores on 1, 2 and 4 it gives 2.
LevelId LevelsManager::lastCompletedLevel() const {
    LevelId last = NO_LEVEL;
    while (last < lastMainLevel() && scores_.score(last + 1) > 0) {
        ++last;
    }
    return last;
}

std::uint32_t LevelsManager::getLevelsVersion(bool isMainLevels) const {
    return isMainLevels ? 0 : shipped_.bonusVersion();
}

void LevelsManager::updateLevelsData() {
    const std::uint32_t version = overrides_.getLevelsDataVersion();
    for (const auto& [id, fields] : overrides_.getLevelsDataObject()) {
        // One stored version covers all overrides but is weighed for each level: with 5 stored and
        // a bonus version of 5, main levels are merged (5 > 0) and bonus levels are not.
        if (version > getLevelsVersion(!isBonusLevel(id))) {
            updateLevelCache(id, fields);
        }
    }
}

void LevelsManager::updateLevelCache(LevelId id, const std::string& fields) {
    const auto found = cache_.find(id);
    if (found == cache_.end()) {
        log_.warning("The override of level {} is skipped: there is no such level", id);
        return;
    }
    applyOverride(id, fields, found->second, log_);
    // An override can touch the limits too, so the rule is applied again after it.
    ensureLimit(found->second);
}

} // namespace lumora
