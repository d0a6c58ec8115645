#pragma once

#include "core/config/offer.hpp"
#include "core/config/product.hpp"
#include "core/text/translated_text.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lumora {

inline constexpr int LIVES_MAX = 5;

enum class AdsType { Fullscreen, Banner };

struct InviteData {
    std::string fbAppLink;
    std::string image;
};

/// The prize for connecting to the social network.
struct ConnectAward {
    ProductId type;
    int quantity = 0;
};

struct GiftRule {
    bool enabled = false;
    /// The `localStringId` of what is given.
    std::string product;
    int quantity = 0;
    TranslatedText text;
};

/// What one bonus level gives.
struct Award {
    /// The bonus level's number, counted from 1.
    int level = 0;
    /// One of these is drawn. Never empty.
    std::vector<ProductId> prize;
    /// The quantity at the first, second, third claim and so on. Never empty.
    std::vector<int> qty;

    bool operator==(const Award&) const = default;
};

/// What a continue adds.
struct ContinueSizes {
    int moves = 0;
    /// Seconds.
    int times = 0;
    int bombsCounter = 0;
};

/// The boosters that levels offer, by level type and game mode.
struct BoosterTables {
    std::map<int, std::vector<ProductId>> movesGames;
    std::map<int, std::vector<ProductId>> timesGames;

    /// For level type 0 (moves) or 1 (time). Empty for a mode that has no entry.
    [[nodiscard]] std::vector<ProductId> boosters(int levelType, int gameMode) const {
        const auto& table = levelType == 0 ? movesGames : timesGames;
        const auto found = table.find(gameMode);
        return found == table.end() ? std::vector<ProductId>() : found->second;
    }
};

/// A reminder that comes after some days away.
struct Notification {
    int day = 0;
    TranslatedText label;
    TranslatedText text;
};

/// One kind of daily task.
struct DayTaskDescription {
    static constexpr double DEFAULT_RANDOM = 0.5;

    int id = 0;
    /// The gem colours or boosters that the task may be about. A download may leave it empty.
    std::vector<int> type;
    /// The rewards to draw from. A download may leave it empty.
    std::vector<ProductId> bonus;
    int quantity = 0;
    int countFull = 0;
    /// Targets by task type, when `completeQuantity` is written as a list.
    std::vector<int> countFullByType;
    /// It may be held twice, with different types.
    bool repeat = false;
    /// How much larger than `countFull` the target may be drawn, as a fraction.
    double random = DEFAULT_RANDOM;
};

/// The game's tunable rules, as read from a configuration document.
struct GameConfig {
    std::uint32_t version = 0;
    std::string gameId;
    std::string appleId;
    std::string batchId;
    std::string socialAppId;
    InviteData inviteData;

    std::string userNameDefault;
    /// Seconds.
    int liveRefillTime = 0;
    int coinsOnStart = 0;
    std::vector<int> boostersOnStart;

    ConnectAward awardFacebookConnect;
    GiftRule dailyFreeBonus;
    /// The operators' gift, whose quantity comes from the player's row.
    GiftRule extraFreeProduct;
    std::vector<Award> awardBonusLevels;

    int helpMovesAdditional = 0;
    /// The share of its life that a boss keeps after friends have helped.
    double helpBosslivesAdditional = 1;
    ContinueSizes continuePaid;
    ContinueSizes continueFree;
    BoosterTables boostersTypesPerLevelOnStart;
    BoosterTables boostersTypesPerLevelInLevel;

    std::vector<Notification> notifications;
    /// Indexed by task kind; a download may leave holes.
    std::vector<std::optional<DayTaskDescription>> dailyTasks;
    /// The main level that must have a score before adverts show, indexed by `AdsType`; 0 is at once.
    std::array<LevelId, 2> adsStartLevel{};

    /// From 0 to 255.
    std::uint32_t productsVersion = 0;
    std::vector<Product> products;
    /// The systems on which sales show.
    std::set<Os> productsVisibility;
    std::vector<Offer> offers;

    /// The first product with that key, or null.
    [[nodiscard]] const Product* findProduct(std::string_view localStringId) const;
    /// The catalogue's ids in that system's store.
    [[nodiscard]] std::vector<std::string> productsIDs(Os os) const;
    /// The first rule of that type.
    [[nodiscard]] std::optional<Offer> offer(OfferType type) const;
};

} // namespace lumora
