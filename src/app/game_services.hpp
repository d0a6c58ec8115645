#pragma once

#include "app/machine.hpp"
#include "core/config/config.hpp"
#include "core/entry/main.hpp"
#include "core/entry/server_time.hpp"
#include "core/save_manager.hpp"
#include "core/text/local.hpp"
#include "levels/levels_manager.hpp"
#include "levels/tester/level_tester.hpp"
#include "mobile/kv_mobile_utils.hpp"
#include "platform/sqlite/sqlite_storage.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/database/database.hpp"
#include "standins/backend/embedded_backend.hpp"
#include "standins/device/stand_in_device.hpp"
#include "standins/social/local_social_network.hpp"

namespace lumora {

/// Everything that works behind the screens, built once, each member from those above it.
class GameServices {
public:
    /// `font` and `plainFont` are null until those fonts have loaded.
    GameServices(const Machine& machine, Stage& stage, std::function<Font()> font,
                 std::function<Font()> plainFont);

    /// The start-up, as far as the moment when the display takes over.
    void start();

    SqliteStorage storage;
    EmbeddedBackend http;
    Local local;
    StandInDevice device;
    LocalSocialNetwork socialNetwork;

    CorePorts ports;
    Database database;
    SaveManager save;
    Config config;
    LevelsManager levels;
    Main main;
    KVMobileUtils mobile;
    AnalyticsManager analytics;
    ServerTime serverTime;
    LevelTester tester;

private:
    [[nodiscard]] std::vector<TestProduct> productsForSale() const;
    void connect();

    Lifetime lifetime_;
};

} // namespace lumora
