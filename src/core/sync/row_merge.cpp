/*
 * Compares an account with its row and works out what each side lacks. `mergeRow` changes the
 * account in place and collects the row's share in a `PlayerRow` whose unset fields mean no
 * change, while `changesSince` reads the account without touching it. Small helpers decide for one
 * value at a time.
 */
#include "core/sync/row_merge.hpp"

#include "core/avatar_id.hpp"

namespace lumora {
namespace {

/// Answers the value to write to the row. An empty one never wins.
std::optional<std::string> mergeChoice(std::string& local, const std::string& remote,
                                       const IsDefault& isDefault) {
    if (local == remote) {
        return std::nullopt;
    }
    // A local "Ann" beats an empty name or a default one in the row. Between two chosen names, or
    // two default ones, the row's wins.
    const bool localWins = remote.empty() || (!local.empty() && isDefault(remote) && !isDefault(local));
    if (!localWins) {
        local = remote;
    }
    return local;
}

/// Answers the value to write to the row.
std::optional<bool> mergeFlag(bool& local, std::optional<bool> remote) {
    local = local || remote.value_or(false);
    // A missing flag equals neither true nor false, so a row without one is given an explicit
    // false.
    return remote == local ? std::nullopt : std::optional(local);
}

std::map<LevelId, int> betterScores(const std::map<LevelId, int>& scores,
                                    const std::map<LevelId, int>& than) {
    std::map<LevelId, int> better;
    for (const auto& [level, score] : scores) {
        // A level that the other side lacks counts as beaten, and an equal score does not.
        if (const auto other = than.find(level); other == than.end() || score > other->second) {
            better[level] = score;
        }
    }
    return better;
}

template <typename Value>
std::optional<Value> ifChanged(const Value& now, const std::optional<Value>& before) {
    return before == now ? std::nullopt : std::optional(now);
}

} // namespace

std::map<LevelId, int> sharedScores(const AccountData& account) {
    // Both ends belong to the range. Scores above the last shared level stay in the account and
    // never reach a row.
    return {account.scores.lower_bound(NO_LEVEL), account.scores.upper_bound(PlayerRow::LAST_SCORED_LEVEL)};
}

MergeOutcome mergeRow(AccountData& account, const PlayerRow& row, const std::string& advId,
                      const IsDefault& isDefaultName) {
    MergeOutcome outcome;
    PlayerRow& changes = outcome.changedData;
    changes.name = mergeChoice(account.name, row.name.value_or(""), isDefaultName);
    changes.avatar = mergeChoice(account.avatar, row.avatar.value_or(""), isDefaultAvatar);

    // With 300 and 100 locally on two shared levels, and 200 and 150 in the row, the row learns
    // the 300 and the account takes the 150.
    changes.scores = betterScores(sharedScores(account), row.scores);
    for (const auto& [level, score] : betterScores(row.scores, account.scores)) {
        account.scores[level] = score;
        outcome.changedScore = true;
    }

    // Without a device id, both sides keep the one they have.
    if (!advId.empty()) {
        account.advId = advId;
        changes.advId = ifChanged(advId, row.advId);
    }

    // The account's flag is optional, so it is merged through a plain bool and has a value from
    // then on.
    bool isPaid = account.isPaid.value_or(false);
    changes.isPaid = mergeFlag(isPaid, row.isPaid);
    account.isPaid = isPaid;
    changes.isCheater = mergeFlag(account.isCheater, row.isCheater);
    return outcome;
}

PlayerRow changesSince(const AccountData& account, const PlayerRow& row) {
    return {.name = ifChanged(account.name, row.name),
            .avatar = ifChanged(account.avatar, row.avatar),
            .advId = ifChanged(account.advId, row.advId),
            .isPaid = ifChanged(account.isPaid.value_or(false), row.isPaid),
            .scores = betterScores(sharedScores(account), row.scores)};
}

} // namespace lumora
