#pragma once

#include "platform/http/http_client.hpp"

#include <string>

namespace lumora {

/// How a request that got no answer is put in error reports.
[[nodiscard]] inline std::string describeTransportFailure(const HttpResponse& response) {
    return (response.failure == HttpFailure::Security ? "Security Error event " : "IO Error event ") +
           response.error;
}

} // namespace lumora
