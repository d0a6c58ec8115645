#pragma once

#include "platform/device/adverts.hpp"
#include "platform/device/billing.hpp"
#include "platform/device/launchers.hpp"
#include "platform/device/native_dialogs.hpp"
#include "platform/device/notifier.hpp"
#include "platform/device/tracking.hpp"

namespace lumora {

/// What a device offers the mobile layer, which hands each of its parts only the services that it uses.
struct DeviceServices {
    Billing& billing;
    InterstitialNetwork& networkA;
    InterstitialNetwork& networkB;
    InterstitialNetwork& networkC;
    BannerNetwork& banners;
    NativeDialogs& dialogs;
    Notifier& notifier;
    LinkOpener& links;
    MailComposer& mail;
    RatingPrompt& rating;
    OutsideAnalytics& analytics;
    InstallAttribution& attribution;
    PushService& push;
};

} // namespace lumora
