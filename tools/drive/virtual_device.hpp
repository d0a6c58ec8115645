#pragma once

#include "app/game.hpp"
#include "app/log_printer.hpp"
#include "display/camera.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/command_line.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/curl/curl_http_client.hpp"
#include "platform/data_folder.hpp"
#include "platform/workers.hpp"
#include "standins/device/desktop.hpp"

namespace lumora::drive {

/// How long a step waits, in game time, before it gives up.
inline constexpr Millis PATIENCE = MS_PER_MINUTE;

/// The whole game on a machine with virtual clocks, no sound and no window. Time passes only when it is told
/// to, and then as fast as the processor allows.
class VirtualDevice {
public:
    /// With a "drive.seed", chance and the date are fixed, so that a script goes alike in every run.
    explicit VirtualDevice(const CommandLine& options);

    [[nodiscard]] Game& game() { return *game_; }
    [[nodiscard]] Millis now() const { return clock_.now(); }

    /// One sixtieth of a second. Throws `StepFailure` after an uncaught error, or when content was missing.
    void frame();
    void run(Millis span);
    /// False if the time ran out first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, Millis limit);

    void skip(Millis span) { wallClock_.skip(span); }
    void setOnline(bool online);
    /// Ends the game as a crash would, and starts it again on the same data.
    void restart();
    /// The window as it would look, with the stage that it had at the start.
    [[nodiscard]] Bitmap screenshot();
    /// The window takes that size; the stage keeps its own, as in a real window.
    void resize(PixelSize window);

private:
    void awaitNetwork();
    void noteTrouble(std::string trouble);

    Log log_;
    LogPrinter printer_;
    DataFolder dataFolder_;
    VirtualClock clock_;
    VirtualWallClock wallClock_;
    FaultBarrier faults_;
    Scheduler scheduler_{clock_, faults_};
    CosmeticRandom random_;
    SilentAudio audio_{scheduler_};
    InlineWorkers workers_{scheduler_};
    CurlHttpClient http_{scheduler_};
    Reachability network_;
    RecordingDesktop desktop_;

    Machine machine_;
    PixelSize window_;
    std::optional<Camera> camera_;
    std::optional<Game> game_;
    std::int64_t frames_ = 0;
    std::optional<std::string> trouble_;
    Lifetime lifetime_;
};

} // namespace lumora::drive
