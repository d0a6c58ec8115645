#include "mobile/state/mobile_codec.hpp"

#include "platform/arithmetic.hpp"
#include "platform/json_fields.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/w3c_date.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace lumora {
namespace {

constexpr std::string_view TRANSLATION_PREFIX = "text_";
constexpr int NO_ADS = 0;

const std::map<AdLocation, std::string> LOCATION_NAMES = [] {
    std::map<AdLocation, std::string> names;
    for (const AdLocation location : {AdLocation::Activate, AdLocation::Interlevel, AdLocation::GameOver}) {
        names.emplace(location, adLocationName(location));
    }
    return names;
}();
const std::map<AdNetworkCode, std::string> NETWORK_CODES = {{AdNetworkCode::A, "am"},
                                                            {AdNetworkCode::B, "cb"},
                                                            {AdNetworkCode::C, "pr"},
                                                            {AdNetworkCode::Unknown, ""}};

/// A member of the wrong type or out of range. The operators' document that holds it is not read at all,
/// as if it had not come; a stored value that holds it is set aside.
struct BadValue {};

/// The member, or nothing when it is missing. Null is a value like any other, and of the wrong type where a
/// number, a text or a switch belongs.
const Json* present(const Json& object, std::string_view name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

template <typename Value>
Value checked(std::optional<Value> value) {
    if (!value) {
        throw BadValue{};
    }
    return *std::move(value);
}

/// A JSON number with no fraction within the range; quoted digits are text.
std::optional<int> wholeKey(const Json& object, std::string_view name, WholeRange range = NOT_NEGATIVE) {
    const Json* value = present(object, name);
    return value ? std::optional(checked(wholeNumber(*value, range))) : std::nullopt;
}

/// A switch of the operators' is written as 0 (off) or 1 (on).
constexpr WholeRange SWITCH{.min = NO_ADS, .max = 1};

std::optional<bool> switchKey(const Json& object, std::string_view name) {
    const auto number = wholeKey(object, name, SWITCH);
    return number ? std::optional(*number != NO_ADS) : std::nullopt;
}

template <typename Value>
std::optional<Value> typedKey(const Json& object, std::string_view name) {
    const Json* value = present(object, name);
    return value ? std::optional(checked(valueOf<Value>(*value))) : std::nullopt;
}

std::string textKey(const Json& object, std::string_view name) {
    return typedKey<std::string>(object, name).value_or("");
}

/// Far beyond any sale, and small enough that minutes of it stay finite.
constexpr double MAX_DAYS = 1e6;

/// A number of days, fractions allowed, from 0 (or above 0) up to `MAX_DAYS`.
std::optional<double> daysKey(const Json& object, std::string_view name, bool zeroAllowed = true) {
    const Json* value = present(object, name);
    if (!value) {
        return std::nullopt;
    }
    const double days = checked(value->is_number() ? std::optional(value->get<double>()) : std::nullopt);
    const bool fits = std::isfinite(days) && (zeroAllowed ? days >= 0 : days > 0) && days <= MAX_DAYS;
    return fits ? days : throw BadValue{};
}

const Json& objectOf(const Json& value) {
    return value.is_object() ? value : throw BadValue{};
}

const Json& arrayOf(const Json& value) {
    return value.is_array() ? value : throw BadValue{};
}

template <typename Read>
auto readList(const Json& list, Read read) {
    std::vector<decltype(read(list))> items;
    std::ranges::transform(arrayOf(list), std::back_inserter(items), read);
    return items;
}

template <typename Item, typename Write>
Json writeList(const std::vector<Item>& items, Write write) {
    Json list = Json::array();
    std::ranges::transform(items, std::back_inserter(list), write);
    return list;
}

std::string readText(const Json& value) {
    return checked(valueOf<std::string>(value));
}

/// Each reader below throws `BadValue`; this one gives nothing instead.
template <typename Read>
auto unlessBad(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const BadValue&) {
        return std::nullopt;
    }
}

// The advert strategy.

AdChain readChain(const Json& chain) {
    // A code that the game does not know is skipped, so that a newer network can be named.
    return readList(chain, [](const Json& value) {
        const auto known =
            std::ranges::find(NETWORK_CODES, readText(value), [](auto& code) { return code.second; });
        return known != NETWORK_CODES.end() ? known->first : AdNetworkCode::Unknown;
    });
}

Json writeChain(const AdChain& chain) {
    return writeList(chain, [](AdNetworkCode code) { return NETWORK_CODES.at(code); });
}

AdLocationRule readRule(const Json& rule) {
    const Json* networks = present(objectOf(rule), "networks");
    // The minutes before a rewarded advert change nothing here, as no rewarded advert is offered.
    std::ignore = wholeKey(rule, "rewarded");
    return {.networks = networks ? readList(*networks, readChain) : std::vector<AdChain>(),
            .interval = wholeKey(rule, "interval"),
            .notonfirst = typedKey<bool>(rule, "notonfirst").value_or(false),
            .enabled = wholeKey(rule, "strategy").value_or(1) != NO_ADS};
}

/// Locations that the game does not know are passed over.
FSAdStrategy readStrategy(const Json& object) {
    FSAdStrategy strategy;
    for (const auto& [location, name] : LOCATION_NAMES) {
        if (const Json* rule = present(objectOf(object), name)) {
            strategy[location] = readRule(*rule);
        }
    }
    return strategy;
}

Json writeStrategy(const FSAdStrategy& strategy) {
    Json object = Json::object();
    for (const auto& [location, rule] : strategy) {
        Json& entry = object[LOCATION_NAMES.at(location)];
        entry["networks"] = writeList(rule.networks, writeChain);
        putIfPresent(entry, "interval", rule.interval);
        entry["notonfirst"] = rule.notonfirst;
        entry["strategy"] = rule.enabled ? 1 : NO_ADS;
    }
    return object;
}

// Sales.

/// The sale dialog has always read a discount leniently, and so it stays: quoted digits count, a fraction is
/// cut, and a negative or anything else gives no discount. One of 100 or more is the dialog's to show.
int discountKey(const Json& object) {
    const Json* value = present(object, "discount");
    const auto number = !value               ? std::nullopt
                        : value->is_number() ? std::optional(value->get<double>())
                        : value->is_string() ? parseNumber(value->get<std::string>())
                                             : std::nullopt;
    return std::max(toInt(number.value_or(0)), 0);
}

/// What both forms of a sale have.
SaleOffer readOffer(const Json& object) {
    SaleOffer offer{.product = textKey(objectOf(object), "product"),
                    .discount = discountKey(object),
                    .text = {textKey(object, "text")},
                    .oldprice = textKey(object, "oldprice"),
                    .newprice = textKey(object, "newprice")};
    for (const auto& [key, value] : object.items()) {
        if (key.starts_with(TRANSLATION_PREFIX)) {
            offer.text.translations[key.substr(TRANSLATION_PREFIX.size())] = readText(value);
        }
    }
    return offer;
}

Json writeOffer(const SaleOffer& offer) {
    Json object = {{"product", offer.product}, {"discount", offer.discount}, {"text", offer.text.text}};
    for (const auto& [language, text] : offer.text.translations) {
        object[std::string(TRANSLATION_PREFIX) + language] = text;
    }
    putUnlessEmpty(object, "oldprice", offer.oldprice);
    putUnlessEmpty(object, "newprice", offer.newprice);
    putUnlessEmpty(object, "start", offer.start ? formatW3cDate(*offer.start) : "");
    putUnlessEmpty(object, "end", offer.end ? formatW3cDate(*offer.end) : "");
    return object;
}

/// A date text that does not read leaves the sale without that date, which is then never on.
DatedSale readDatedSale(const Json& object) {
    DatedSale sale{readOffer(object), typedKey<bool>(object, "allusers").value_or(true)};
    sale.offer.start = parseW3cDate(textKey(object, "start"));
    sale.offer.end = parseW3cDate(textKey(object, "end"));
    return sale;
}

Json writeDatedSale(const DatedSale& sale) {
    Json object = writeOffer(sale.offer);
    object["allusers"] = sale.allusers;
    return object;
}

InstallAgeSale readInstallAgeSale(const Json& object) {
    const auto start = daysKey(objectOf(object), "start");
    const auto duration = daysKey(object, "duration");
    return {.offer = readOffer(object),
            .start = start.value_or(0),
            .duration = start ? duration.value_or(0) : 0,
            .repeat = daysKey(object, "repeat", false).value_or(InstallAgeSale::NEVER_AGAIN)};
}

Json writeInstallAgeSale(const InstallAgeSale& sale) {
    Json object = writeOffer(sale.offer);
    object.update({{"start", sale.start}, {"duration", sale.duration}, {"repeat", sale.repeat}});
    return object;
}

/// Null, as much as a missing member, ends a sale.
template <typename Read>
auto readSale(const Json& object, std::string_view name, Read read) -> std::optional<decltype(read(object))> {
    const Json* value = present(object, name);
    return value && !value->is_null() ? std::optional(read(*value)) : std::nullopt;
}

std::vector<InstallAgeSale> readInstallAgeSales(const Json& list) {
    return readList(list, readInstallAgeSale);
}

/// Every entry must be a text, though only the first few are read.
const Json& textList(const Json& config, std::string_view name) {
    static const Json NONE = Json::array();
    const Json* list = present(config, name);
    if (list && !std::ranges::all_of(arrayOf(*list), &Json::is_string)) {
        throw BadValue{};
    }
    return list ? *list : NONE;
}

std::vector<PromoGame> readPromoGames(const Json& config) {
    const Json& names = textList(config, "promoGames");
    const Json& storeIds = textList(config, "promoIDs");
    std::vector<PromoGame> games;
    for (std::size_t i = 0; i < std::min(names.size(), RemoteConfig::MAX_PROMO_GAMES); ++i) {
        games.push_back({readText(names[i]), i < storeIds.size() ? readText(storeIds[i]) : ""});
    }
    return games;
}

RemoteConfig readRemoteConfig(const Json& config) {
    if (const Json* gamedata = present(config, "gamedata")) {
        std::ignore = objectOf(*gamedata);
    }
    // It does nothing in this game, but a newer levels document may be named by it one day.
    std::ignore = wholeKey(config, "levelsVersion");
    const Json* fsAds = present(config, "fsAds");
    return {.fullscreenAds = switchKey(config, "fullscreenAds"),
            .fsAds = fsAds ? std::optional(readStrategy(*fsAds)) : std::nullopt,
            .bannerAds = switchKey(config, "bannerAds"),
            .promoGames = readPromoGames(config),
            .iapsale = readSale(config, "iapsale", readDatedSale),
            .iappush = readSale(config, "iappush", readInstallAgeSales),
            .iappushtest = typedKey<bool>(config, "iappushtest").value_or(false),
            .version = wholeKey(config, "version"),
            .forceupdate = typedKey<bool>(config, "forceupdate").value_or(false)};
}

/// A stored value that cannot be read is set aside, and the rest of the store kept.
template <typename Read>
auto storedValue(const Json& object, std::string_view name, Read read) {
    return unlessBad([&] { return readSale(object, name, read); }).value_or(std::nullopt);
}

/// All but the products, whose flags lie beside these under their own ids.
Json writeFixedFields(const KVSaveData& data) {
    Json object = {
        {"firstlaunch", data.firstlaunch.value_or(true)},
        {"firstlaunchtime", data.firstlaunchtime},
        {"lastsale", 0},
        {"payinguser", data.payinguser},
        {"promoCaches", Json::object()},
        {"iapsaledata", data.iapsaledata ? writeDatedSale(*data.iapsaledata) : Json()},
        {"iappushdata", data.iappushdata ? writeList(*data.iappushdata, writeInstallAgeSale) : Json()},
        {"notificationsEnabled", data.notificationsEnabled},
        {"lastRewardedAdTime", data.lastRewardedAdTime}};
    putIfPresent(object, "lastFullscreenAdTime", data.lastFullscreenAdTime);
    if (data.fsadstrategy) {
        object["fsadstrategy"] = writeStrategy(*data.fsadstrategy);
    }
    return object;
}

} // namespace

std::optional<RemoteConfig> parseRemoteConfig(std::string_view text) {
    const Json config = parseJson(text);
    if (!config.is_object()) {
        return std::nullopt;
    }
    return unlessBad([&] { return readRemoteConfig(config); });
}

std::optional<KVSaveData> parseSaveData(std::string_view text, KVSaveData defaults) {
    const Json object = parseJson(text);
    if (!object.is_object()) {
        return std::nullopt;
    }
    KVSaveData data = std::move(defaults);
    data.firstlaunch = field<bool>(object, "firstlaunch");
    data.firstlaunchtime = field<Instant>(object, "firstlaunchtime").value_or(data.firstlaunchtime);
    data.payinguser = field<bool>(object, "payinguser").value_or(data.payinguser);
    data.notificationsEnabled =
        field<bool>(object, "notificationsEnabled").value_or(data.notificationsEnabled);
    data.iapsaledata = storedValue(object, "iapsaledata", readDatedSale);
    data.iappushdata = storedValue(object, "iappushdata", readInstallAgeSales);
    data.fsadstrategy = storedValue(object, "fsadstrategy", readStrategy);
    data.lastFullscreenAdTime = field<Instant>(object, "lastFullscreenAdTime");
    data.lastRewardedAdTime = field<Instant>(object, "lastRewardedAdTime").value_or(data.lastRewardedAdTime);

    const Json fixed = writeFixedFields(data);
    for (const auto& [key, value] : object.items()) {
        if (value.is_boolean() && !fixed.contains(key)) {
            data.delivered[key] = value.get<bool>();
        }
    }
    return data;
}

std::string saveDataText(const KVSaveData& data) {
    Json object = data.delivered;
    object.update(writeFixedFields(data));
    return jsonText(object);
}

} // namespace lumora
