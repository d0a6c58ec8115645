#pragma once

#include "mobile/screen_metrics.hpp"
#include "platform/bitmap.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/http/http_client.hpp"
#include "platform/workers.hpp"

#include <deque>
#include <map>

namespace lumora {

class Log;

/// The pictures of promoted games. Each is downloaded once, and then served from a file for a week. They come
/// from a server that the game does not control, so they are bounded: one is fetched and decoded at a time,
/// none larger than `MAX_SOURCE_PIXELS`, each is kept at the size at which it is shown, and all together
/// within `MAX_HELD_BYTES`.
class PromoPictures {
public:
    enum class Kind { Fullscreen, Small };

    /// The side of the square on the map that a small picture is fitted into.
    static constexpr int SMALL_SIDE = 512;
    /// More than a tablet's screen; a picture that promises more pixels than a square of this side is not
    /// decoded.
    static constexpr int MAX_SOURCE_SIDE = 2048;
    static constexpr std::int64_t MAX_SOURCE_PIXELS = std::int64_t{MAX_SOURCE_SIDE} * MAX_SOURCE_SIDE;
    /// A large photograph; a longer answer is broken off.
    static constexpr std::size_t MAX_DOWNLOAD_BYTES = std::size_t{4} << 20;
    /// Room for both pictures of all the games promoted at once (`CrossPromotion::MAX_GAMES`), on a screen of
    /// 1080 by 1440 pixels.
    static constexpr std::size_t MAX_HELD_BYTES = std::size_t{64} << 20;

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
    /// What the pictures that have arrived take together.
    [[nodiscard]] std::size_t heldBytes() const { return heldBytes_; }

private:
    using Key = std::pair<std::string, Kind>;

    [[nodiscard]] std::string cacheFile(const Key& key) const;
    [[nodiscard]] std::optional<std::string> usableFile(const Key& key) const;
    [[nodiscard]] std::string address(const Key& key) const;
    [[nodiscard]] PixelSize shownSize(Kind kind) const;
    /// Starts on the next picture in the queue, unless one is on its way.
    void loadNext();
    /// False if there is nothing to do for this one.
    bool start(const Key& key);
    void download(const Key& key);
    void keep(const Key& key, std::optional<Bitmap> picture);

    Services services_;
    const DeviceFacts& device_;
    const ScreenMetrics& screen_;
    std::string baseUrl_;
    std::map<Key, Bitmap> pictures_;
    std::deque<Key> queue_;
    bool loading_ = false;
    std::size_t heldBytes_ = 0;
    Lifetime lifetime_;
};

} // namespace lumora
