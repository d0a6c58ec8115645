#pragma once

#include "core/os.hpp"
#include "platform/lifetime.hpp"
#include "services/database/event_rows.hpp"

namespace lumora {

class Account;
class ConfigStore;
class Database;
class LevelFacts;
class LevelOverrideStore;
class MobileFacts;
struct DeviceFacts;

/// Keeps errors, purchases, level results and the device's description as rows of the database, where the
/// operators can look them up by player. Each is sent once; only the device's row is tried again.
class EventRowWriter {
public:
    /// The parts of the player's record that the rows name.
    struct Record {
        Account& account;
        const ConfigStore& config;
        const LevelOverrideStore& levelOverrides;
    };

    EventRowWriter(Database& database, Record record, const LevelFacts& levels, const MobileFacts& mobile,
                   const DeviceFacts& device, Os os)
        : database_(database), record_(record), levels_(levels), mobile_(mobile), device_(device), os_(os) {}

    /// Most events leave no row.
    void onEvent(const AnalyticsEvent& event);
    void write(const EventRow& row);

private:
    [[nodiscard]] ErrorRow errorRow(const AnalyticsEvent& event) const;
    [[nodiscard]] PurchaseRow purchaseRow(const AnalyticsEvent& event, bool paidWithMoney) const;
    [[nodiscard]] DeviceRow deviceRow() const;
    void writeDeviceRowOnce();

    Database& database_;
    Record record_;
    const LevelFacts& levels_;
    const MobileFacts& mobile_;
    const DeviceFacts& device_;
    Os os_;
    bool sendingDeviceRow_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
