#pragma once

#include "core/os.hpp"
#include "platform/lifetime.hpp"
#include "services/database/event_rows.hpp"

#include <functional>

namespace lumora {

class Database;
class LevelFacts;
class SaveManager;

/// Keeps errors, purchases, level results and the device's description as rows of the database, where the
/// operators can look them up by player. Each is sent once; only the device's row is tried again.
class EventRowWriter {
public:
    EventRowWriter(Database& database, SaveManager& save, const LevelFacts& levels, Os os,
                   std::function<DeviceRow()> describeDevice)
        : database_(database),
          save_(save),
          levels_(levels),
          os_(os),
          describeDevice_(std::move(describeDevice)) {}

    /// Most events leave no row.
    void onEvent(const AnalyticsEvent& event);
    void write(const EventRow& row);

private:
    [[nodiscard]] ErrorRow errorRow(const AnalyticsEvent& event) const;
    [[nodiscard]] PurchaseRow purchaseRow(const AnalyticsEvent& event, bool paidWithMoney) const;
    void writeDeviceRowOnce();

    Database& database_;
    SaveManager& save_;
    const LevelFacts& levels_;
    Os os_;
    std::function<DeviceRow()> describeDevice_;
    bool sendingDeviceRow_ = false;
    Lifetime lifetime_;
};

} // namespace lumora
