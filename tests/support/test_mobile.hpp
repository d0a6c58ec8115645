#pragma once

#include "display/stage.hpp"
#include "display/text_field.hpp"
#include "mobile/kv_mobile_utils.hpp"
#include "platform/log.hpp"
#include "platform/settings.hpp"
#include "standins/device/stand_in_device.hpp"
#include "support/fake_http.hpp"
#include "support/virtual_time.hpp"

namespace lumora::test {

/// One run of the mobile layer on its stand-ins, not yet started with `layer.init()`. To restart, make
/// another on the same storage. Link `lumora_mobile` and `lumora_standins`.
struct TestMobile {
    struct Options {
        Settings settings;
        StandInDevice::Options device{.font = [] { return std::make_shared<BitmapFont>(1, 1); },
                                      .catalogue =
                                          [] {
                                              return std::vector<TestProduct>{
                                                  {"coins_small", "Few coins", 0.5},
                                                  {"coins_big", "Many coins", 2}};
                                          }};
        std::string folder = "/nonexistent";
        std::optional<Instant> folderCreated;
    };

    TestMobile(VirtualTime& time, Stage& stage, Storage& storage, const PlatformConfig& config,
               const Options& options)
        : time(time),
          stage(stage),
          http(time.scheduler),
          workers(time.scheduler),
          device({stage, desktop, storage, time.scheduler, time.wallClock, options.settings, log},
                 options.device),
          layer({stage, storage, http, workers, time.scheduler, time.wallClock, random, log},
                device.services(), facts(options), config, MobileSettings::from(options.settings)) {}

    TestMobile(VirtualTime& time, Stage& stage, Storage& storage, const PlatformConfig& config)
        : TestMobile(time, stage, storage, config, Options()) {}

    /// Every service has a key, and the two products of the default catalogue are on sale.
    [[nodiscard]] static PlatformConfig fullConfig() {
        return {.iapids = {"coins_small", "coins_big"},
                .googleid = "lumora",
                .androidlicensekey = "key",
                .pushApiKey = "key",
                .adNetworkAInterstitialId = "unit",
                .adNetworkABannerId = "unit",
                .adNetworkBAppId = "app",
                .outsideAnalyticsKey = "key",
                .attributionAdvertiserId = "id",
                .attributionConversionKey = "key"};
    }

    /// The frontmost node of that name in the top layer, or null.
    [[nodiscard]] Node* find(std::string_view name) const { return findBelow(stage.topLayer(), name); }

    /// "title: message" of the alert that is up; empty if none is.
    [[nodiscard]] std::string alert() const {
        return find("Alert") != nullptr ? textOf("title") + ": " + textOf("message") : "";
    }

    /// Through the real touch path: "yes", "no", "entry1", "close". Then lets the answers come.
    void tap(std::string_view name) {
        const Node* node = find(name);
        if (node == nullptr) {
            throw std::runtime_error("there is nothing named " + std::string(name) + " to tap");
        }
        const Point centre = node->stageBounds().centre();
        stage.pointerDown(centre);
        stage.pointerUp(centre);
        settle();
    }

    /// Enough turns for any chain of prompt answers.
    void settle() { time.run(10 * VirtualTime::TURN); }

    VirtualTime& time;
    Stage& stage;
    Log log;
    CosmeticRandom random{1};
    FakeHttp http;
    InlineWorkers workers;
    RecordingDesktop desktop;
    StandInDevice device;
    KVMobileUtils layer;

private:
    [[nodiscard]] DeviceFacts facts(const Options& options) const {
        DeviceFacts facts = device.facts();
        facts.storageFolder = facts.appFolder = options.folder;
        facts.storageCreated = options.folderCreated;
        return facts;
    }

    [[nodiscard]] static Node* findBelow(Node& node, std::string_view name) {
        Node* found = node.name() == name ? &node : nullptr;
        for (const auto& child : node.children()) {
            if (Node* below = findBelow(*child, name)) {
                found = below;
            }
        }
        return found;
    }

    [[nodiscard]] std::string textOf(std::string_view name) const {
        const auto* field = dynamic_cast<const TextField*>(find(name));
        return field != nullptr ? field->text() : "";
    }
};

} // namespace lumora::test
