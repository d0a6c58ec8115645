#pragma once

#include "platform/bitmap.hpp"
#include "platform/http/http_client.hpp"

#include <functional>
#include <string>

namespace lumora {

class Log;
class Workers;

/// Fetches players' photos and fits them to the avatar's frame. The addresses come from other players, so
/// it sets limits on the time, the bytes and the pixels that one may cost.
class AvatarLoader {
public:
    static constexpr Millis TIME_LIMIT = 30 * MS_PER_SECOND;
    static constexpr std::size_t MAX_BYTES = std::size_t{2} << 20;
    static constexpr std::int64_t MAX_PIXELS = std::int64_t{2048} * 2048;

    using Callback = std::function<void(const Bitmap& fitted)>;

    AvatarLoader(HttpClient& http, Workers& workers, Log& log) : http_(http), workers_(workers), log_(log) {}

    /// A failure is only logged.
    void load(const std::string& url, Callback loaded);

private:
    void decode(std::string bytes, Callback loaded);

    HttpClient& http_;
    Workers& workers_;
    Log& log_;
    Lifetime lifetime_;
};

} // namespace lumora
