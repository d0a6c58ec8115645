#pragma once

#include "platform/storage/memory_storage.hpp"
#include "support/paths.hpp"
#include "support/test_mobile.hpp"

#include <gtest/gtest.h>

namespace lumora::test {

/// One installation, on which the mobile layer can be started again and again.
class MobileTest : public testing::Test {
protected:
    using Mode = Responder::Mode;

    MobileTest() { options.folder = folder.path(); }

    /// Ends the running game, and builds the next without starting it.
    void build() { mobile.emplace(time, stage, storage, config, options); }

    void start() {
        build();
        layer().init();
        mobile->settle();
    }

    void start(const std::optional<std::string>& remoteConfig) {
        start();
        layer().setRemoteConfig(remoteConfig);
        mobile->settle();
    }

    [[nodiscard]] KVMobileUtils& layer() { return mobile->layer; }
    [[nodiscard]] StandInDevice& device() { return mobile->device; }
    [[nodiscard]] long tracked(const std::string& call) {
        return std::ranges::count(device().tracking.calls(), call);
    }

    TempDir folder;
    VirtualTime time;
    Stage stage{{600, 800}, time.faults};
    MemoryStorage storage;
    PlatformConfig config = TestMobile::fullConfig();
    TestMobile::Options options;
    std::optional<TestMobile> mobile;
    Lifetime life;
};

} // namespace lumora::test
