#pragma once

#include "platform/http/http_client.hpp"
#include "platform/timer.hpp"

#include <memory>
#include <vector>

namespace lumora {

class CurlTransfer;

/// The real network, through libcurl. It never blocks: while anything is in flight a timer moves it along.
class CurlHttpClient final : public HttpClient {
public:
    /// `trusted` holds the certificates, in PEM, that verify a server instead of the system's; by default
    /// the system's do.
    explicit CurlHttpClient(Scheduler& scheduler, std::string trusted = "");
    ~CurlHttpClient() override;

    void send(const Lifetime& owner, HttpRequest request, Callback callback) override;

    /// A run on virtual time waits for this before it moves its clock on.
    [[nodiscard]] bool idle() const { return pending_.empty(); }
    /// Blocks until the network has news, or for that many real milliseconds. Answers come at the next turn.
    void waitForActivity(Millis limit);

private:
    struct Pending {
        Lifetime::Watch owner;
        Callback callback;
        std::unique_ptr<CurlTransfer> transfer;
    };

    void pump();

    Scheduler& scheduler_;
    void* multi_;
    std::string trusted_;
    std::vector<Pending> pending_;
    Timer pumpTimer_;
    Lifetime lifetime_;
};

} // namespace lumora
