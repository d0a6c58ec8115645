#pragma once

#include "support/real_network.hpp"
#include "support/test_database.hpp"

#include <httplib.h>

#include <thread>

namespace lumora::test {

/// A server on loopback in front of a `TestDatabase`. While it lives, the database's requests travel through
/// libcurl and a real socket, and their faults happen on the wire.
class FaultyServer {
public:
    explicit FaultyServer(TestDatabase& database) : database_(database) {
        const auto handler = [this](const httplib::Request&, httplib::Response& response) {
            answer(response);
        };
        server_.Get(".*", handler).Post(".*", handler).Put(".*", handler);
        origin_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        serving_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
        database.wire = [this](const HttpRequest& request, Fault fault) { return carry(request, fault); };
    }

    ~FaultyServer() {
        database_.wire = nullptr;
        server_.stop();
    }

private:
    /// The test's thread waits in here while the server's answers, so the two never run at once.
    HttpResponse carry(HttpRequest request, Fault fault) {
        request_ = request;
        fault_ = fault;
        request.url = origin_ + request.url.substr(database_.address().origin.size());
        return exchangeNow(request);
    }

    void answer(httplib::Response& response) {
        const HttpResponse spoiled = database_.spoil(request_, fault_);
        if (fault_ == Fault::DelayReply) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (spoiled.failure) {
            // Promises a body, and hangs up.
            response.set_content_provider(1, "application/json",
                                          [](auto, auto, httplib::DataSink&) { return false; });
        } else {
            response.status = spoiled.status;
            response.set_content(spoiled.body, "application/json");
        }
    }

    TestDatabase& database_;
    HttpRequest request_;
    Fault fault_ = Fault::None;
    std::string origin_;
    httplib::Server server_;
    std::jthread serving_;
};

} // namespace lumora::test
