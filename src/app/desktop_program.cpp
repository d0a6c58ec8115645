#include "app/desktop_program.hpp"

#include "core/build_info.hpp"
#include "display/hidden_quads.hpp"
#include "flow/application.hpp"
#include "platform/audio/late_audio.hpp"
#include "platform/audio/mixer_audio.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/files.hpp"
#include "resources/assets.hpp"

#include <string_view>
#include <tuple>

namespace lumora {
namespace {

/// Longer than this, a tick has done more than a frame's usual work.
constexpr std::chrono::milliseconds LONG_TICK{10};

std::unique_ptr<Audio> chooseAudio(const Settings& settings, Scheduler& scheduler, Log& log) {
    if (!settings.flag("audio.enabled")) {
        return std::make_unique<SilentAudio>(scheduler);
    }
    return std::make_unique<LateAudio>([&scheduler] { return std::make_unique<MixerAudio>(scheduler); },
                                       std::make_unique<SilentAudio>(scheduler), scheduler, log);
}

} // namespace

DesktopProgram::DesktopProgram(const CommandLine& options)
    : options_(options),
      printer_(log_, options.settings),
      dataFolder_(options.dataFolder()),
      windowPlace_(WindowPlace::parse(
          SqliteStorage::peek(dataFolder_.path() / SqliteStorage::FILE_NAME, WindowPlace::STORE_NAME))),
      window_(std::string(APP_NAME), {options.size, windowPlace_, options.fullscreen}),
      random_(CosmeticRandom::systemSeed()) {}

void DesktopProgram::run() {
    showCurtain();
    build();
    const bool timed = machine_->settings.flag("log.frames");
    const bool phased = timed && machine_->settings.flag("log.phases");
    while (!game_->finished()) {
        const std::vector<WindowEvent> events = window_.waitForEvents(pacer_.untilNextTick());
        if (window_.fullscreen() != windowPlace_.fullscreen) {
            rememberWindow();
        }
        const auto start = std::chrono::steady_clock::now();
        phases_ = {};
        phases_.last = start;
        answering_ |= !events.empty();
        stale_ |= advance(events);
        // Behind the curtain a tick that has built a screen leaves the drawing, and the uploads of the new
        // screen's pictures that come with it, to the next tick, so that no frame pays for both.
        const bool deferring = stale_ && !deferred_ && game_->application().curtainUp() &&
                               std::chrono::steady_clock::now() - start > LONG_TICK;
        deferred_ = deferring;
        const bool drawn = stale_ && !deferring && draw();
        stale_ &= !drawn && deferring;
        if (timed && (drawn || deferring)) {
            const std::chrono::duration<double, std::milli> length = std::chrono::steady_clock::now() - start;
            const Application& application = game_->application();
            const std::string_view dialog = application.shownDialog();
            const auto end = clock_.now();
            fmt::print("{} {:.2f} {}{}{}\n", end, length.count(), application.shownScreen(),
                       dialog.empty() ? "" : " ", dialog);
            std::fflush(stdout);
            if (phased) {
                fmt::print(
                    stderr,
                    "{} events {:.2f} loaded {:.2f} timers {:.2f} tick {:.2f} idle {:.2f} paint {:.2f} "
                    "upload {:.2f} draw {:.2f} present {:.2f}\n",
                    end, phases_.events, phases_.loaded, phases_.timers, phases_.tick, phases_.idle,
                    phases_.paint, phases_.upload, phases_.draw, phases_.present);
                std::fflush(stderr);
            }
        }
        // Once, after the game's first tick, rather than in the same pause as its building.
        renderer_.prepare();
    }
    rememberWindow();
}

void DesktopProgram::Phases::mark(double& phase) {
    const auto now = std::chrono::steady_clock::now();
    phase += std::chrono::duration<double, std::milli>(now - last).count();
    last = now;
}

void DesktopProgram::Phases::moveUpload(double& phase, double ms) {
    phase -= ms;
    upload += ms;
}

void DesktopProgram::showCurtain() {
    const auto start = std::chrono::steady_clock::now();
    const PixelSize size = window_.stageSize();
    Stage curtain({static_cast<double>(size.width), static_cast<double>(size.height)}, faults_);
    Assets::coverStage(curtain);
    curtain.paint(frame_);
    std::ignore = gate_.show(frame_, false, shownScale(frame_.stageSize, window_.viewport()));
    renderer_.draw(frame_, window_.drawableSize(), window_.viewport());
    window_.present();
    // Loading begins once the first frame is on the screen.
    workers_.release();
    if (options_.settings.flag("log.frames")) {
        const std::chrono::duration<double, std::milli> length = std::chrono::steady_clock::now() - start;
        fmt::print("{} {:.2f} curtain\n", clock_.now(), length.count());
        std::fflush(stdout);
    }
}

void DesktopProgram::build() {
    audio_ = chooseAudio(options_.settings, scheduler_, log_);
    http_.emplace(scheduler_);
    machine_.emplace(Machine{options_.settings, log_, faults_, scheduler_, wallClock_, random_, workers_,
                             *audio_, *http_, network_, desktop_, ContentPaths::locate(), dataFolder_.path(),
                             window_.stageSize(), creationTime(dataFolder_.path())});
    game_.emplace(*machine_);
    if (const std::string& server = options_.settings.text("database.url"); !server.empty()) {
        probe_.emplace(network_, *http_, scheduler_, server);
    }
    showIcon();
    // A hidden screen's pictures are freed before the next screen's are read, and each of those goes to the
    // driver as soon as it is loaded, before the next is read.
    AssetStore& store = game_->content().store;
    store.madeRoom.connect(game_->stage().lifetime(), [this] { renderer_.freeUnusedTextures(); });
    store.pictureKept.connect(game_->stage().lifetime(), [this](const std::shared_ptr<TexturePage>& page) {
        renderer_.textures().prepare(page);
    });
    // Pictures read while a screen is in view, the map's scenery as it comes near and a story's sheet as
    // it starts, go a band at a time, each well before it is first drawn, so that no frame pays for one
    // whole; the map shows a preview until then.
    const auto handOver = [this](const std::shared_ptr<TexturePage>& page) {
        renderer_.textures().handOver(page, {});
    };
    store.pictureUnpacked.connect(game_->stage().lifetime(), handOver);
    game_->avatars().atlasPainted.connect(game_->stage().lifetime(), handOver);
    store.pictures().setHandOver(
        [this](const std::shared_ptr<TexturePage>& page, std::function<void()> done) {
            renderer_.textures().handOver(page, std::move(done));
        });
    game_->services().tester.copied.connect(
        game_->stage().lifetime(), [this](const std::string& text) { window_.setClipboardText(text); });
    game_->services().mobile.keepAwake.connect(game_->stage().lifetime(),
                                               [this](bool awake) { window_.setKeepAwake(awake); });
}

void DesktopProgram::showIcon() {
    // Read on a worker, so that the first frame does not wait for it.
    workers_.run(
        game_->stage().lifetime(),
        [read = game_->content().store.pictureReader()] { return read(std::string(ICON)); },
        [this](const Bitmap& icon) {
            if (icon.empty()) {
                log_.missing("WARNING! Assets, picture '{}' not found!", ICON);
            }
            window_.setIcon(icon);
        });
}

void DesktopProgram::rememberWindow() {
    windowPlace_ = window_.place();
    windowPlace_.store(game_->services().storage);
}

bool DesktopProgram::advance(const std::vector<WindowEvent>& events) {
    bool stale = false;
    for (const WindowEvent& event : events) {
        game_->handle(event);
        stale |= std::holds_alternative<ExposeEvent>(event) || std::holds_alternative<DeactivateEvent>(event);
    }
    phases_.mark(phases_.events);
    // Pictures and sounds load one after another, each as soon as the one before has been taken in.
    workers_.collect();
    phases_.mark(phases_.loaded);
    phases_.moveUpload(phases_.loaded, renderer_.textures().takeUploadMs());
    pacer_.setRate(game_->frameRate());
    if (pacer_.takeTick()) {
        renderer_.textures().feed();
        phases_.mark(phases_.loaded);
        phases_.moveUpload(phases_.loaded, renderer_.textures().takeUploadMs());
        scheduler_.runDue();
        phases_.mark(phases_.timers);
        game_->tick();
        window_.setTextInput(game_->stage().focus() != nullptr);
        stale |= game_->running();
        phases_.mark(phases_.tick);
    }
    return stale;
}

bool DesktopProgram::draw() {
    phases_.mark(phases_.idle);
    game_->stage().paint(frame_);
    const bool shown = gate_.show(frame_, std::exchange(answering_, false),
                                  shownScale(frame_.stageSize, window_.viewport()));
    phases_.mark(phases_.paint);
    if (!shown) {
        return false;
    }
    renderer_.draw(frame_, window_.drawableSize(), window_.viewport());
    phases_.mark(phases_.draw);
    // A picture first drawn in this frame goes to the driver within the drawing.
    phases_.moveUpload(phases_.draw, renderer_.textures().takeUploadMs());
    window_.present();
    phases_.mark(phases_.present);
    return true;
}

} // namespace lumora
