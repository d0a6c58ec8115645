#pragma once

#include "platform/clock.hpp"
#include "platform/lifetime.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

enum class HttpMethod { Get, Post, Put };

struct HttpHeader {
    std::string name;
    std::string value;
};
using HttpHeaders = std::vector<HttpHeader>;

/// Ignores the case of the name.
[[nodiscard]] std::optional<std::string> findHeader(const HttpHeaders& headers, std::string_view name);

/// Far longer than any answer of the game's servers takes on a slow line.
inline constexpr Millis DEFAULT_TIME_LIMIT = MS_PER_MINUTE;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    /// Text or binary.
    std::string body;
    /// How long it may go without a byte moving either way.
    Millis idleTimeout = 30 * MS_PER_SECOND;
    /// How long it may take in all, however steadily the bytes trickle in.
    Millis timeLimit = DEFAULT_TIME_LIMIT;
    std::size_t maxResponseBytes = std::size_t{16} << 20;
    /// Its headers name the game to the server that it was written for: they follow no redirect elsewhere.
    bool confidential = false;
};

/// Why no whole answer came. An answer with a 4xx or 5xx status is not a failure of this kind.
enum class HttpFailure {
    /// No route, no such host, a refused or broken connection.
    Network,
    TimedOut,
    /// Not an http or https address, a header with a line break, or a certificate that does not verify.
    Security,
    TooLarge,
};

struct HttpResponse {
    /// 0 on a failure, but for an answer over its cap: the status that it came with.
    int status = 0;
    std::string body;
    HttpHeaders headers;
    std::optional<HttpFailure> failure;
    /// The failure in words.
    std::string error;

    [[nodiscard]] bool ok() const { return !failure && successStatus(); }
    /// Also for an answer over its cap.
    [[nodiscard]] bool successStatus() const { return status >= 200 && status < 300; }
};

/// Sends requests. Each is answered exactly once, later, on the main thread; unless its owner's life ends
/// first (`Lifetime::renew` will do), which cancels it.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    virtual void send(const Lifetime& owner, HttpRequest request, Callback callback) = 0;
};

} // namespace lumora
