/*
 * Turns a few named analytics events into database rows filed under the account's base id, and
 * ignores other events. Error and purchase rows join the event's own data with the config, app or
 * level state at that moment, and are sent without looking at the answer. Showing the map sends a
 * row about the device, until one such save has succeeded and the account is marked.
 */
#include "services/analytics/event_row_writer.hpp"

#include "core/build_info.hpp"
#include "core/config/config_store.hpp"
#include "core/config/level_override_store.hpp"
#include "core/record/account.hpp"
#include "platform/arithmetic.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/text/numbers.hpp"
#include "services/database/database.hpp"
#include "services/store/purchase_location.hpp"

namespace lumora {

void EventRowWriter::onEvent(const AnalyticsEvent& event) {
    const std::string& name = event.name;
    if (name == "ERROR" || name == "WARNING") {
        write(errorRow(event));
    } else if (name == "BUY_GOLD_SUCCESS" || name == "BUY_SALEPROMOTION_SUCCESS") {
        write(purchaseRow(event, true));
    } else if (name == "BUY_BOOSTER_SUCCESS") {
        write(purchaseRow(event, false));
    } else if (name == "MAP_SHOW") {
        writeDeviceRowOnce();
    }
}

void EventRowWriter::write(const EventRow& row) {
    database_.eventSave(record_.account.baseId(), row);
}

ErrorRow EventRowWriter::errorRow(const AnalyticsEvent& event) const {
    return {.event = event,
            .os = std::string(osName(os_)),
            .appVersion = std::string(APP_VERSION_STRING),
            .configVersion = record_.config->version,
            .productsVersion = record_.config->productsVersion,
            .levelsVersion = record_.levelOverrides.getLevelsDataVersion()};
}

// The bindings take texts and numbers by position, so purchase events must keep this order. A
// money purchase records the quantity bought as gold, a booster purchase the balance; a missing
// quantity or an unreadable balance gives 0. A purchase on the map has no level number.
PurchaseRow EventRowWriter::purchaseRow(const AnalyticsEvent& event, bool paidWithMoney) const {
    const auto& [title, location, product, balance] = event.texts;
    const auto& [id, quantity, price, days] = event.numbers;
    return {.paidWithMoney = paidWithMoney,
            .levelNum = location.str() == PURCHASE_LOCATION_MAP ? std::nullopt
                                                                : std::optional(levels_.level().value()),
            .maxDoneLevel = levels_.lastCompletedLevel().value(),
            .location = location.str(),
            .product = product.str(),
            .gold = paidWithMoney ? toInt(quantity.value_or(0)) : parseInt(balance.str()).value_or(0)};
}

DeviceRow EventRowWriter::deviceRow() const {
    const std::string id = mobile_.getDeviceID();
    return {device_.getDeviceModel(), device_.getDeviceOS(), id.empty() ? std::nullopt : std::optional(id)};
}

void EventRowWriter::writeDeviceRowOnce() {
    Account& account = record_.account;
    // The exchange has to stay last: it raises the flag only when the earlier checks let the send
    // go ahead, and then blocks a second one while the first is under way.
    if (account.baseId().empty() || account.deviceDataSended() || std::exchange(sendingDeviceRow_, true)) {
        return;
    }
    database_.eventSave(account.baseId(), deviceRow(), lifetime_.guard([this](const DatabaseResult<>& saved) {
        // Lowered after a failure too, so that the next MAP_SHOW can try again.
        sendingDeviceRow_ = false;
        if (saved) {
            record_.account.setDeviceDataSended(true);
        }
    }));
}

} // namespace lumora
