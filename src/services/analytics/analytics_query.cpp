/*
 * Signs a batch of rows, posts it and turns the reply into a success or a Failure. The request is
 * built once, so each retry repeats the same body and hash. send and onResponse alternate through
 * the resend timer until an answer is final, and then the callback runs.
 */
#include "services/analytics/analytics_query.hpp"

#include "platform/http/backend_origin.hpp"
#include "platform/json_fields.hpp"
#include "platform/text/md5.hpp"
#include "platform/text/url.hpp"
#include "services/transport_failure.hpp"

namespace lumora {
namespace {

constexpr Millis IDLE_TIMEOUT = 5 * MS_PER_SECOND;
constexpr Millis RETRY_DELAY = 5 * MS_PER_SECOND;
/// The server only says whether it took the rows.
constexpr std::size_t MAX_REPLY_BYTES = std::size_t{64} << 10;

HttpRequest signedRequest(const AnalyticsQuery::Link& link, const AnalyticsQuery::Upload& upload) {
    // The hash is taken over this exact text, before form encoding, with the key appended.
    // Encoding the rows a second time for either field would risk a mismatch.
    const std::string data = encodeUpload(upload.rows, upload.userId, link.clock);
    return {.method = HttpMethod::Post,
            .url = link.endpoint.origin + "/analytic/",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = encodeForm({{"table", upload.tableKey},
                                {"method", upload.rows.size() == 1 ? "saveItem" : "saveArray"},
                                {"data", data},
                                {"hash", md5Hex(data + link.endpoint.signingKey)}}),
            .idleTimeout = IDLE_TIMEOUT,
            .maxResponseBytes = MAX_REPLY_BYTES};
}

std::optional<AnalyticsQuery::Failure> failureOf(const HttpResponse& response) {
    if (response.failure) {
        // An overlong reply with a success status counts as unreadable, like the broken JSON
        // below, because the server did accept the request.
        const bool unreadable = response.failure == HttpFailure::TooLarge && response.successStatus();
        return {{describeTransportFailure(response), unreadable}};
    }
    const Json reply = parseJson(response.body);
    if (reply.is_discarded()) {
        return {{"JSON parse error", response.ok()}};
    }
    // A null or empty `error` means that there is none. One that is not a string is reported as
    // its JSON text.
    if (const Json& error = member(reply, "error"); !error.is_null() && error != Json("")) {
        return {{valueOf<std::string>(error).value_or(jsonText(error))}};
    }
    // A proxy's or a server's failure need not carry an `error`, and must not cost the rows.
    return response.ok()
               ? std::nullopt
               : std::optional(AnalyticsQuery::Failure{"HTTP status " + std::to_string(response.status)});
}

} // namespace

AnalyticsEndpoint analyticsEndpoint(const Settings& settings) {
    return {backendOrigin(settings, "analytics.url"), settings.text("analytics.key")};
}

AnalyticsQuery::AnalyticsQuery(const Link& link, const Upload& upload, Callback callback, Retry retry)
    : http_(link.http),
      request_(signedRequest(link, upload)),
      callback_(std::move(callback)),
      retry_(retry),
      resend_(link.scheduler) {
    send();
}

void AnalyticsQuery::stop() {
    // The timer covers the pause before a retry, the lifetime a request that is already out.
    resend_.cancel();
    lifetime_.end();
}

void AnalyticsQuery::send() {
    http_.send(lifetime_, request_, [this](const HttpResponse& response) { onResponse(response); });
}

void AnalyticsQuery::onResponse(const HttpResponse& response) {
    const auto failure = failureOf(response);
    const bool answered = !response.failure || response.failure == HttpFailure::TooLarge;
    // This can be true after a success too, so it counts only together with `failure`. A reply
    // with status 500 is repeated under OnAnyFailure but handed over under OnTransportFailure,
    // which repeats only when no answer came.
    const bool retried = retry_ == Retry::OnAnyFailure ? response.failure != HttpFailure::TooLarge
                                                       : retry_ == Retry::OnTransportFailure && !answered;
    if (failure && retried) {
        resend_.after(RETRY_DELAY, [this] { send(); });
    } else if (const Callback callback = std::exchange(callback_, nullptr)) {
        // The callback was moved to a local because it may destroy this query while it runs. No
        // member may be touched after this call.
        callback(failure);
    }
}

} // namespace lumora
