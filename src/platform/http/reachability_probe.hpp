#pragma once

#include "platform/http/http_client.hpp"
#include "platform/http/reachability.hpp"
#include "platform/timer.hpp"

#include <string>

namespace lumora {

/// A desktop gives no signal when the network changes, so this asks the server now and then, starting at
/// once. Any answer, even an error status, shows that it can be reached.
class ReachabilityProbe {
public:
    ReachabilityProbe(Reachability& reachability, HttpClient& http, Scheduler& scheduler, std::string url);

private:
    void probe();

    Reachability& reachability_;
    HttpClient& http_;
    std::string url_;
    Timer nextProbe_;
    Lifetime lifetime_;
};

} // namespace lumora
