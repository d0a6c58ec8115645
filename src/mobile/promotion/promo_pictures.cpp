/*
 * Loads pictures one at a time from a queue and keeps them in memory, already shrunk to the size
 * at which they are shown. A request takes a usable file if there is one and otherwise downloads,
 * provided that a base address is set. Reading, decoding and shrinking are handed to the workers,
 * whose result comes back to keep(), which stores it and starts the next request. The flag
 * loading_ holds the queue back meanwhile, so each way in which a started request ends has to
 * clear it and call loadNext().
 */
#include "mobile/promotion/promo_pictures.hpp"

#include "platform/files.hpp"
#include "platform/image/bitmap_ops.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/log.hpp"
#include "platform/text/url.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr Millis CACHE_LIFE = 7 * MS_PER_DAY;

/// Never larger than the picture is shown; only shrunk, never stretched.
std::optional<Bitmap> toShownSize(std::optional<Bitmap> picture, PixelSize shown, bool keepShape) {
    if (!picture || (picture->width() <= shown.width && picture->height() <= shown.height)) {
        return picture;
    }
    const double across = 1.0 * shown.width / picture->width();
    const double down = 1.0 * shown.height / picture->height();
    // The smaller factor makes both sides fit. A small picture of 1024 by 768 has factors of 0.5
    // and 0.67 for a square of 512, and becomes 512 by 384. Without keepShape each side is cut on
    // its own, so 2000 by 1000 on a screen of 1080 by 1440 becomes 1080 by 1000.
    const double both = std::min(across, down);
    // A very flat picture would round down to a side of 0, so each side keeps at least one pixel.
    const auto side = [](int length, double scale) { return std::max(1, static_cast<int>(length * scale)); };
    const PixelSize size = keepShape ? PixelSize{side(picture->width(), both), side(picture->height(), both)}
                                     : PixelSize{std::min(picture->width(), shown.width),
                                                 std::min(picture->height(), shown.height)};
    return scaled(*picture, size);
}

/// Only what decodes is cached, or an error page would pass for the picture for a week.
std::optional<Bitmap> decodeAndCache(const std::string& bytes, const std::string& file, Instant now) {
    auto picture = decodeImage(bytes, PromoPictures::MAX_SOURCE_PIXELS);
    if (picture && writeFile(file, bytes)) {
        // The age is later measured against the same clock that gave this time, not against the
        // file system's own.
        setModificationTime(file, now);
    } else if (picture) {
        // A failed write may leave part of a file, which would later be taken for the cached
        // picture. The decoded picture is still returned and shown.
        std::error_code absent;
        std::filesystem::remove(file, absent);
    }
    return picture;
}

} // namespace

void PromoPictures::load(const std::string& game, Kind kind) {
    Key key{game, kind};
    // The empty bitmap put in here marks the picture as asked for. It stays when loading fails, so
    // a failed picture is not tried again by this object.
    if (!pictures_.try_emplace(key).second) {
        return;
    }
    // The name becomes part of a file path and of a URL, so it is checked before it is queued.
    if (!isPlainName(game)) {
        services_.log.warning("A promoted game's name may hold only letters, digits, \"_\" and \"-\".");
        return;
    }
    queue_.push_back(std::move(key));
    loadNext();
}

const Bitmap& PromoPictures::find(const std::string& game, Kind kind) const {
    static const Bitmap NONE;
    const auto found = pictures_.find({game, kind});
    return found != pictures_.end() ? found->second : NONE;
}

void PromoPictures::loadNext() {
    // Requests that have neither a file nor an address to load from are dropped here, until one
    // starts or the queue is empty.
    while (!loading_ && !queue_.empty()) {
        const Key key = queue_.front();
        queue_.pop_front();
        loading_ = start(key);
    }
}

bool PromoPictures::start(const Key& key) {
    const PixelSize shown = shownSize(key.second);
    const bool keepShape = key.second == Kind::Small;
    if (const auto file = usableFile(key)) {
        // The job captures values only and does not touch this object; the members are changed in
        // the callback.
        services_.workers.run(
            lifetime_,
            [file, shown, keepShape] {
                return toShownSize(loadImage(*file, MAX_SOURCE_PIXELS), shown, keepShape);
            },
            [this, key](std::optional<Bitmap> picture) { keep(key, std::move(picture)); });
        return true;
    }
    if (!baseUrl_.empty()) {
        download(key);
        return true;
    }
    return false;
}

// A fullscreen picture is a JPEG, but it is cached under a PNG's name like the small one.
std::string PromoPictures::cacheFile(const Key& key) const {
    return fmt::format("{}/promo_{}{}.png", device_.storageFolder, key.first,
                       key.second == Kind::Fullscreen ? "_fs" : "");
}

std::optional<std::string> PromoPictures::usableFile(const Key& key) const {
    std::error_code absent;
    if (const auto cached = cacheFile(key); std::filesystem::exists(cached, absent)) {
        const Instant now = services_.clock.now();
        // A file exactly seven days old is still fresh, and one whose time cannot be read counts
        // as new.
        const bool fresh = now - modificationTime(cached).value_or(now) <= CACHE_LIFE;
        return fresh ? std::optional(cached) : std::nullopt;
    }
    // The shipped picture serves only while there is no cached file; an expired one leads to a
    // download instead. Fullscreen pictures are not looked for among the shipped assets.
    const auto shipped = fmt::format("{}/assets/{}.png", device_.appFolder, key.first);
    return key.second == Kind::Small && std::filesystem::exists(shipped, absent) ? std::optional(shipped)
                                                                                 : std::nullopt;
}

std::string PromoPictures::address(const Key& key) const {
    if (key.second == Kind::Small) {
        return fmt::format("{}/{}.png", baseUrl_, key.first);
    }
    const bool landscape = screen_.orientation == ScreenMetrics::Orientation::Landscape;
    return fmt::format("{}/{}_{}_{}.jpg", baseUrl_, key.first, screen_.tablet ? "tablet" : "phone",
                       landscape ? "landscape" : "portrait");
}

/// A fullscreen picture is stretched over the whole screen; a small one is fitted into the map's square.
PixelSize PromoPictures::shownSize(Kind kind) const {
    if (kind == Kind::Small) {
        return {SMALL_SIDE, SMALL_SIDE};
    }
    // Each side that is not known yet falls back to the source limit on its own.
    return {screen_.width > 0 ? screen_.width : MAX_SOURCE_SIDE,
            screen_.height > 0 ? screen_.height : MAX_SOURCE_SIDE};
}

void PromoPictures::download(const Key& key) {
    HttpRequest request{.url = address(key), .maxResponseBytes = MAX_DOWNLOAD_BYTES};
    services_.http.send(lifetime_, std::move(request), [this, key](const HttpResponse& response) {
        if (!response.ok()) {
            services_.log.warning("A picture of {} did not download (status {}) {}", key.first,
                                  response.status, response.error);
            // Without these two steps one failed download would stop the whole queue.
            loading_ = false;
            return loadNext();
        }
        const PixelSize shown = shownSize(key.second);
        const bool keepShape = key.second == Kind::Small;
        services_.workers.run(
            lifetime_,
            [bytes = response.body, file = cacheFile(key), now = services_.clock.now(), shown, keepShape] {
                return toShownSize(decodeAndCache(bytes, file, now), shown, keepShape);
            },
            [this, key](std::optional<Bitmap> picture) { keep(key, std::move(picture)); });
    });
}

void PromoPictures::keep(const Key& key, std::optional<Bitmap> picture) {
    loading_ = false;
    if (!picture) {
        services_.log.warning("A picture of {} does not decode, or is too large.", key.first);
    } else if (heldBytes_ + picture->bytes().size() > MAX_HELD_BYTES) {
        services_.log.warning("There is no room for a picture of {}.", key.first);
    } else {
        // Counted after shrinking, and once per key, because load() queues a key only once. With
        // 60 MiB held, a picture of 6 MiB is refused, but a later one of 3 MiB still fits.
        heldBytes_ += picture->bytes().size();
        pictures_[key] = std::move(*picture);
    }
    loadNext();
}

} // namespace lumora
