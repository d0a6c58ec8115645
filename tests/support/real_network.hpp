#pragma once

#include "platform/curl/curl_http_client.hpp"

namespace lumora::test {

/// Sends a request over the real network and waits for the answer, so that a test on virtual time can talk
/// to a server on loopback.
[[nodiscard]] inline HttpResponse exchangeNow(const HttpRequest& request) {
    SystemClock clock;
    FaultBarrier faults;
    Scheduler scheduler(clock, faults);
    CurlHttpClient network(scheduler);
    const Lifetime exchange;

    std::optional<HttpResponse> response;
    network.send(exchange, request, [&](const HttpResponse& answer) { response = answer; });
    for (scheduler.runDue(); !response; scheduler.runDue()) {
        network.waitForActivity(1);
    }
    return *response;
}

} // namespace lumora::test
