#include "mobile/state/mobile_codec.hpp"

#include "platform/json_fields.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/w3c_date.hpp"

#include <cmath>
#include <limits>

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

/// Operators write numbers with and without quotes.
std::optional<double> numberField(const Json& object, std::string_view name) {
    const Json& value = member(object, name);
    return value.is_number() ? value.get<double>() : parseNumber(textField(object, name));
}

/// A version is a whole number from 0, quoted or not. Anything else announces nothing: 1e300 is no newer app.
std::optional<int> versionField(const Json& object, std::string_view name) {
    const auto number = numberField(object, name);
    const bool whole = number && std::trunc(*number) == *number && *number >= 0 &&
                       *number <= std::numeric_limits<int>::max();
    return whole ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::string priceField(const Json& object, std::string_view name) {
    const Json& value = member(object, name);
    return value.is_number() ? formatNumber(value.get<double>()) : textField(object, name);
}

std::optional<bool> switchField(const Json& object, std::string_view name) {
    const auto number = numberField(object, name);
    return number ? std::optional(*number != NO_ADS) : field<bool>(object, name);
}

template <typename Read>
auto readList(const Json& list, Read read) {
    std::vector<decltype(read(list))> items;
    if (list.is_array()) {
        std::ranges::transform(list, std::back_inserter(items), read);
    }
    return items;
}

template <typename Item, typename Write>
Json writeList(const std::vector<Item>& items, Write write) {
    Json list = Json::array();
    std::ranges::transform(items, std::back_inserter(list), write);
    return list;
}

std::string readText(const Json& value) {
    return valueOf<std::string>(value).value_or("");
}

// The advert strategy.

AdChain readChain(const Json& chain) {
    return readList(chain, [](const Json& value) {
        const auto known =
            std::ranges::find(NETWORK_CODES, readText(value), [](auto& code) { return code.second; });
        return known != NETWORK_CODES.end() ? known->first : AdNetworkCode::Unknown;
    });
}

Json writeChain(const AdChain& chain) {
    return writeList(chain, [](AdNetworkCode code) { return NETWORK_CODES.at(code); });
}

std::optional<FSAdStrategy> readStrategy(const Json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    FSAdStrategy strategy;
    for (const auto& [location, name] : LOCATION_NAMES) {
        if (const Json& rule = member(object, name); rule.is_object()) {
            strategy[location] = {.networks = readList(member(rule, "networks"), readChain),
                                  .interval = numberField(rule, "interval"),
                                  .notonfirst = switchField(rule, "notonfirst").value_or(false),
                                  .enabled = switchField(rule, "strategy").value_or(true)};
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

SaleOffer readOffer(const Json& object) {
    SaleOffer offer{.product = textField(object, "product"),
                    .discount = toInt(numberField(object, "discount").value_or(0)),
                    .text = {textField(object, "text")},
                    .oldprice = priceField(object, "oldprice"),
                    .newprice = priceField(object, "newprice"),
                    .start = parseW3cDate(textField(object, "start")),
                    .end = parseW3cDate(textField(object, "end"))};
    for (const auto& [key, value] : object.items()) {
        if (key.starts_with(TRANSLATION_PREFIX) && value.is_string()) {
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

std::optional<DatedSale> readDatedSale(const Json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    return DatedSale{readOffer(object), switchField(object, "allusers").value_or(true)};
}

Json writeDatedSale(const DatedSale& sale) {
    Json object = writeOffer(sale.offer);
    object["allusers"] = sale.allusers;
    return object;
}

InstallAgeSale readInstallAgeSale(const Json& object) {
    const auto start = numberField(object, "start");
    const double repeat = numberField(object, "repeat").value_or(0);
    return {.offer = readOffer(object),
            .start = start.value_or(0),
            .duration = start ? numberField(object, "duration").value_or(0) : 0,
            .repeat = repeat > 0 ? repeat : InstallAgeSale::NEVER_AGAIN};
}

Json writeInstallAgeSale(const InstallAgeSale& sale) {
    Json object = writeOffer(sale.offer);
    object.update({{"start", sale.start}, {"duration", sale.duration}, {"repeat", sale.repeat}});
    return object;
}

std::optional<std::vector<InstallAgeSale>> readInstallAgeSales(const Json& list) {
    return list.is_array() ? std::optional(readList(list, readInstallAgeSale)) : std::nullopt;
}

/// The entry at `index`, or empty.
std::string textAt(const Json& list, std::size_t index) {
    return list.is_array() && index < list.size() ? readText(list[index]) : "";
}

std::vector<PromoGame> readPromoGames(const Json& config) {
    const Json& names = member(config, "promoGames");
    const Json& storeIds = member(config, "promoIDs");
    std::vector<PromoGame> games;
    for (std::size_t i = 0; names.is_array() && i < std::min(names.size(), RemoteConfig::MAX_PROMO_GAMES);
         ++i) {
        games.push_back({textAt(names, i), textAt(storeIds, i)});
    }
    return games;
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
    return RemoteConfig{.fullscreenAds = switchField(config, "fullscreenAds"),
                        .fsAds = readStrategy(member(config, "fsAds")),
                        .bannerAds = switchField(config, "bannerAds"),
                        .promoGames = readPromoGames(config),
                        .iapsale = readDatedSale(member(config, "iapsale")),
                        .iappush = readInstallAgeSales(member(config, "iappush")),
                        .iappushtest = switchField(config, "iappushtest").value_or(false),
                        .version = versionField(config, "version"),
                        .forceupdate = switchField(config, "forceupdate").value_or(false)};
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
    data.iapsaledata = readDatedSale(member(object, "iapsaledata"));
    data.iappushdata = readInstallAgeSales(member(object, "iappushdata"));
    data.fsadstrategy = readStrategy(member(object, "fsadstrategy"));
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
