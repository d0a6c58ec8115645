#pragma once

#include "platform/http/http_client.hpp"
#include "platform/timer.hpp"
#include "services/analytics/analytics_event_row.hpp"

namespace lumora {

class Settings;

/// The analytics server, and the key that it shares with the game. The key itself is never sent.
struct AnalyticsEndpoint {
    std::string origin;
    std::string signingKey;
};

/// The one that the settings name, which is the embedded one unless `analytics.url` is set.
[[nodiscard]] AnalyticsEndpoint analyticsEndpoint(const Settings& settings);

/// One signed upload of rows. It posts itself at once and answers once, unless it is stopped or destroyed;
/// its callback may destroy it.
class AnalyticsQuery {
public:
    struct Link {
        HttpClient& http;
        Scheduler& scheduler;
        const WallClock& clock;
        AnalyticsEndpoint endpoint;
    };
    struct Upload {
        std::string tableKey;
        std::string userId;
        std::vector<AnalyticsEventRow> rows;
    };
    /// What is tried again, every five seconds and without end, in place of an answer. An answer over its
    /// cap is never tried again: it would come back as long.
    enum class Retry { Never, OnTransportFailure, OnAnyFailure };
    struct Failure {
        std::string error;
        /// The server answered with success, but in words that cannot be read, or too many of them.
        bool unreadable = false;
    };
    /// Gets the reason for a failure, and nothing after a success.
    using Callback = std::function<void(const std::optional<Failure>& failure)>;

    AnalyticsQuery(const Link& link, const Upload& upload, Callback callback, Retry retry = Retry::Never);

    void stop();

private:
    void send();
    void onResponse(const HttpResponse& response);

    HttpClient& http_;
    HttpRequest request_;
    Callback callback_;
    Retry retry_;
    Timer resend_;
    Lifetime lifetime_;
};

} // namespace lumora
