#pragma once

#include "platform/device/device_facts.hpp"
#include "platform/device/device_services.hpp"
#include "standins/device/desktop_launchers.hpp"
#include "standins/device/desktop_notifier.hpp"
#include "standins/device/recorded_tracking.hpp"
#include "standins/device/stage_dialogs.hpp"
#include "standins/device/test_adverts.hpp"
#include "standins/device/test_billing.hpp"

namespace lumora {

class Settings;

/// All that answers on a desktop in place of a phone's services. Its parts are public so that tests can
/// make them fail, stall or answer late.
class StandInDevice {
public:
    struct Services {
        Stage& stage;
        Desktop& desktop;
        Storage& storage;
        Scheduler& scheduler;
        const WallClock& clock;
        const Settings& settings;
        Log& log;
    };

    struct Options {
        /// A code such as "en".
        std::string language = "en";
        /// The game's font; null until it has loaded, and alerts wait for that.
        std::function<Font()> font;
        /// For the body of alerts; the game's font stands in while it is missing.
        std::function<Font()> plainFont;
        TestBilling::Catalogue catalogue;
    };

    StandInDevice(const Services& services, Options options);

    [[nodiscard]] DeviceServices services();
    /// The stage counts as the screen. The folders are for the caller to fill in.
    [[nodiscard]] DeviceFacts facts() const;

    /// Offer it the back key before the game: true if that closed an alert or an advert.
    bool back();

private:
    Stage& stage_;
    std::string language_;
    StandInSkin skin_;

public:
    StageDialogs dialogs;
    TestBilling billing;
    TestInterstitials networkA;
    TestInterstitials networkB;
    TestInterstitials networkC;
    TestBanners banners;
    DesktopNotifier notifier;
    DesktopLaunchers launchers;
    RecordedTracking tracking;
};

} // namespace lumora
