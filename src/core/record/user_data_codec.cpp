#include "core/record/user_data_codec.hpp"

#include "core/storage/json_codec.hpp"

#include <utility>

// A stored key has the name of its member.
#define KEY(name) key(#name, record.name)

namespace lumora::codec {

template <>
struct Keys<SocialProfile> {
    static void each(auto& record, auto&& key) {
        KEY(fbId), KEY(name), KEY(firstName), KEY(lastName), KEY(url), KEY(ageRange), KEY(gender);
        KEY(email);
    }
};

template <>
struct Keys<SocialFriend> {
    static void each(auto& record, auto&& key) {
        KEY(name), KEY(fbId), KEY(url), KEY(objectId), KEY(levelMax), KEY(scores);
    }
};

template <>
struct Keys<DefaultUser> {
    static void each(auto& record, auto&& key) { KEY(url), KEY(name), KEY(curLevScore); }
};

template <>
struct Keys<FriendMessage> {
    static void each(auto& record, auto&& key) {
        KEY(objectId), KEY(fromObjectId), KEY(fromFbId), KEY(text), KEY(name), KEY(url);
    }
};

template <>
struct Keys<MessagesData> {
    static void each(auto& record, auto&& key) { KEY(timestamp), KEY(newCounter), KEY(messages); }
};

template <>
struct Keys<DayTask> {
    static void each(auto& record, auto&& key) {
        KEY(id), KEY(type), KEY(bonus), KEY(quantity), KEY(count), KEY(countFull), KEY(show), KEY(repeat);
    }
};

template <>
struct Keys<PrizeLadder> {
    static void each(auto& record, auto&& key) { KEY(level), KEY(prize), KEY(qty), KEY(count); }
};

template <>
struct Keys<FreeBonusData> {
    static void each(auto& record, auto&& key) {
        KEY(product), KEY(quantity), KEY(message), KEY(productLocalId), KEY(type);
    }
};

template <>
struct Keys<CoinTotals> {
    static void each(auto& record, auto&& key) { KEY(moneyInc), KEY(moneyDec); }
};

template <>
struct Keys<CoinTransfer> {
    static void each(auto& record, auto&& key) {
        KEY(baseId), KEY(before), KEY(amounts), KEY(pending), KEY(exact);
    }
};

template <>
struct Keys<AccountData> {
    static void each(auto& record, auto&& key) {
        KEY(baseId), KEY(fbId), KEY(name), KEY(avatar), KEY(email), KEY(firstName), KEY(lastName);
        KEY(advId), KEY(isPaid), KEY(isCheater), KEY(ageRange), KEY(gender), KEY(scores);
        KEY(profileUnsaved), KEY(freshRowPending);
    }
};

template <>
struct Keys<CoinCounters> {
    static void each(auto& record, auto&& key) {
        KEY(moneyInc), KEY(moneyIncTemp), KEY(moneyDec), KEY(moneyDecTemp), KEY(moneySent);
    }
};

template <>
struct Keys<LocalProgress> {
    static void each(auto& record, auto&& key) {
        KEY(boostersField), KEY(heartsValue), KEY(heartsTime), KEY(messagesData), KEY(messagesDataSocial);
        KEY(bonusPrizes), KEY(startLevel), KEY(dayTasksData), KEY(taskDescriptions), KEY(dayTasksTimeAdd);
        KEY(levelStartCount), KEY(levelWinCount), KEY(levelLossCount), KEY(levelLossWithoutWinCount);
        KEY(tutorialCount), KEY(loginDayTimestamp), KEY(specialOfferDayTimestamp), KEY(offerTimestamp);
        KEY(newChest), KEY(stateChestInMap), KEY(caveState), KEY(dayIntState), KEY(dialogConnectFbState);
        KEY(dialogWelcomeState), KEY(movesAdditionalArray), KEY(bosslivesAdditionalArray);
    }
};

template <>
struct Keys<SharedUserData> {
    static void each(auto& record, auto&& key) {
        Keys<AccountData>::each(record, key);
        Keys<CoinCounters>::each(record, key);
        Keys<LocalProgress>::each(record, key);
        KEY(music), KEY(sound), KEY(firstLaunch), KEY(startCounter), KEY(deviceDataSended);
        KEY(dialogPushNotifications), KEY(showWelcomeCaveDialog), KEY(noAdsDialogTimestamp);
        KEY(defaultUsers), KEY(dailyBonusServerDate), KEY(dailyBonusServerTimestamp);
        KEY(freeBonusDataValues), KEY(extraDiamondsQuantity), KEY(deliveredOrders), KEY(socialDataProfile);
        KEY(socialDataFriendsUseapp), KEY(socialDataFriendsInvited), KEY(socialDataBasicFriendsUseapp);
        KEY(socialDataFriendsUseappRAW), KEY(socialDataFriendsUseappRAWID);
    }
};

} // namespace lumora::codec

namespace lumora {
namespace {

/// The two message lists always change together, and say which they are once they have been loaded.
void labelMessageLists(const SharedUserData& data, Json& json) {
    if (data.messagesData.timestamp != 0) {
        json["messagesData"]["type"] = "base";
        json["messagesDataSocial"]["type"] = "social";
    }
}

} // namespace

namespace {

bool readableTotals(const Json& totals) {
    return wholeNumber(member(totals, "moneyInc"), NOT_NEGATIVE) &&
           wholeNumber(member(totals, "moneyDec"), NOT_POSITIVE);
}

/// Every member there, of its type and in its range, and the pending share within what was sent.
bool readableTransfer(const Json& stored) {
    const Json& amounts = member(stored, "amounts");
    const Json& pending = member(stored, "pending");
    const bool typed = stored.is_object() && member(stored, "baseId").is_string() &&
                       readableTotals(member(stored, "before")) && readableTotals(amounts) &&
                       readableTotals(pending) &&
                       (!stored.contains("exact") || member(stored, "exact").is_boolean());
    return typed && pending["moneyInc"].get<int>() <= amounts["moneyInc"].get<int>() &&
           pending["moneyDec"].get<int>() >= amounts["moneyDec"].get<int>();
}

/// A step in flight whose record cannot be read is still settled by reading the row, never sent again blind:
/// it is rebuilt from what the counters say.
void rebuildDamagedTransfer(const Json& stored, SharedUserData& data) {
    const Json& sent = member(stored, "moneySent");
    if (!sent.is_null() && !readableTransfer(sent)) {
        const CoinTotals pending{data.moneyIncTemp, data.moneyDecTemp};
        data.moneySent = CoinTransfer{.baseId = data.baseId,
                                      .before = {data.moneyInc, data.moneyDec},
                                      .amounts = pending,
                                      .pending = pending,
                                      .exact = false};
    }
}

} // namespace

std::string encodeUserData(const SharedUserData& data) {
    Json json = codec::write(data);
    labelMessageLists(data, json);
    return jsonText(json);
}

void decodeUserData(const std::string& json, SharedUserData& data) {
    Json stored = Json::parse(json);
    // These keys start afresh together with the one that leads them.
    const auto dropWithout = [&](const char* leader, std::initializer_list<const char*> followers) {
        if (stored[leader].is_null()) {
            for (const char* follower : followers) {
                stored.erase(follower);
            }
        }
    };
    dropWithout("heartsValue", {"heartsTime"});
    dropWithout("messagesData", {"messagesDataSocial"});
    dropWithout("dayTasksData", {"taskDescriptions", "dayTasksTimeAdd"});
    // Gains count up and spending down. A pending change of the wrong sign would go to the server as a step
    // that it refuses, and every later step with it; an age or a score below 0 would make the player's row
    // unreadable once it reached the server.
    for (const auto& [key, sign] : {std::pair{"moneyInc", 1},
                                    {"moneyIncTemp", 1},
                                    {"moneyDec", -1},
                                    {"moneyDecTemp", -1},
                                    {"ageRange", 1}}) {
        if (const auto found = stored.find(key);
            found != stored.end() && found->is_number() && found->get<double>() * sign < 0) {
            stored.erase(found);
        }
    }
    codec::read(stored, data);
    rebuildDamagedTransfer(stored, data);
    std::erase_if(data.scores, [](const auto& entry) { return entry.second < 0; });

    // A gift that named another slot could never be cleared.
    for (std::size_t slot = 0; slot < data.freeBonusDataValues.size(); ++slot) {
        if (auto& gift = data.freeBonusDataValues[slot]) {
            gift->type = static_cast<FreeBonusType>(slot);
        }
    }
}

} // namespace lumora
