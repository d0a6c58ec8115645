/*
 * Turns a configuration into the JSON text of the store and gets the XML document back out of it.
 * Each Keys specialization lists the keys of one type by calling key with a name and a value, and
 * codec::write uses these lists for nested values too. Reading skips them and takes just dataXml,
 * so a key added here changes the stored text but not what is loaded from it.
 */
#include "core/config/config_codec.hpp"

#include "core/storage/json_codec.hpp"

// A stored key has the name of its member.
#define KEY(name) key(#name, record.name)

namespace lumora::codec {

template <>
struct Keys<InviteData> {
    static void each(auto& record, auto&& key) { KEY(fbAppLink), KEY(image); }
};

template <>
struct Keys<ConnectAward> {
    static void each(auto& record, auto&& key) { KEY(type), KEY(quantity); }
};

template <>
struct Keys<Award> {
    static void each(auto& record, auto&& key) { KEY(level), KEY(prize), KEY(qty); }
};

template <>
struct Keys<DayTaskDescription> {
    static void each(auto& record, auto&& key) {
        KEY(id), KEY(type), KEY(bonus), KEY(quantity), KEY(countFull), KEY(countFullByType), KEY(repeat);
        KEY(random);
    }
};

template <>
struct Keys<ProductAmount> {
    static void each(auto& record, auto&& key) { KEY(id), KEY(qty); }
};

template <>
struct Keys<Product> {
    // shownTitle has no key, so the translations of a title reach the store only inside the
    // document.
    static void each(auto& record, auto&& key) {
        KEY(id), KEY(localStringId), KEY(type), KEY(qty), KEY(value), KEY(price), KEY(priceGlobal);
        KEY(title), KEY(description), KEY(iosId), KEY(androidId), KEY(facebookId), KEY(valid);
        KEY(promoIcon), KEY(oldPrice), KEY(discount), KEY(startLevel), KEY(startDay), KEY(durationDays);
        KEY(repeatEveryDays), KEY(bonus);
    }
};

template <>
struct Keys<Offer> {
    static void each(auto& record, auto&& key) { KEY(type), KEY(level), KEY(priority), KEY(timeout); }
};

template <>
struct Codec<OfferType> {
    // Stored by name, so reordering the enumerators does not change the stored text.
    static Json write(OfferType type) { return offerTypeName(type); }
};

template <>
struct Codec<BoosterTables> {
    static Json write(const BoosterTables& tables) {
        // Position alone tells the tables apart: moves games first, timed games second.
        return Json::array({codec::write(tables.movesGames), codec::write(tables.timesGames)});
    }
};

template <>
struct Keys<Notification> {
    static void each(auto& record, auto&& key) {
        KEY(day);
        // Just the base texts get a key here; unlike those of GiftRule, the translations are left
        // out.
        key("label", record.label.text);
        key("text", record.text.text);
    }
};

template <>
struct Keys<GiftRule> {
    static void each(auto& record, auto&& key) {
        KEY(enabled), KEY(product), KEY(quantity);
        key("text", record.text.text);
        for (const auto& [language, text] : record.text.translations) {
            // A translation for "ru" is stored as "text_ru", the same name the attribute has in
            // the XML.
            key(("text_" + language).c_str(), text);
        }
    }
};

template <>
struct Keys<GameConfig> {
    static void each(auto& record, auto&& key) {
        KEY(version), KEY(gameId), KEY(appleId), KEY(batchId), KEY(socialAppId), KEY(inviteData);
        KEY(userNameDefault), KEY(liveRefillTime), KEY(coinsOnStart), KEY(dailyFreeBonus);
        KEY(extraFreeProduct), KEY(helpMovesAdditional), KEY(helpBosslivesAdditional), KEY(adsStartLevel);
        KEY(boostersTypesPerLevelOnStart), KEY(boostersTypesPerLevelInLevel), KEY(productsVersion);
        // Comes from a constant, not from the record: the document does not set it.
        key("livesOnStart", LIVES_MAX);
        // From here on the stored key differs from the member's name, so KEY cannot be used.
        key("boostersOnStartArray", record.boostersOnStart);
        key("awardFacebookConnectObject", record.awardFacebookConnect);
        key("awardBonusLevelsArray", record.awardBonusLevels);
        key("boosterContinueMovesPaid", record.continuePaid.moves);
        key("boosterContinueTimesPaid", record.continuePaid.times);
        key("boosterContinueBombsPaid", record.continuePaid.bombsCounter);
        key("boosterContinueMovesFree", record.continueFree.moves);
        key("boosterContinueTimesFree", record.continueFree.times);
        key("boosterContinueBombsFree", record.continueFree.bombsCounter);
        key("notificationsArray", record.notifications);
        key("dailyTasksArray", record.dailyTasks);
        key("offersArray", record.offers);
    }
};

} // namespace lumora::codec

namespace lumora {

std::string encodeConfigData(const ConfigDocument& document, const std::vector<Product>& products) {
    // The values go first and make the object that the following lines add keys to. products is
    // passed in separately, so the stored catalogue may differ from document.values.products,
    // which the list of keys leaves out.
    Json json = codec::write(document.values);
    json["dataXml"] = document.xml;
    json["productsArray"] = codec::write(products);
    for (const Os os : {Os::Windows, Os::Ios, Os::Android}) {
        // The set becomes an object with a true or false for each of the three systems, so one
        // that is not visible is stored as false instead of missing.
        json["productsVisibilityArray"][osName(os)] = document.values.productsVisibility.contains(os);
    }
    return jsonText(json);
}

std::string decodeConfigXml(const std::string& json) {
    std::string xml;
    // The one key that matters for loading; the caller has to parse the text again to get at the
    // values.
    codec::read(Json::parse(json)["dataXml"], xml);
    return xml;
}

} // namespace lumora
