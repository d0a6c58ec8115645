/*
 * The command line of the level tool. Parsing only fills in the options and notes which action was
 * chosen; the level set is loaded and the action run afterwards, when the folder is settled.
 * Results go to standard output, while faults, errors and the progress bar go to standard error,
 * so that results can be piped. Exceptions from any action end in one message and a failing exit
 * status.
 */
#include "check/level_check.hpp"
#include "level_text.hpp"
#include "measurement.hpp"
#include "platform/content_paths.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace lumora::level_tool {
namespace {

struct Options {
    std::string folder;
    std::vector<LevelId> ids;
    MeasureOptions measuring;
};

/// Stays on the terminal's last line, under the results.
class ProgressBar {
public:
    void show(std::size_t done, std::size_t total) const {
        constexpr std::size_t WIDTH = 40;
        // With 3 of 10 levels done, the bar has 40 * 3 / 10 = 12 marks. The total must not be 0,
        // which holds because the bar is shown only from inside the loop over the levels.
        write(fmt::format("\r[{:<{}}] {}/{}", std::string(WIDTH * done / total, '#'), WIDTH, done, total));
    }

    void erase() const { write("\r\033[K"); }

private:
    void write(const std::string& text) const {
        // Keeps control characters out of a redirected log.
        if (onTerminal_) {
            std::fputs(text.c_str(), stderr);
        }
    }

    bool onTerminal_ = isatty(STDERR_FILENO) != 0;
};

/// All levels when none is named.
std::vector<LevelId> chosenLevels(const LevelSet& levels, const Options& options) {
    // Every id is looked up before any is used, so a wrong one at the end of the list stops the
    // command before it prints or plays anything.
    for (const LevelId id : options.ids) {
        if (!levels.contains(id)) {
            throw std::runtime_error(fmt::format("there is no level {}", id));
        }
    }
    return options.ids.empty() ? levels.ids() : options.ids;
}

int list(const LevelSet& levels, const Options& options) {
    for (const LevelId id : chosenLevels(levels, options)) {
        fmt::print("{}\n", recordAsJson(id, levels.data(id)));
    }
    return EXIT_SUCCESS;
}

int show(const LevelSet& levels, const Options& options) {
    for (const LevelId id : chosenLevels(levels, options)) {
        fmt::print("Level {}\n{}\n", id, drawLayout(levels.definition(id).layout));
    }
    return EXIT_SUCCESS;
}

// Takes no ids: repeats can be found only by looking at the whole set. The exit status lets a
// script or build step fail on any fault.
int check(const LevelSet& levels, const Options&) {
    const Faults faults = checkSet(levels);
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    fmt::print("{} levels, {} faults\n", levels.ids().size(), faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int play(const LevelSet& levels, const Options& options) {
    const auto ids = chosenLevels(levels, options);
    const ProgressBar progress;
    for (std::size_t done = 0; const LevelId id : ids) {
        progress.show(done++, ids.size());
        const Measurement result = measure(id, levels.definition(id), options.measuring);
        // The bar has no line break after it, so it must go before the result is printed, and the
        // flush below puts the result out before the next bar is drawn.
        progress.erase();
        fmt::print("{}\n", result.asJson());
        std::fflush(stdout);
    }
    return EXIT_SUCCESS;
}

void addPlayOptions(CLI::App& command, MeasureOptions& measuring) {
    // hardware_concurrency may return 0 when the number of cores is unknown. This is set before
    // parsing, so that --jobs can override it.
    measuring.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    command.add_option("--runs", measuring.runs, "Plays of each level")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    command.add_option("--seed", measuring.seed, "The seed of the first play")->capture_default_str();
    command.add_option("--jobs", measuring.jobs, "Plays at a time; all cores by default")
        ->check(CLI::PositiveNumber);
    // Runs during parsing, after this function has returned, so the options passed in must still
    // exist then. The membership check admits two names, so whatever is not random is careful.
    const auto setBot = [&measuring](const std::string& name) {
        measuring.bot = name == "random" ? bots::BotKind::Random : bots::BotKind::Careful;
    };
    command.add_option_function<std::string>("--bot", setBot, "The player; careful by default")
        ->check(CLI::IsMember({"random", "careful"}));
}

int run(int argc, char** argv) {
    Options options;
    int (*action)(const LevelSet&, const Options&) = nullptr;
    CLI::App app("Lists, draws, checks and plays Lumora's levels. Bonus levels have negative ids.");
    // Must come before the commands are added, since they inherit the fallthrough setting on
    // creation; it lets --levels stand after the command too. Requiring one command also ensures
    // that `action` is set once parsing succeeds.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--levels", options.folder, "The folder of levels, if not the game's own");
    const auto addCommand = [&](const char* name, const char* purpose, auto command) {
        return app.add_subcommand(name, purpose)->callback([&action, command] { action = command; });
    };
    addCommand("list", "Print each level's record as a line of JSON", list)->add_option("ID", options.ids);
    addCommand("show", "Draw a level's layout", show)->add_option("ID", options.ids)->required();
    addCommand("check", "Fail if a level is faulty", check);
    CLI::App* playing = addCommand("play", "Let a bot play, and print a line of JSON for each level", play);
    playing->add_option("ID", options.ids, "All levels by default");
    addPlayOptions(*playing, options.measuring);
    // Returns from here on a parsing error or a request for help.
    CLI11_PARSE(app, argc, argv);

    if (options.folder.empty()) {
        options.folder = ContentPaths::locate().data / "levels";
    }
    return action(LevelSet::load(options.folder), options);
}

} // namespace
} // namespace lumora::level_tool

int main(int argc, char** argv) {
    try {
        return lumora::level_tool::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumora-levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
