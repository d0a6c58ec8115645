/*
 * Loads the game's clips and what they draw with, then lists them, checks them or draws them into
 * one PNG. run reads the options and hands the work to a Studio, whose constructor does the
 * loading. Complaints about missing content gather in one set during loading and use alike, and
 * that set decides the exit code.
 */
#include "display/camera.hpp"
#include "display/clips/clip_library.hpp"
#include "display/clips/track.hpp"
#include "display/stage.hpp"
#include "film_strip.hpp"
#include "platform/arithmetic.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/content_paths.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/workers.hpp"
#include "resources/loading/asset_store.hpp"
#include "resources/loading/asset_table.hpp"

#include <CLI/CLI.hpp>
#include <fnmatch.h>

#include <algorithm>

namespace lumora {
namespace {

constexpr int MAX_SIDE = 8192;

/// The game's atlases, font and clips, with every complaint about them printed once.
class Studio {
public:
    explicit Studio(const ContentPaths& paths) : store_(paths.assets, workers_, audio_, log_) {
        // Connected before anything is loaded, so that complaints from the loading itself are
        // caught.
        log_.written.connect(lifetime_, [this](Log::Severity severity, const std::string& line) {
            // insert tells whether the line is new, so a repeated complaint is printed once.
            if (severity == Log::Severity::MissingContent && complaints_.insert(line).second) {
                fmt::print(stderr, "{}\n", line);
            }
        });
        for (const AssetEntry& entry : assetTable(true)) {
            // Entries without a description are not loaded.
            if (entry.file.descriptionPath()) {
                store_.enqueue(entry.file);
            }
        }
        // Loading moves on through tasks of the scheduler, and no game loop runs them here. The
        // clock stands still meanwhile.
        while (!store_.idle()) {
            scheduler_.runDue();
        }
        clips_.addFolder(paths.data / "clips");
    }

    [[nodiscard]] bool flawless() const { return complaints_.empty(); }

    void check() {
        Node holder;
        for (const std::string& clip : clips_.names()) {
            // Making the clip is the whole check: what is missing goes to the log, and from there
            // into complaints_.
            animations_.createAnimation(holder, clip);
        }
    }

    /// Each clip that matches, with its count of frames and all that it ever covers.
    void list(const std::vector<std::string>& patterns) {
        Node holder;
        for (const std::string& clip : clips_.names()) {
            // No pattern at all means every clip. fnmatch returns 0 for a match.
            if (patterns.empty() || std::ranges::any_of(patterns, [&clip](const std::string& pattern) {
                    return fnmatch(pattern.c_str(), clip.c_str(), 0) == 0;
                })) {
                if (AnimSprite* sprite = animations_.createAnimation(holder, clip)) {
                    const Rect extent = sprite->localBounds();
                    fmt::print("{} {} frames, x {:.0f} to {:.0f}, y {:.0f} to {:.0f}\n", clip,
                               sprite->totalFrames(), extent.x, extent.right(), extent.y, extent.bottom());
                    // Taken off again, so that the holder does not fill up with clips already
                    // listed.
                    sprite->remove();
                }
            }
        }
    }

    [[nodiscard]] Bitmap film(const std::vector<std::string>& patterns, const FilmLook& look) {
        auto strips = std::make_unique<Node>();
        // Strips follow the order of the patterns, and a clip that matches two of them is drawn
        // twice.
        for (const std::string& pattern : patterns) {
            for (const std::string& clip : clips_.names()) {
                if (fnmatch(pattern.c_str(), clip.c_str(), 0) == 0) {
                    // The height must be read before the new strip is added, as the strip would
                    // count towards it. It is the lower edge of the strips so far.
                    const double top = strips->height();
                    strips->add<FilmStrip>(animations_, clip, store_.textures().font(), look).setY(top);
                }
            }
        }
        const Size size = strips->bounds().size();
        // The height is zero if no name matched or no matching clip could be made. The upper limit
        // is soon reached with large cells: ten columns of 900 come to about 9000 pixels.
        if (size.height < 1 || size.height > MAX_SIDE || size.width > MAX_SIDE) {
            throw std::runtime_error(size.height < 1 ? "no clip to show" : "too much for one picture");
        }
        Stage stage(size, faults_);
        // The stage takes over the strips, so their size has to be measured before this.
        stage.scene().adopt(std::move(strips));
        return Camera({toInt(size.width), toInt(size.height)}).shoot(stage);
    }

private:
    // The order of these fields matters, as each is built from those above it. lifetime_ comes
    // last and so is destroyed first, while the log and the set that its handler uses still exist.
    VirtualClock clock_;
    FaultBarrier faults_;
    Scheduler scheduler_{clock_, faults_};
    InlineWorkers workers_{scheduler_};
    SilentAudio audio_{scheduler_};
    Log log_;
    std::set<std::string> complaints_;
    AssetStore store_;
    ClipLibrary clips_{log_};
    AnimManager animations_{clips_, store_.textures(), clock_, log_};
    Lifetime lifetime_;
};

int run(int argc, char** argv) {
    std::vector<std::string> patterns;
    std::string output = "film.png";
    std::string back;
    std::vector<double> view;
    FilmLook look;
    bool check = false;
    bool list = false;

    CLI::App options("Draws film strips of clips, as the game plays them.");
    options.add_option("clips", patterns, "Names, or patterns such as 'AnimBoss0_*'");
    options.add_option("-o,--output", output, "The PNG file to write");
    options.add_option("--frames", look.frames, "How many frames of each clip to show")
        ->check(CLI::PositiveNumber);
    options.add_option("--columns", look.columns, "Frames to a row")->check(CLI::PositiveNumber);
    options.add_option("--cell", look.cell, "The side of a frame, in pixels")->check(CLI::PositiveNumber);
    options.add_option("--back", back, "The colour behind the frames, as #rrggbb");
    options.add_option("--view", view, "X Y WIDTH HEIGHT of what to show, in the clip's units")->expected(4);
    options.add_flag("--check", check, "Read every clip, and name what is wrong or missing");
    options.add_flag("--list", list, "Name the clips, or those that match, with their frames and extent");
    // The macro returns from run by itself, after a request for help as well as after a mistake in
    // the options.
    CLI11_PARSE(options, argc, argv);

    if (!back.empty()) {
        look.back = Track<Rgb>::parse(back).at(1);
    }
    // The option takes exactly four numbers, so a view that is not empty can be indexed up to 3.
    if (!view.empty()) {
        look.view = Rect{view[0], view[1], view[2], view[3]};
    }
    // Built after the options are read, so that asking for help does not load the assets.
    Studio studio(ContentPaths::locate());
    // --list wins over --check, and a picture is drawn when neither is given.
    if (list) {
        studio.list(patterns);
    } else if (check) {
        studio.check();
    } else if (!savePng(studio.film(patterns, look), output)) {
        throw std::runtime_error("cannot write " + output);
    }
    // The picture may have been written and the result still be a failure, if some content was
    // missing on the way.
    return studio.flawless() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace lumora

int main(int argc, char** argv) {
    try {
        return lumora::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora-film: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
