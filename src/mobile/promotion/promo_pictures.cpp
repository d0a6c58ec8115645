#include "mobile/promotion/promo_pictures.hpp"

#include "platform/files.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/log.hpp"
#include "platform/text/url.hpp"

namespace lumora {
namespace {

constexpr Millis CACHE_LIFE = 7 * MS_PER_DAY;

/// Only what decodes is cached, or an error page would pass for the picture for a week.
std::optional<Bitmap> decodeAndCache(const std::string& bytes, const std::string& file, Instant now) {
    auto picture = decodeImage(bytes);
    if (picture && writeFile(file, bytes)) {
        setModificationTime(file, now);
    } else if (picture) {
        std::error_code absent;
        std::filesystem::remove(file, absent);
    }
    return picture;
}

} // namespace

void PromoPictures::load(const std::string& game, Kind kind) {
    const Key key{game, kind};
    if (!pictures_.try_emplace(key).second) {
        return;
    }
    if (!isPlainName(game)) {
        services_.log.warning("A promoted game's name may hold only letters, digits, \"_\" and \"-\".");
    } else if (const auto file = usableFile(key)) {
        services_.workers.run(
            lifetime_, [file] { return loadImage(*file); },
            [this, key](std::optional<Bitmap> picture) { keep(key, std::move(picture)); });
    } else if (!baseUrl_.empty()) {
        download(key);
    }
}

const Bitmap& PromoPictures::find(const std::string& game, Kind kind) const {
    static const Bitmap NONE;
    const auto found = pictures_.find({game, kind});
    return found != pictures_.end() ? found->second : NONE;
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
        const bool fresh = now - modificationTime(cached).value_or(now) <= CACHE_LIFE;
        return fresh ? std::optional(cached) : std::nullopt;
    }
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

void PromoPictures::download(const Key& key) {
    services_.http.send(lifetime_, {.url = address(key)}, [this, key](const HttpResponse& response) {
        if (!response.ok()) {
            services_.log.warning("A picture of {} did not download (status {}) {}", key.first,
                                  response.status, response.error);
            return;
        }
        services_.workers.run(
            lifetime_, std::bind_front(decodeAndCache, response.body, cacheFile(key), services_.clock.now()),
            [this, key](std::optional<Bitmap> picture) { keep(key, std::move(picture)); });
    });
}

void PromoPictures::keep(const Key& key, std::optional<Bitmap> picture) {
    if (picture) {
        pictures_[key] = std::move(*picture);
    } else {
        services_.log.warning("A picture of {} does not decode.", key.first);
    }
}

} // namespace lumora
