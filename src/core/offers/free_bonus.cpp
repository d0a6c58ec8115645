/*
 * Moves gifts from two sources, the daily rule and a stock of extra diamonds, into slots of the
 * player's store, one slot per type. A query refreshes both kinds first and then returns the first
 * filled slot, which stays filled until resetFreeBonusData empties it. updateExtraData only feeds
 * the stock; the next query turns it into a gift.
 */
#include "core/offers/free_bonus.hpp"

#include "platform/arithmetic.hpp"
#include "platform/text/w3c_date.hpp"

namespace lumora {
namespace {

constexpr int CLEAR_RETRIES = 3;

int addUp(int a, int b) {
    return toInt(static_cast<double>(a) + b);
}

} // namespace

std::optional<FreeBonusData> FreeBonus::freeBonusData() {
    if (!store_.isOpen()) {
        return std::nullopt;
    }
    refreshDailyGift();
    refreshExtraGift();
    for (const auto& gift : store_->freeBonusDataValues) {
        if (gift) {
            return gift;
        }
    }
    return std::nullopt;
}

void FreeBonus::resetFreeBonusData(FreeBonusType type) {
    slot(type).reset();
    store_.flush();
}

void FreeBonus::updateExtraData(const PlayerRow& row) {
    const int amount = row.extraDiamonds.value_or(0);
    // The failed insert marks a row whose clearing is still under way, so the same amount is not
    // added twice.
    if (amount <= 0 || !clearing_.insert(row.objectId).second) {
        return;
    }
    const auto onCleared = [this, amount, rowId = row.objectId](const DatabaseResult<>& cleared) {
        // Erased after a failure as well, so that a later row with the gift can start a new
        // attempt.
        clearing_.erase(rowId);
        if (cleared) {
            store_->extraDiamondsQuantity = addUp(store_->extraDiamondsQuantity, amount);
            // The server's copy is already 0 here, so this store holds the only record of the
            // amount.
            store_.flush(Durability::Synced);
        }
    };
    ports_.database->extraSave(lifetime_.guard(onCleared), {.extraDiamonds = 0}, CLEAR_RETRIES);
}

void FreeBonus::refreshDailyGift() {
    const GiftRule& rule = config_->dailyFreeBonus;
    const std::string& serverDate = ports_.database->lastUpdatedAt();
    const auto now = parseW3cDate(serverDate);
    if (!rule.enabled || rule.quantity <= 0 || !now) {
        return;
    }
    // The first known date only starts the wait; no gift comes with it.
    if (store_->dailyBonusServerDate.empty()) {
        store_.set(&SharedUserData::dailyBonusServerDate, serverDate);
        return;
    }
    const auto last = parseW3cDate(store_->dailyBonusServerDate);
    // Strictly more than a day: exactly 24 hours after the stored date there is still no gift.
    if (last && *now - *last > MS_PER_DAY) {
        store_->dailyBonusServerDate = serverDate;
        // A date that cannot be stored would bring a gift at every start.
        if (store_.flush()) {
            setupFreeBonusData(rule, rule.quantity, FreeBonusType::DailyBonus);
        }
    }
}

void FreeBonus::refreshExtraGift() {
    const GiftRule& rule = config_->extraFreeProduct;
    if (!rule.enabled || store_->extraDiamondsQuantity <= 0) {
        return;
    }
    const auto& untaken = slot(FreeBonusType::ExtraBonus);
    // An untaken gift is merged, not overwritten: 3 in stock and 5 waiting become one gift of 8.
    // The exchange empties the stock, or the next query would add it again.
    const int quantity =
        addUp(std::exchange(store_->extraDiamondsQuantity, 0), untaken ? untaken->quantity : 0);
    setupFreeBonusData(rule, quantity, FreeBonusType::ExtraBonus);
}

void FreeBonus::setupFreeBonusData(const GiftRule& rule, int quantity, FreeBonusType type) {
    if (const Product* product = config_->findProduct(rule.product)) {
        slot(type) =
            FreeBonusData{rule.product, quantity, rule.text.in(local_.language()), product->id, type};
    } else {
        ports_.analytics->error({"SaveManager", "freeBonusData", "productIDNotFound", rule.product},
                                {-1, quantity});
    }
    store_.flush();
}

std::optional<FreeBonusData>& FreeBonus::slot(FreeBonusType type) {
    return store_->freeBonusDataValues.at(static_cast<std::size_t>(type));
}

} // namespace lumora
