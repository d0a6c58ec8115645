#pragma once

#include "core/ports/database_rows.hpp"
#include "core/record/day_task.hpp"
#include "core/record/social_records.hpp"

#include <array>
#include <optional>

namespace lumora {

/// The cave's button on the map.
enum class CaveState { Hidden, Unlocked, Pressed };
/// The daily tasks' button. Tasks advance only once it has been opened.
enum class DayIntState { Locked, Unlocked, Opened };
/// How far the offer of a prize for connecting to the social network has gone.
enum class SocialTask { NotShown, CreateDayTask, ClickConnect, UserWinPrize };
/// Where a free gift comes from, in the order in which they are handed out.
enum class FreeBonusType { Publisher, DailyBonus, ExtraBonus };

/// A free gift that waits to be taken.
struct FreeBonusData {
    /// The product's `localStringId`.
    std::string product;
    int quantity = 0;
    std::string message;
    ProductId productLocalId;
    FreeBonusType type = FreeBonusType::Publisher;
};

/// What one bonus level gives now: `prize`, in the quantity `qty[count]`.
struct PrizeLadder {
    int level = 0;
    ProductId prize;
    std::vector<int> qty;
    int count = 0;
};

/// An increment that was sent and never confirmed, with what it takes to learn whether it was counted.
struct CoinTransfer {
    std::string baseId;
    CoinTotals before;
    CoinTotals amounts;
    /// The share of `amounts` that stands in the pending counters.
    CoinTotals pending;
    /// False for a record that was found damaged, and rebuilt from the counters: `before` is then the last
    /// totals known and `amounts` the pending coins, of which as much counts as made as the totals have
    /// moved their way since.
    bool exact = true;
};

/// What belongs to one account and lives only on this device. A change of account starts it afresh.
struct LocalProgress {
    std::vector<int> boostersField;
    int heartsValue = 0;
    /// When each missing life returns, earliest first.
    std::vector<Instant> heartsTime;
    MessagesData messagesData;
    MessagesData messagesDataSocial;
    std::vector<PrizeLadder> bonusPrizes;
    LevelId startLevel = FIRST_LEVEL;
    std::vector<DayTask> dayTasksData;
    std::vector<int> taskDescriptions;
    Instant dayTasksTimeAdd = 0;
    std::map<LevelId, int> levelStartCount;
    std::map<LevelId, int> levelWinCount;
    std::map<LevelId, int> levelLossCount;
    std::map<LevelId, int> levelLossWithoutWinCount;
    std::map<LevelId, int> tutorialCount;
    Instant loginDayTimestamp = 0;
    Instant specialOfferDayTimestamp = 0;
    std::map<std::string, Instant> offerTimestamp;
    bool newChest = false;
    std::map<int, bool> stateChestInMap;
    CaveState caveState = CaveState::Hidden;
    DayIntState dayIntState = DayIntState::Locked;
    SocialTask dialogConnectFbState = SocialTask::NotShown;
    int dialogWelcomeState = 0;
    std::map<LevelId, bool> movesAdditionalArray;
    std::map<LevelId, bool> bosslivesAdditionalArray;
};

/// What an account shares with its row in the database.
struct AccountData {
    std::string baseId;
    std::string fbId;
    std::string name;
    std::string avatar;
    std::string email;
    std::string firstName;
    std::string lastName;
    std::string advId;
    /// Absent only until the record is opened for the first time.
    std::optional<bool> isPaid;
    bool isCheater = false;
    int ageRange = 0;
    std::string gender;
    /// A score of 0 is not the same as none. Those of bonus levels never leave the device.
    std::map<LevelId, int> scores;

    /// The row has yet to learn of the social account.
    bool profileUnsaved = false;
    /// The account is new and has no row yet; the advertising id would lead to the former account's.
    bool freshRowPending = false;
};

/// The server's totals of gains and of spending (negative), and the changes that it has not confirmed.
struct CoinCounters {
    int moneyInc = 0;
    int moneyIncTemp = 0;
    int moneyDec = 0;
    int moneyDecTemp = 0;
    std::optional<CoinTransfer> moneySent;
};

/// Everything that is stored about the player. Each member is a key of the store, under the same name; those
/// declared here belong to the device, and outlive a change of account.
struct SharedUserData : AccountData, CoinCounters, LocalProgress {
    bool music = true;
    bool sound = true;
    bool firstLaunch = true;
    int startCounter = -1;
    bool deviceDataSended = false;
    bool dialogPushNotifications = false;
    int showWelcomeCaveDialog = 0;
    std::optional<Instant> noAdsDialogTimestamp;
    std::map<LevelId, std::vector<DefaultUser>> defaultUsers;

    std::string dailyBonusServerDate = "2017-01-01T00:00:00.000Z";
    double dailyBonusServerTimestamp = 0.00001;
    /// Indexed by `FreeBonusType`.
    std::array<std::optional<FreeBonusData>, 3> freeBonusDataValues;
    /// The operators' gift: cleared on the server, and not yet in its slot.
    int extraDiamondsQuantity = 0;
    /// The platform's ids of the purchases that have been credited.
    std::vector<std::string> deliveredOrders;

    std::optional<std::vector<SocialProfile>> socialDataProfile;
    std::optional<std::vector<SocialFriend>> socialDataFriendsUseapp;
    std::optional<std::vector<SocialFriend>> socialDataFriendsInvited;
    std::optional<std::vector<SocialFriend>> socialDataBasicFriendsUseapp;
    std::optional<std::vector<SocialFriend>> socialDataFriendsUseappRAW;
    std::optional<std::vector<std::string>> socialDataFriendsUseappRAWID;
};

} // namespace lumora
