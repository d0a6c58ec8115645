/*
 * Keeps one thread polling a listening socket and handles one connection at a time: it reads up to
 * the end of the request's head, sends the stored bytes and closes. The constructor binds the
 * socket and fills in origin_ before it starts that thread, so neither changes while the thread
 * runs. Only answer_ is written by callers and read by the thread, which is why lock_ guards it.
 */
#include "loopback_server.hpp"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace lumora::fuzz {
namespace {

constexpr int BACKLOG = 16;
// How long an idle poll waits before the loop looks at its stop token again; the destructor waits
// about as long.
constexpr int POLL_MS = 20;
/// The end of a request's head; a body, if any, is not read.
constexpr std::string_view HEAD_END = "\r\n\r\n";

} // namespace

LoopbackServer::LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel pick a free one, which getsockname then writes back into address for
    // origin_.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, BACKLOG) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("no loopback socket");
    }
    origin_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    serving_ = std::jthread([this](const std::stop_token& stop) {
        pollfd waiting{.fd = listener_, .events = POLLIN};
        while (!stop.stop_requested()) {
            if (poll(&waiting, 1, POLL_MS) > 0) {
                serve();
            }
        }
    });
}

LoopbackServer::~LoopbackServer() {
    serving_.request_stop();
    // The thread polls listener_, so it has to end before the descriptor is closed.
    serving_.join();
    close(listener_);
}

void LoopbackServer::answerWith(std::string_view bytes) {
    const std::scoped_lock answering(lock_);
    answer_ = bytes;
}

void LoopbackServer::serve() {
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) {
        answer(connection);
        close(connection);
    }
}

void LoopbackServer::answer(int connection) {
    std::string request;
    std::array<char, 4096> block{};
    // The search covers all that has come so far, so an end split between two blocks is still
    // found.
    while (request.find(HEAD_END) == std::string::npos) {
        const ssize_t read = recv(connection, block.data(), block.size(), 0);
        if (read <= 0) {
            return;
        }
        request.append(block.data(), static_cast<std::size_t>(read));
    }
    // A copy, so that a slow send does not hold the lock and keep answerWith waiting.
    std::string bytes;
    {
        const std::scoped_lock answering(lock_);
        bytes = answer_;
    }
    for (std::string_view left = bytes; !left.empty();) {
        // MSG_NOSIGNAL turns a client that has hung up into an error here, where SIGPIPE would end
        // the process. A send may also take only part of the bytes, hence the loop.
        const ssize_t sent = send(connection, left.data(), left.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        left.remove_prefix(static_cast<std::size_t>(sent));
    }
    shutdown(connection, SHUT_WR);
}

} // namespace lumora::fuzz
