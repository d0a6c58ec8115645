#pragma once

#include "mobile/screen_metrics.hpp"
#include "platform/bitmap.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/http/http_client.hpp"
#include "platform/workers.hpp"

#include <map>

namespace lumora {

class Log;

/// The pictures of promoted games. Each is downloaded once, and then served from a file for a week.
class PromoPictures {
public:
    enum class Kind { Fullscreen, Small };

    struct Services {
        HttpClient& http;
        Workers& workers;
        const WallClock& clock;
        Log& log;
    };

    PromoPictures(const Services& services, const DeviceFacts& device, const ScreenMetrics& screen)
        : services_(services), device_(device), screen_(screen) {}

    /// With no address, only files are read.
    void setBaseUrl(std::string url) { baseUrl_ = std::move(url); }

    /// Only the first call for a picture does anything.
    void load(const std::string& game, Kind kind);
    /// Empty until it has arrived.
    [[nodiscard]] const Bitmap& find(const std::string& game, Kind kind) const;

private:
    using Key = std::pair<std::string, Kind>;

    [[nodiscard]] std::string cacheFile(const Key& key) const;
    [[nodiscard]] std::optional<std::string> usableFile(const Key& key) const;
    [[nodiscard]] std::string address(const Key& key) const;
    void download(const Key& key);
    void keep(const Key& key, std::optional<Bitmap> picture);

    Services services_;
    const DeviceFacts& device_;
    const ScreenMetrics& screen_;
    std::string baseUrl_;
    std::map<Key, Bitmap> pictures_;
    Lifetime lifetime_;
};

} // namespace lumora
