#pragma once

#include "platform/clock.hpp"
#include "platform/content_paths.hpp"
#include "platform/pixel_size.hpp"

#include <optional>

namespace lumora {

class Audio;
class CosmeticRandom;
class Desktop;
class FaultBarrier;
class HttpClient;
class Log;
class Reachability;
class Scheduler;
class Settings;
class Workers;

/// All that a program hands to the game. `lumora` fills it with the real thing; a scripted run fills it with
/// virtual clocks and silence, and gets the very same game. It must outlive the game.
struct Machine {
    const Settings& settings;
    Log& log;
    FaultBarrier& faults;
    Scheduler& scheduler;
    const WallClock& wallClock;
    CosmeticRandom& random;
    Workers& workers;
    Audio& audio;
    HttpClient& http;
    Reachability& network;
    Desktop& desktop;

    ContentPaths content;
    std::filesystem::path dataFolder;
    PixelSize stage;
    /// When the data folder was made, if that is known on the wall clock's calendar.
    std::optional<Instant> installedAt;
};

} // namespace lumora
