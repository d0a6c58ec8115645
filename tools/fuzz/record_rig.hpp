#pragma once

#include "core/config/config_parser.hpp"
#include "support/fake_http.hpp"
#include "support/test_save.hpp"

namespace lumora::fuzz {

/// The player's record with the real database client under it, and a network that the fuzzer speaks for.
struct RecordRig {
    /// What the stores hold at the start is up to the caller.
    explicit RecordRig(Storage& storage);

    /// Starts the record on that configuration, and does with it what a sitting would.
    void live(const ConfigDocument& configuration);

    test::VirtualTime time;
    Log log;
    Settings settings;
    Reachability network;
    CosmeticRandom random{1};
    test::FakeHttp http{time.scheduler};
    test::RecordingAnalytics analytics;
    test::FakeMobile mobile;
    test::FakeLevels levels;
    CorePorts ports;
    Database database{http, time.scheduler, databaseAddress(settings)};
    SaveManager save;

private:
    void play();
    void goOnline();
};

[[nodiscard]] const ConfigDocument& shippedConfiguration();

} // namespace lumora::fuzz
