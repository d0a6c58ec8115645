/*
 * Runs HTTP requests side by side on one libcurl multi handle. send() queues a transfer and starts
 * a timer, whose pump() moves all transfers along, posts the answers of those that have finished
 * and stops the timer once none is left.
 */
#include "platform/curl/curl_http_client.hpp"

#include "platform/curl/curl_transfer.hpp"

namespace lumora {
namespace {

constexpr double PUMP_PERIOD_MS = 8;

} // namespace

CurlHttpClient::CurlHttpClient(Scheduler& scheduler, std::string trusted)
    : scheduler_(scheduler), trusted_(std::move(trusted)), pumpTimer_(scheduler) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Transfers take themselves off multi_ as they are destroyed, so they have to go before it
    // does.
    pending_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttpClient::send(const Lifetime& owner, HttpRequest request, Callback callback) {
    pending_.push_back({owner.watch(), owner.guard(std::move(callback)),
                        std::make_unique<CurlTransfer>(multi_, std::move(request), trusted_)});
    if (!pumpTimer_.running()) {
        pumpTimer_.every(PUMP_PERIOD_MS, [this] { pump(); });
    }
}

void CurlHttpClient::waitForActivity(Millis limit) {
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(limit), nullptr);
    pump();
}

void CurlHttpClient::pump() {
    // Destroying the transfer of an owner that is gone also cancels it, before any more work is
    // spent on it.
    std::erase_if(pending_, [](const Pending& pending) { return !pending.owner.alive(); });

    int count = 0;
    curl_multi_perform(multi_, &count);
    // The messages belong to libcurl and last only while their handles stay in place, so finished
    // transfers are erased further down and not here.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        CurlTransfer::report(*message);
    }

    for (auto& [owner, callback, transfer] : pending_) {
        transfer->checkTimeouts();
        if (transfer->finished()) {
            // Posted and not called, so that a callback that sends another request cannot change
            // pending_ under this loop.
            scheduler_.post(lifetime_, std::bind_front(std::move(callback), transfer->takeResponse()));
        }
    }
    std::erase_if(pending_, [](const Pending& pending) { return pending.transfer->finished(); });
    if (pending_.empty()) {
        pumpTimer_.cancel();
    }
}

} // namespace lumora
