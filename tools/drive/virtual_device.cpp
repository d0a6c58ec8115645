/*
 * Builds the machine that the game runs on and moves it forward frame by frame. run and runUntil
 * are loops around frame, which waits briefly for the network, advances the clock, runs what is
 * due and ticks the game. Trouble reported through the fault and log signals is stored in
 * trouble_, and frame throws it once the tick is over.
 */
#include "virtual_device.hpp"

#include "core/build_info.hpp"
#include "platform/arithmetic.hpp"
#include "platform/window/stage_fit.hpp"
#include "step_failure.hpp"

namespace lumora::drive {
namespace {

constexpr PixelSize DEFAULT_WINDOW{768, 1024};
/// How large the window may grow: the camera takes every picture in one frame buffer.
constexpr int LARGEST_WINDOW_SIDE = 2048;
/// Real milliseconds that a frame waits for a real server, so that virtual time-outs do not outrun it.
constexpr Millis NETWORK_PATIENCE = 20;

std::optional<std::uint64_t> fixedSeed(const Settings& settings) {
    // A seed of 0 counts as none, and then chance and the date come from the real system.
    const int seed = toInt(settings.number("drive.seed"));
    return seed != 0 ? std::optional<std::uint64_t>(seed) : std::nullopt;
}

// An exception_ptr cannot be read directly, so it is thrown again to get at its message.
std::string describe(const std::exception_ptr& fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "of an unknown kind";
    }
}

} // namespace

VirtualDevice::VirtualDevice(const CommandLine& options)
    : printer_(log_, options.settings),
      dataFolder_(options.dataFolder()),
      wallClock_(clock_,
                 fixedSeed(options.settings) ? VirtualWallClock::DEFAULT_START : SystemWallClock().now()),
      random_(fixedSeed(options.settings).value_or(CosmeticRandom::systemSeed())),
      machine_{options.settings,
               log_,
               faults_,
               scheduler_,
               wallClock_,
               random_,
               workers_,
               audio_,
               http_,
               network_,
               desktop_,
               ContentPaths::locate(),
               dataFolder_.path(),
               stageSizeFor(options.size.value_or(DEFAULT_WINDOW))},
      window_(options.size.value_or(DEFAULT_WINDOW)) {
    // Both signals are connected before the first restart, so trouble while the game starts is
    // noted as well.
    faults_.uncaught.connect(lifetime_, [this](const std::exception_ptr& fault) {
        noteTrouble("uncaught error: " + describe(fault));
    });
    const bool strict = !options.settings.flag("drive.allow_missing");
    log_.written.connect(lifetime_, [this, strict](Log::Severity severity, const std::string& line) {
        if (strict && severity == Log::Severity::MissingContent) {
            noteTrouble("missing content: " + line);
        }
    });
    restart();
}

void VirtualDevice::frame() {
    awaitNetwork();
    // Each step is the difference of two rounded totals, so no time is lost to rounding. The first
    // frames last 16, 17 and 17 ms and sixty make 1000, where a fixed 16 would give 960.
    const Millis before = frames_ * MS_PER_SECOND / FRAMERATE_MAX;
    clock_.advance(++frames_ * MS_PER_SECOND / FRAMERATE_MAX - before);
    // The clock has moved even if the game is finished, or the loops in run and runUntil would not
    // end.
    if (!game_->finished()) {
        scheduler_.runDue();
        game_->tick();
    }
    // trouble_ is not cleared, so each later frame throws again.
    if (trouble_) {
        throw StepFailure("{}", *trouble_);
    }
}

void VirtualDevice::run(Millis span) {
    // Whole frames only, so the span may be overshot: 40 ms from the start ends at 50.
    for (const Millis end = now() + span; now() < end;) {
        frame();
    }
}

bool VirtualDevice::runUntil(const std::function<bool()>& done, Millis limit) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds takes no time.
    for (const Millis end = now() + limit; !done(); frame()) {
        if (now() >= end) {
            return false;
        }
    }
    return true;
}

void VirtualDevice::setOnline(bool online) {
    faults_.run([&] { network_.setOnline(online); });
}

void VirtualDevice::restart() {
    // Just the game is built anew. The clocks, the data folder and the state of the network carry
    // over.
    game_.reset();
    game_.emplace(machine_);
}

Bitmap VirtualDevice::screenshot() {
    // Made at the first picture, so a script without pictures needs no camera. For a window of
    // 768x1024 it holds 2048x2048, which leaves room for a later resize.
    if (!camera_) {
        camera_.emplace(PixelSize{std::max(window_.width, LARGEST_WINDOW_SIDE),
                                  std::max(window_.height, LARGEST_WINDOW_SIDE)});
    }
    if (window_.width > camera_->largest().width || window_.height > camera_->largest().height) {
        throw StepFailure("a window of {}x{} is larger than the camera's {}x{}", window_.width,
                          window_.height, camera_->largest().width, camera_->largest().height);
    }
    return camera_->shoot(game_->stage(), window_);
}

void VirtualDevice::resize(PixelSize window) {
    window_ = window;
}

void VirtualDevice::awaitNetwork() {
    if (!http_.idle()) {
        http_.waitForActivity(NETWORK_PATIENCE);
    }
}

void VirtualDevice::noteTrouble(std::string trouble) {
    // The first trouble is kept, since later ones may merely follow from it.
    if (!trouble_) {
        trouble_ = std::move(trouble);
    }
}

} // namespace lumora::drive
