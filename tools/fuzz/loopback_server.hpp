#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace lumora::fuzz {

/// A server on loopback that answers every connection with the same bytes, whatever was asked, and hangs
/// up. It is also every request's proxy, so that no redirect the bytes may name leaves the machine.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// What the next connections are answered with.
    void answerWith(std::string_view bytes);
    /// "http://127.0.0.1:PORT".
    [[nodiscard]] const std::string& origin() const { return origin_; }

private:
    void serve();
    void answer(int connection);

    int listener_ = -1;
    std::string origin_;
    std::mutex lock_;
    std::string answer_;
    std::jthread serving_;
};

} // namespace lumora::fuzz
