#pragma once

#include "support/test_database.hpp"
#include "support/test_mobile.hpp"
#include "support/test_save.hpp"

namespace lumora::test {

/// Writes down the name of each of those events as it reaches the node.
template <typename... Events>
void recordNames(Node& node, std::vector<std::string>& names) {
    (node.on<Events>([&names] { names.emplace_back(Events::NAME); }), ...);
}

/// What the store and the social layer stand on: a record, the mobile layer on its stand-ins, and a stage.
struct Phone : TestSave {
    VirtualTime& time;
    Stage stage{{600, 800}, time.faults};
    /// The platform's store keeps its own books, whatever becomes of the game's disk.
    MemoryStorage platformStorage;
    PlatformConfig platformConfig = TestMobile::fullConfig();
    std::optional<TestMobile> mobileRun;

    Phone(VirtualTime& time, TestDatabase& server, std::uint64_t seed = 1)
        : TestSave(time, {.server = &server, .start = false}), time(time) {
        random = CosmeticRandom(seed);
    }

    /// Ends the run on the spot, and starts the next as far as the services.
    void restart() {
        for (Node* service : std::exchange(services_, {})) {
            service->remove();
        }
        mobileRun.reset();
        TestSave::restart();

        TestMobile::Options options;
        options.device.catalogue = [this] { return productsForMoney(); };
        platformConfig.iapids = save().config->productsIDs(Os::Android);
        mobileRun.emplace(time, stage, platformStorage, platformConfig, options);
    }

    /// It lasts until the next restart.
    template <typename Service>
    Service* add(typename Service::Services needs) {
        Service& service = stage.add<Service>(std::move(needs));
        services_.push_back(&service);
        return &service;
    }

private:
    std::vector<TestProduct> productsForMoney() {
        std::vector<TestProduct> products;
        for (const std::string& id : platformConfig.iapids) {
            products.push_back({id, id, 0.99});
        }
        return products;
    }

    std::vector<Node*> services_;
};

} // namespace lumora::test
