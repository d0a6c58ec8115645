#pragma once

#include "platform/http/http_client.hpp"

namespace lumora {

class Log;

/// The time by a web server's "Date" header. It is switched off while it has no address, as it is by default.
class ServerTime {
public:
    /// The setting that holds the address.
    static constexpr std::string_view URL_SETTING = "time.url";

    ServerTime(HttpClient& http, Log& log, std::string url) : http_(http), log_(log), url_(std::move(url)) {}

    /// The callback comes only with a new time.
    void update(std::function<void()> callback = {});
    /// At the last answer; 0 before the first.
    [[nodiscard]] Instant time() const { return time_; }

private:
    HttpClient& http_;
    Log& log_;
    std::string url_;
    Instant time_ = 0;
    Lifetime request_;
};

} // namespace lumora
