#pragma once

#include "core/record/shared_user_data.hpp"

#include <functional>

namespace lumora {

struct MergeOutcome {
    /// What the row has to learn.
    PlayerRow changedData;
    /// Some best score was taken from the row.
    bool changedScore = false;
};

/// Tells a name or an avatar that the game gave from one that the player chose.
using IsDefault = std::function<bool(std::string_view)>;

/// Brings an account and its row together, field by field, but for the ids and the coins. What the player
/// chose wins over a default, the higher score over the lower, and a flag that is set on either side stays
/// set.
[[nodiscard]] MergeOutcome mergeRow(AccountData& account, const PlayerRow& row, const std::string& advId,
                                    const IsDefault& isDefaultName);

/// What has changed in an account since `row` was made from it.
[[nodiscard]] PlayerRow changesSince(const AccountData& account, const PlayerRow& row);

/// The six fields that a social profile gives to an account. Its name and picture are not among them.
void copyProfileFields(const auto& from, auto& to) {
    to.fbId = from.fbId;
    to.ageRange = from.ageRange;
    to.gender = from.gender;
    to.email = from.email;
    to.firstName = from.firstName;
    to.lastName = from.lastName;
}

/// The scores that a row can hold: none of the bonus levels.
[[nodiscard]] std::map<LevelId, int> sharedScores(const AccountData& account);

} // namespace lumora
