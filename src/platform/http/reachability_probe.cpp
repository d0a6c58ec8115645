/*
 * Runs a chain of probes in which each answer sets the timer for the next, so that no two overlap.
 * The pause is shorter while offline, so that a return is noticed soon.
 */
#include "platform/http/reachability_probe.hpp"

namespace lumora {
namespace {

constexpr Millis PROBE_TIME_LIMIT = 8 * MS_PER_SECOND;
constexpr double ONLINE_PAUSE = 30 * MS_PER_SECOND;
constexpr double OFFLINE_PAUSE = 5 * MS_PER_SECOND;

} // namespace

ReachabilityProbe::ReachabilityProbe(Reachability& reachability, HttpClient& http, Scheduler& scheduler,
                                     std::string url)
    : reachability_(reachability), http_(http), url_(std::move(url)), nextProbe_(scheduler) {
    probe();
}

void ReachabilityProbe::probe() {
    http_.send(lifetime_, {.url = url_, .timeLimit = PROBE_TIME_LIMIT}, [this](const HttpResponse& response) {
        const bool online = !response.failure;
        // Set before the listeners hear of the change, so that one that throws cannot break the
        // chain.
        nextProbe_.after(online ? ONLINE_PAUSE : OFFLINE_PAUSE, [this] { probe(); });
        reachability_.setOnline(online);
    });
}

} // namespace lumora
