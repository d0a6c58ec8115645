/*
 * Parses the configuration XML into a GameConfig and returns it together with the untouched text.
 * parseConfig hands the root to one reader per group of settings, and these build on small helpers
 * that read a single attribute, list or element. Faults leave by exception: MalformedXml if the
 * text is not XML, RefusedConfig from refuse if a value breaks a rule. Nothing half read gets out,
 * because the result is returned only after the last reader is done.
 */
#include "core/config/config_parser.hpp"

#include "core/text/parsing.hpp"
#include "platform/text/numbers.hpp"
#include "platform/text/strings.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <limits>

namespace lumora {
namespace {

using Element = pugi::xml_node;

/// Task kinds and game modes index tables. Far more than the game has, to leave room for later versions.
constexpr int MAX_TABLE_ID = 99;
// Keeps the lowest byte of the catalogue's version, so 257 becomes 1.
constexpr std::uint32_t PRODUCTS_VERSION_MASK = 0xFF;

[[noreturn]] void refuse(Element element, std::string_view attribute, std::string_view reason) {
    // Config passes this text on to the log and to analytics, so it names the attribute and the
    // element.
    throw RefusedConfig(fmt::format("\"{}\" of <{}> {}", attribute, element.name(), reason));
}

std::string text(Element element, const char* name) {
    // In pugixml a missing element or attribute is a null handle whose value is an empty string.
    // Readers can therefore chain child and attribute without checks, and absence shows up as
    // empty text.
    return element.attribute(name).value();
}

int integer(Element element, const char* name) {
    return leadingInt(text(element, name));
}

bool flag(Element element, const char* name) {
    return parseBoolean(text(element, name));
}

int size(Element element, const char* name) {
    const int value = integer(element, name);
    // Zero is allowed; a negative number refuses the whole document.
    if (value < 0) {
        refuse(element, name, "is negative");
    }
    return value;
}

int tableId(Element element) {
    const auto id = leadingInteger(text(element, "id"));
    // The id becomes an index in tasksByKind, which grows its vector to fit. The upper bound keeps
    // one odd id from asking for a huge table, and the range makes the cast to int exact.
    if (!id || *id < 0 || *id > MAX_TABLE_ID) {
        refuse(element, "id", "is out of range");
    }
    return static_cast<int>(*id);
}

std::vector<int> list(Element element, const char* name) {
    std::string_view inside = trim(element.attribute(name).value());
    // A missing attribute is empty text and is refused here too, so every attribute read through
    // list is mandatory. An empty list has to be written as "[]".
    if (!inside.starts_with('[') || !inside.ends_with(']')) {
        refuse(element, name, "is not a list");
    }
    // Both brackets are known to be there, so the size is at least 2 and the subtraction cannot
    // wrap. "[3,5]" leaves "3,5", which gives 3 and 5.
    inside = trim(inside.substr(1, inside.size() - 2));
    std::vector<int> values;
    for (const std::string_view piece :
         inside.empty() ? std::vector<std::string_view>() : split(inside, ',')) {
        const auto value = parseInt(piece);
        // One bad piece refuses the document; skipping it would shift the later values to other
        // positions.
        if (!value) {
            refuse(element, name, "holds something other than whole numbers");
        }
        values.push_back(*value);
    }
    return values;
}

std::vector<int> filledList(Element element, const char* name) {
    std::vector<int> values = list(element, name);
    if (values.empty()) {
        refuse(element, name, "is empty");
    }
    return values;
}

ProductId productId(Element element, const char* name) {
    return ProductId{integer(element, name)};
}

std::vector<ProductId> products(const std::vector<int>& numbers) {
    std::vector<ProductId> ids;
    ids.reserve(numbers.size());
    for (const int number : numbers) {
        ids.emplace_back(number);
    }
    return ids;
}

/// The attribute itself, and its translations: "text", "text_ru".
TranslatedText translated(Element element, const char* name) {
    TranslatedText result{text(element, name)};
    // The underscore belongs to the prefix, so "text" itself does not match, while "text_ru" is
    // filed under "ru".
    const std::string prefix = std::string(name) + '_';
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (const std::string_view found = attribute.name(); found.starts_with(prefix)) {
            result.translations[std::string(found.substr(prefix.size()))] = attribute.value();
        }
    }
    return result;
}

template <typename Read>
auto each(Element parent, const char* name, Read read) {
    // read(parent) is not called here; it only supplies the element type. The results keep the
    // order of the document, and a missing parent gives an empty vector.
    std::vector<decltype(read(parent))> values;
    for (const Element child : parent.children(name)) {
        values.push_back(read(child));
    }
    return values;
}

/// A negative version must not wrap round into one that nothing could ever beat.
std::uint32_t documentVersion(Element root) {
    const std::int64_t version = leadingInteger(text(root, "version")).value_or(0);
    // A missing or unreadable version counts as 0 as well. The comparison is made in 64 bits, so
    // 4294967296 is seen as too large and becomes 0 instead of being cut down first.
    return version < 0 || version > std::numeric_limits<std::uint32_t>::max()
               ? 0
               : static_cast<std::uint32_t>(version);
}

GiftRule gift(Element element, int quantity) {
    // The quantity is a parameter because only the daily bonus has such an attribute;
    // extraFreeProduct passes 0.
    return {flag(element, "enabled"), text(element, "product"), quantity, translated(element, "text")};
}

Award award(Element element) {
    // The attribute "id" is the level of the award. Both lists must be present and hold at least
    // one number.
    return {integer(element, "id"), products(filledList(element, "awardTypes")),
            filledList(element, "awardQuantity")};
}

ContinueSizes continueSizes(Element element) {
    return {size(element, "moves"), size(element, "times"), size(element, "bombsCounter")};
}

std::map<int, std::vector<ProductId>> boosterTable(Element element) {
    std::map<int, std::vector<ProductId>> table;
    for (const Element gameType : element.children("gameType")) {
        // A repeated id replaces the earlier entry. The list may be empty, unlike those of an
        // award.
        table[tableId(gameType)] = products(list(gameType, "value"));
    }
    return table;
}

Notification notification(Element element) {
    return {integer(element, "day"), translated(element, "label"), translated(element, "text")};
}

DayTaskDescription task(Element element) {
    // The attribute holds either one number or a list with a number per type, and the bracket
    // decides which. The view from trim points into a temporary string, which lives just long
    // enough for this one expression.
    const bool targetByType = trim(text(element, "completeQuantity")).starts_with('[');
    return {
        .id = tableId(element),
        .type = list(element, "taskTypes"),
        .bonus = products(list(element, "awardTypes")),
        .quantity = integer(element, "awardQuantity"),
        .countFull = integer(element, "completeQuantity"),
        .countFullByType = targetByType ? list(element, "completeQuantity") : std::vector<int>(),
        .repeat = text(element, "canDublicate") == "true",
        .random = leadingReal(text(element, "random")).value_or(DayTaskDescription::DEFAULT_RANDOM),
    };
}

std::vector<std::optional<DayTaskDescription>> tasksByKind(Element element) {
    std::vector<std::optional<DayTaskDescription>> tasks;
    for (DayTaskDescription& description : each(element, "task", task)) {
        const auto place = static_cast<std::size_t>(description.id);
        // The id is the index, so ids 0 and 3 give four places, with 1 and 2 empty. The maximum
        // keeps a smaller id that comes later from shrinking the vector, and a repeated id
        // overwrites the earlier task.
        tasks.resize(std::max(tasks.size(), place + 1));
        tasks[place] = std::move(description);
    }
    return tasks;
}

std::vector<ProductAmount> bonusItems(Element element) {
    auto items = each(element, "bonus", [](Element bonus) {
        return ProductAmount{productId(bonus, "id"), integer(bonus, "qty")};
    });
    std::erase_if(items, [](ProductAmount item) {
        // Keeps ids strictly between the two constants, with a quantity above zero. Other entries
        // are dropped silently, and the product itself stays.
        return item.id <= BOOSTER_CONTINUE_MOVES || item.id >= PRODUCT_COIN || item.qty <= 0;
    });
    return items;
}

Product product(Element element) {
    // The attributes "qty" and "price" each fill two fields, so value and priceGlobal start out
    // equal to qty and price. title keeps the plain attribute, while shownTitle also holds its
    // translations.
    return {
        .id = productId(element, "localId"),
        .localStringId = text(element, "localStringId"),
        .type = integer(element, "type"),
        .qty = integer(element, "qty"),
        .value = integer(element, "qty"),
        .price = text(element, "price"),
        .priceGlobal = text(element, "price"),
        .title = text(element, "title"),
        .shownTitle = translated(element, "title"),
        .description = text(element, "description"),
        .iosId = text(element, "iosId"),
        .androidId = text(element, "androidId"),
        .facebookId = text(element, "facebookId"),
        .promoIcon = integer(element, "promoIcon"),
        .oldPrice = text(element, "oldPrice"),
        .discount = integer(element, "discount"),
        .startLevel = LevelId{integer(element, "startLevel")},
        .startDay = integer(element, "startDay"),
        .durationDays = integer(element, "durationDays"),
        .repeatEveryDays = integer(element, "repeatEveryDays"),
        .bonus = bonusItems(element),
    };
}

/// Rules of a type that this version does not know could never be due, and are left out.
std::vector<Offer> offerRules(Element element) {
    std::vector<Offer> offers;
    // A plain loop, because each would need a value for every child and could not leave a rule
    // out.
    for (const Element rule : element.children("offer")) {
        if (const auto type = parseOfferType(text(rule, "type"))) {
            offers.push_back({*type, LevelId{integer(rule, "level")}, integer(rule, "priority"),
                              integer(rule, "timeout")});
        }
    }
    return offers;
}

void readIds(Element root, GameConfig& config) {
    config.version = documentVersion(root);
    config.gameId = text(root.child("gameId"), "value");
    config.appleId = text(root.child("appleId"), "value");
    config.batchId = text(root.child("batchId"), "value");
    config.socialAppId = text(root.child("socialAppId"), "value");
    config.inviteData = {text(root.child("inviteData"), "fbAppLink"),
                         text(root.child("inviteData"), "image")};
}

void readStartValues(Element root, GameConfig& config) {
    config.userNameDefault = text(root.child("userNameDefault"), "value");
    config.liveRefillTime = integer(root.child("liveRefillTime"), "value");
    config.coinsOnStart = integer(root.child("coinsOnStart"), "value");
    // Read through list, so a document without this element is refused, while the settings above
    // it may be absent.
    config.boostersOnStart = list(root.child("boostersOnStart"), "quantity");
}

void readRewards(Element root, GameConfig& config) {
    const Element connect = root.child("awardFacebookConnect");
    const Element daily = root.child("dailyFreeBonus");
    const Element help = root.child("friendsHelp");
    config.awardFacebookConnect = {productId(connect, "type"), integer(connect, "quantity")};
    config.dailyFreeBonus = gift(daily, integer(daily, "quantity"));
    config.extraFreeProduct = gift(root.child("extraFreeProduct"), 0);
    config.awardBonusLevels = each(root.child("awardBonusLevels"), "level", award);
    config.helpMovesAdditional = integer(help, "movesAdditional");
    // Without a readable number this is 1.
    config.helpBosslivesAdditional = leadingReal(text(help, "bosslivesAdditional")).value_or(1);
    // Here the vector is indexed by task id, with gaps, unlike awardBonusLevels, which follows the
    // document's order.
    config.dailyTasks = tasksByKind(root.child("dailyTasks"));
}

void readBoosters(Element boosters, GameConfig& config) {
    // Takes the boosters element, not the root, so its children are looked up directly below it.
    config.continuePaid = continueSizes(boosters.child("continuePaid"));
    config.continueFree = continueSizes(boosters.child("continueFree"));
    // Moves games come first and timed games second, the order in which the codec writes them.
    config.boostersTypesPerLevelOnStart = {boosterTable(boosters.child("movesGamesOnStart")),
                                           boosterTable(boosters.child("timesGamesOnStart"))};
    config.boostersTypesPerLevelInLevel = {boosterTable(boosters.child("movesGamesInLevel")),
                                           boosterTable(boosters.child("timesGamesInLevel"))};
}

void readSelling(Element root, GameConfig& config) {
    const Element ads = root.child("ads");
    // Hides the function products for the rest of this method.
    const Element products = root.child("products");
    config.notifications = each(root.child("notifications"), "notification", notification);
    config.adsStartLevel = {LevelId{integer(ads, "fullscreenAdStartLevel")},
                            LevelId{integer(ads, "bannerAdStartLevel")}};
    // The cast comes before the mask, so a negative number is well defined too: -1 becomes 255.
    config.productsVersion = static_cast<std::uint32_t>(integer(products, "version")) & PRODUCTS_VERSION_MASK;
    config.products = each(products, "product", product);
    config.offers = offerRules(root.child("offers"));
    for (const Os os : {Os::Windows, Os::Ios, Os::Android}) {
        // The attributes are named after the systems. The temporary string provides the terminated
        // text that pugixml needs and lasts until flag returns.
        if (flag(root.child("saleProductsVisibility"), std::string(osName(os)).c_str())) {
            config.productsVisibility.insert(os);
        }
    }
}

} // namespace

ConfigDocument parseConfig(std::string xml) {
    pugi::xml_document document;
    // load_buffer parses a copy of its own, so xml stays as it came and can be moved into the
    // result, where encodeConfigData later takes it from. The in-place variant would alter the
    // text.
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        throw MalformedXml(parsed.description());
    }
    const Element root = document.document_element();
    GameConfig config;
    // The readers fill separate fields and do not depend on each other; their order only decides
    // which fault is reported first.
    readIds(root, config);
    readStartValues(root, config);
    readRewards(root, config);
    readBoosters(root.child("boosters"), config);
    readSelling(root, config);
    return {std::move(xml), std::move(config)};
}

} // namespace lumora
