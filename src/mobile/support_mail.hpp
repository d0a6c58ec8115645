#pragma once

#include "core/platform_config.hpp"
#include "mobile/mobile_settings.hpp"
#include "mobile/state/mobile_store.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/device/launchers.hpp"
#include "platform/device/native_dialogs.hpp"

namespace lumora {

/// Lets the player name a problem, and drafts a mail to support with a report on the device.
class SupportMail {
public:
    /// Further lines for the report, such as {"userId", id}.
    using Lines = std::vector<std::pair<std::string, std::string>>;

    struct Services {
        MailComposer& composer;
        NativeDialogs& dialogs;
        const MobileStore& store;
        const DeviceFacts& device;
        Log& log;
    };

    SupportMail(const Services& services, const PlatformConfig& config, const MobileSettings& settings);

    void sendSupportEmail(Lines data = {});

private:
    void compose(std::size_t problem, const Lines& data);
    [[nodiscard]] std::string report(const Lines& data) const;

    Services services_;
    const PlatformConfig& config_;
    const MobileSettings& settings_;
    Lifetime lifetime_;
};

} // namespace lumora
