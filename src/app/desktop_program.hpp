#pragma once

#include "app/game.hpp"
#include "app/log_printer.hpp"
#include "display/frame_gate.hpp"
#include "display/renderer.hpp"
#include "platform/audio/audio.hpp"
#include "platform/command_line.hpp"
#include "platform/cosmetic_random.hpp"
#include "platform/curl/curl_http_client.hpp"
#include "platform/data_folder.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/http/reachability_probe.hpp"
#include "platform/sqlite/sqlite_storage.hpp"
#include "platform/thread_workers.hpp"
#include "platform/window/window.hpp"
#include "standins/device/desktop.hpp"

namespace lumora {

/// The game on a real machine: a window, real clocks, sound and the network, and the loop that turns them.
/// The window shows the curtain before anything else is made: the game, its stores and its sound come after
/// the first frame, which looks as the game's own first frame would.
class DesktopProgram {
public:
    /// Throws `StartupError`.
    explicit DesktopProgram(const CommandLine& options);

    /// Until the player leaves. Throws `StartupError` when the game's files or its data folder cannot be
    /// used, or when the graphics driver refuses the game's shaders.
    void run();

private:
    void showCurtain();
    /// All that the first frame need not wait for.
    void build();
    /// True when the window needs drawing again.
    bool advance(const std::vector<WindowEvent>& events);
    /// False when the frame was not worth showing.
    bool draw();
    /// Keeps the window's place for the next start.
    void rememberWindow();
    void showIcon();

    static constexpr std::string_view ICON = "window_icon";

    /// Where a frame's time went, in milliseconds, for the frame log.
    struct Phases {
        std::chrono::steady_clock::time_point last;
        double events = 0;
        double loaded = 0;
        double timers = 0;
        double tick = 0;
        double idle = 0;
        double paint = 0;
        /// Pixels handed to the driver, wherever in the frame.
        double upload = 0;
        double draw = 0;
        double present = 0;

        /// Counts the time since the last mark to that phase.
        void mark(double& phase);
        /// Counts that much of a phase as handing pixels to the driver.
        void moveUpload(double& phase, double ms);
    };

    const CommandLine& options_;
    Log log_;
    LogPrinter printer_;
    DataFolder dataFolder_;
    WindowPlace windowPlace_;
    Window window_;
    Renderer renderer_;
    DrawList frame_;
    FrameGate gate_;
    /// Something happened in the window since the last frame shown, and the player sees the answer at once.
    bool answering_ = false;
    /// The game has moved since the frame last drawn.
    bool stale_ = false;
    /// The frame was left to this tick by the one before.
    bool deferred_ = false;
    Phases phases_;

    SystemClock clock_;
    SystemWallClock wallClock_;
    FramePacer pacer_{clock_};
    FaultBarrier faults_;
    Scheduler scheduler_{clock_, faults_};
    CosmeticRandom random_;
    // Made by `build`, after the first frame; the sound device outlives the workers that load sounds on it.
    std::unique_ptr<Audio> audio_;
    ThreadWorkers workers_{scheduler_, faults_, &Window::wake, ThreadWorkers::Start::OnRelease};
    Reachability network_;
    SystemDesktop desktop_;
    std::optional<CurlHttpClient> http_;
    std::optional<ReachabilityProbe> probe_;
    std::optional<Machine> machine_;
    std::optional<Game> game_;
};

} // namespace lumora
