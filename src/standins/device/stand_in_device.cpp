#include "standins/device/stand_in_device.hpp"

#include "display/stage.hpp"
#include "platform/arithmetic.hpp"
#include "platform/settings.hpp"
#include "standins/device/advertising_id.hpp"

namespace lumora {
namespace {

constexpr Rgb TEAL = 0x1FA5A0;
constexpr Rgb ORANGE = 0xE8802A;
constexpr Rgb PINK = 0xD6488F;

/// The density at which a pixel is one of a phone's own units, and a phone's height in them. Whatever the
/// window's size, it passes for that phone, so that a banner always takes the same share of it.
constexpr double BASE_DENSITY = 160;
constexpr double PHONE_HEIGHT = 700;

std::string advertisingIdOf(const StandInDevice::Services& services) {
    const auto& chosen = services.settings.text("ads.device_id");
    return chosen.empty() ? storedAdvertisingId(services.storage) : chosen;
}

} // namespace

StandInDevice::StandInDevice(const Services& services, Options options)
    : stage_(services.stage),
      language_(std::move(options.language)),
      skin_{std::move(options.font), std::move(options.plainFont), StandInTexts::in(language_)},
      dialogs(stage_, skin_, services.scheduler),
      billing(std::move(options.catalogue), {services.storage, services.clock}, dialogs, services.scheduler,
              language_),
      networkA('A', TEAL, stage_, skin_, services.scheduler),
      networkB('B', ORANGE, stage_, skin_, services.scheduler),
      networkC('C', PINK, stage_, skin_, services.scheduler),
      banners(advertisingIdOf(services), stage_, skin_, services.scheduler),
      notifier(services.desktop, services.storage, services.clock, services.scheduler),
      launchers(services.desktop, dialogs, skin_.texts, services.scheduler,
                services.settings.text("store.url")),
      tracking(services.log) {
    if (services.settings.flag("ads.test")) {
        for (auto* loading : {&networkA.loading, &networkB.loading, &networkC.loading, &banners.loading}) {
            loading->set(Responder::Mode::Succeed);
        }
    }
}

DeviceServices StandInDevice::services() {
    return {.billing = billing,
            .networkA = networkA,
            .networkB = networkB,
            .networkC = networkC,
            .banners = banners,
            .dialogs = dialogs,
            .notifier = notifier,
            .links = launchers,
            .mail = launchers,
            .rating = launchers,
            .analytics = tracking,
            .attribution = tracking,
            .push = tracking};
}

DeviceFacts StandInDevice::facts() const {
    const Size screen = stage_.size();
    return {.screen = {toInt(screen.width), toInt(screen.height)},
            .density = BASE_DENSITY * screen.height / PHONE_HEIGHT,
            // The game tells its platform by the manufacturer, and sells only what Android is offered.
            .details = DeviceDetails{"Android-like", "desktop", "stand-in", "stand-in"},
            .language = language_};
}

bool StandInDevice::back() {
    return dialogs.dismiss() || networkA.close() || networkB.close() || networkC.close();
}

} // namespace lumora
