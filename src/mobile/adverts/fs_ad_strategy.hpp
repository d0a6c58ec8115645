#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace lumora {

/// The moments at which the game offers a fullscreen advert.
enum class AdLocation { Activate, Interlevel, GameOver };

/// As the remote configuration and analytics write it.
[[nodiscard]] constexpr std::string_view adLocationName(AdLocation location) {
    switch (location) {
    case AdLocation::Activate: return "activate";
    case AdLocation::Interlevel: return "interlevel";
    case AdLocation::GameOver: break;
    }
    return "gameover";
}

/// `Unknown` stands for any code but "am", "cb" and "pr", and is skipped.
enum class AdNetworkCode { A, B, C, Unknown };

/// Networks, in the order in which they are tried.
using AdChain = std::vector<AdNetworkCode>;

/// When adverts may show at one location, and whose.
struct AdLocationRule {
    /// One chain is drawn for each request.
    std::vector<AdChain> networks;
    /// Seconds since the last advert anywhere. With none, there is only ever a first advert.
    std::optional<double> interval;
    bool notonfirst = false;
    bool enabled = true;

    bool operator==(const AdLocationRule&) const = default;
};

/// A location that it lacks shows no adverts.
using FSAdStrategy = std::map<AdLocation, AdLocationRule>;

} // namespace lumora
