#pragma once

#include "platform/clock.hpp"
#include "platform/pixel_size.hpp"

#include <optional>
#include <string>

namespace lumora {

struct DeviceDetails {
    std::string manufacturer;
    std::string model;
    std::string name;
    std::string osVersion;
};

/// What a device says of itself. None of it changes during a run.
struct DeviceFacts {
    PixelSize screen;
    /// Dots per inch; 0 when it is not known.
    double density = 0;
    std::optional<DeviceDetails> details;
    /// The code of the first preferred language, such as "en".
    std::string language = "en";

    /// The game's private folder, and when it was made, if the file system knows.
    std::string storageFolder;
    std::optional<Instant> storageCreated;
    /// The folder that holds the installed `assets/`.
    std::string appFolder;

    /// Manufacturer and model.
    [[nodiscard]] std::optional<std::string> getDeviceModel() const {
        return details ? std::optional(details->manufacturer + " " + details->model) : std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> getDeviceOS() const {
        return details ? std::optional("Android " + details->osVersion) : std::nullopt;
    }
};

} // namespace lumora
