#pragma once

#include "core/entry/activation.hpp"
#include "core/entry/back_key.hpp"
#include "core/os.hpp"
#include "core/platform_config.hpp"
#include "platform/http/reachability.hpp"
#include "platform/pixel_size.hpp"

namespace lumora {

class Account;
class ConfigStore;
class LevelOverrideStore;
class Local;
class Settings;

/// The facts of the run that everybody reads, and the first steps of the start. It turns what the device
/// reports into signals, and reports every error that nobody caught.
class Main {
public:
    /// The parts of the player's record that the start reads: the configuration and its versions, and
    /// whether the player has paid.
    struct Record {
        const ConfigStore& config;
        const Account& account;
        const LevelOverrideStore& levelOverrides;
    };

    struct Services {
        Scheduler& scheduler;
        FaultBarrier& faults;
        Reachability& network;
        const Settings& settings;
        const Local& local;
        Record record;
        const CorePorts& ports;
        Log& log;
    };

    Main(const Services& services, Os os, PixelSize stage);

    // The steps of the start, in this order.
    /// Starts analytics.
    void init();
    /// Builds `config`. The configuration must have been chosen, and the mobile layer starts next.
    void startGame();
    /// After the mobile layer has started, and before the display does.
    void finishStart();
    /// For the two signals of `Config`.
    void configInitComplete(bool success);
    void configLevelsComplete();

    [[nodiscard]] Os os() const { return os_; }
    /// The stage, in pixels.
    [[nodiscard]] double w() const { return stage_.width; }
    [[nodiscard]] double h() const { return stage_.height; }
    void resizeStage(PixelSize stage);

    [[nodiscard]] bool internetStatus() const { return services_.network.online(); }
    [[nodiscard]] bool purchaseAvailable() const;
    [[nodiscard]] const PlatformConfig& config() const { return config_; }

    void disableAds();
    void exit() const { exitRequested.emit(); }

    Activation activation;
    BackKey backKey;

    Signal<> resized;
    Signal<bool> internetChanged;
    /// The mobile layer switches banners and fullscreen adverts off on this.
    Signal<> adsDisabled;
    Signal<> exitRequested;

private:
    void reportConfigVersions() const;
    void onUncaughtError(const std::exception_ptr& fault);

    Services services_;
    Os os_;
    PixelSize stage_;
    PlatformConfig config_;
    Lifetime lifetime_;
};

} // namespace lumora
