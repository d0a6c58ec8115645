#pragma once

#include "platform/http/http_client.hpp"
#include "platform/scheduler.hpp"

#include <deque>

namespace lumora::test {

/// A network that does what the test says. A request is answered by `server` if that is set and has an
/// answer; otherwise it stalls until `answer` is called, or until its time-out.
class FakeHttp final : public HttpClient {
public:
    explicit FakeHttp(Scheduler& scheduler) : scheduler_(scheduler) {}

    std::function<std::optional<HttpResponse>(const HttpRequest&)> server;
    Millis latency = 0;
    /// All that was sent, oldest first.
    std::vector<HttpRequest> requests;

    [[nodiscard]] static HttpResponse reply(std::string body, int status = 200) {
        return {.status = status, .body = std::move(body)};
    }
    [[nodiscard]] static HttpResponse failure(HttpFailure kind = HttpFailure::Network) {
        return {.failure = kind, .error = "scripted failure"};
    }

    void send(const Lifetime& owner, HttpRequest request, Callback callback) override {
        requests.push_back(request);
        Call& call = calls_.emplace_back(owner.guard(std::move(callback)));
        if (auto response = server ? server(request) : std::nullopt) {
            deliver(call, std::move(*response), latency);
        } else {
            deliver(call, failure(HttpFailure::TimedOut), std::min(request.idleTimeout, request.timeLimit));
        }
    }

    /// Answers `requests[index]` at the next turn, unless it has been answered already.
    void answer(std::size_t index, HttpResponse response) {
        deliver(calls_.at(index), std::move(response), 0);
    }
    void answerLast(HttpResponse response) { answer(calls_.size() - 1, std::move(response)); }

private:
    struct Call {
        explicit Call(Callback guarded) : callback(std::move(guarded)) {}

        Callback callback;
        Lifetime unanswered;
    };

    void deliver(Call& call, HttpResponse response, Millis delay) {
        scheduler_.after(call.unanswered, static_cast<double>(delay),
                         [&call, response = std::move(response)] {
                             call.unanswered.end();
                             call.callback(response);
                         });
    }

    Scheduler& scheduler_;
    std::deque<Call> calls_;
};

} // namespace lumora::test
