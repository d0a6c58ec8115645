/*
 * Downloads a photo, decodes it on a worker and passes on a square that fits the avatar window.
 * load checks the address and the response, then decode takes over the bytes. The callback runs
 * only on success; each failure ends in a log warning, so the caller has to show something else
 * meanwhile.
 */
#include "services/avatars/avatar_loader.hpp"

#include "platform/image/image_codec.hpp"
#include "platform/log.hpp"
#include "platform/text/url.hpp"
#include "platform/workers.hpp"
#include "services/avatars/avatar_atlas.hpp"

namespace lumora {

void AvatarLoader::load(const std::string& url, Callback loaded) {
    if (!isWebUrl(url)) {
        return log_.warning("AvatarLoader secErrorHandler: not an http or https address");
    }
    HttpRequest request{.url = url, .timeLimit = TIME_LIMIT, .maxResponseBytes = MAX_BYTES};
    http_.send(
        lifetime_, std::move(request), [this, loaded = std::move(loaded)](const HttpResponse& response) {
            if (response.ok()) {
                decode(response.body, loaded);
            } else if (response.failure == HttpFailure::Security) {
                log_.warning("AvatarLoader secErrorHandler: {}", response.error);
            } else {
                log_.warning("AvatarLoader ioErrorHandler: {}",
                             response.failure ? response.error : fmt::format("status {}", response.status));
            }
        });
}

void AvatarLoader::decode(std::string bytes, Callback loaded) {
    // The job owns the bytes and does not capture the loader, so it shares no state with it while
    // it runs. An empty bitmap stands for failure, and the check for an empty photo keeps
    // fitToWindow from a side of 0.
    auto job = [bytes = std::move(bytes)] {
        const auto photo = decodeImage(bytes, MAX_PIXELS);
        return photo && !photo->empty() ? AvatarAtlas::fitToWindow(*photo) : Bitmap();
    };
    workers_.run(lifetime_, std::move(job), [this, loaded = std::move(loaded)](const Bitmap& fitted) {
        if (fitted.empty()) {
            log_.warning("AvatarLoader ioErrorHandler: not a picture, or too large a one");
        } else {
            loaded(fitted);
        }
    });
}

} // namespace lumora
