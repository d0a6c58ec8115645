/*
 * Carries out the lines of a script on a virtual device. `run` looks up the first word in a table
 * and calls its handler, which reads its own arguments off the line in order. Handlers act through
 * the finger, the pilot or the device, or reach straight into the game's services. Those that
 * depend on the game's progress run the device until it is ready or their patience ends, and a
 * step that cannot be done throws `StepFailure`.
 */
#include "commands.hpp"

#include "flow/application.hpp"
#include "game_report.hpp"
#include "monkey.hpp"
#include "platform/arithmetic.hpp"
#include "platform/image/image_codec.hpp"
#include "platform/text/strings.hpp"
#include "sight.hpp"
#include "step_failure.hpp"

#include <malloc.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace lumora::drive {
namespace {

using Json = nlohmann::json;

constexpr Millis BACK_KEY_LAG = 1500;

Json readStore(Game& game, std::string_view name) {
    const std::optional<std::string> text = game.services().storage.read(name);
    if (!text) {
        throw StepFailure("there is no store {}", name);
    }
    return Json::parse(*text);
}

/// Dots reach into objects and arrays.
Json::json_pointer pathOf(std::string_view key) {
    // "a.0.b" becomes the JSON pointer "/a/0/b", in which a number can pick an array element. A
    // key that itself has a dot in it cannot be reached.
    return Json::json_pointer("/" + replaceAll(key, ".", "/"));
}

/// Kilobytes of this process that lie in memory.
std::int64_t residentKilobytes() {
    constexpr std::string_view FIELD = "VmRSS:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(FIELD)) {
            // `stoll` skips the white space before the digits, tabs included, and stops at the
            // unit after them.
            return std::stoll(line.substr(line.find_first_not_of(' ', FIELD.size())));
        }
    }
    // Reached when the file cannot be opened or has no such field.
    return 0;
}

/// Kilobytes that the allocator has handed out and not had back, whatever it keeps in reserve.
std::int64_t heapKilobytes() {
    constexpr std::size_t KILOBYTE = 1024;
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and show only in `hblkhd`, so both fields are needed.
    // Free space that the allocator keeps is in neither.
    return static_cast<std::int64_t>((heap.uordblks + heap.hblkhd) / KILOBYTE);
}

} // namespace

// The line is taken by value because the handlers use it up word by word.
void Commands::run(ScriptLine line) {
    using Command = void (Commands::*)(ScriptLine&);
    // Built on the first call and kept. The keys can be views because they point at string
    // literals.
    static const std::map<std::string_view, Command> COMMANDS{
        {"wait", &Commands::wait},
        {"skip", &Commands::skip},
        {"until", &Commands::until},
        {"tap", &Commands::tap},
        {"drag", &Commands::drag},
        {"wheel", &Commands::wheel},
        {"resize", &Commands::resize},
        {"type", &Commands::type},
        {"back", &Commands::send<BackKeyEvent>},
        {"deactivate", &Commands::send<DeactivateEvent>},
        {"activate", &Commands::send<ActivateEvent>},
        {"offline", &Commands::connect<false>},
        {"online", &Commands::connect<true>},
        {"restart", &Commands::restart},
        {"swap", &Commands::swap},
        {"level", &Commands::level},
        {"autoplay", &Commands::autoplay},
        {"random", &Commands::random},
        {"dump", &Commands::dump},
        {"memory", &Commands::memory},
        {"store", &Commands::store},
        {"won", &Commands::won},
        {"expect", &Commands::expect},
        {"screenshot", &Commands::screenshot},
    };
    if (line.finished()) {
        return;
    }
    const std::string_view name = line.word();
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end()) {
        throw StepFailure("there is no command \"{}\"", name);
    }
    (this->*command->second)(line);
    line.finish();
}

void Commands::wait(ScriptLine& line) {
    device_.run(line.wholeNumber());
}

void Commands::skip(ScriptLine& line) {
    device_.skip(line.wholeNumber());
}

void Commands::until(ScriptLine& line) {
    const std::string_view name = line.word();
    // The node is looked up afresh at every check, since it may appear or be replaced while the
    // device runs. Being shown is not enough: it must take input too, so that a `tap` can follow.
    const auto ready = [this, name] {
        Node* node = find(name);
        return device_.game().running() && node != nullptr && takesInput(device_.game().stage(), *node);
    };
    if (!device_.runUntil(ready, PATIENCE)) {
        throw StepFailure("{} did not come; the game is at {}", name, describeGame(device_.game()));
    }
    // A map lets go of the back key a moment after it takes touches; a story scene never does.
    const BackKey& backKey = device_.game().services().main.backKey;
    // The result is dropped on purpose: where the key stays off, the step still succeeds once the
    // lag has passed.
    std::ignore = device_.runUntil([&backKey] { return backKey.keysEnabled(); }, BACK_KEY_LAG);
}

void Commands::tap(ScriptLine& line) {
    // A number starts a point in design space; anything else is the name of a node.
    if (line.nextIsNumber()) {
        finger_.tap(point(line));
        return;
    }
    const std::string_view name = line.word();
    Node* node = find(name);
    const std::optional<Point> target =
        node != nullptr ? touchPoint(device_.game().stage(), *node) : std::nullopt;
    // No target has two causes, and the message tells them apart: no such node, or a node with no
    // point that can be touched.
    if (!target) {
        throw StepFailure("{} {}", name, node == nullptr ? "is not shown" : "cannot be touched");
    }
    finger_.tap(*target);
}

void Commands::drag(ScriptLine& line) {
    // Read in a statement of its own, because C++ does not fix the order in which function
    // arguments are evaluated and the two ends could change places.
    const Point from = point(line);
    finger_.drag(from, point(line));
}

void Commands::wheel(ScriptLine& line) {
    const Point over = point(line);
    finger_.send(WheelEvent{over.x, over.y, 0, line.number()});
}

void Commands::resize(ScriptLine& line) {
    const int width = toInt(line.wholeNumber());
    const int height = toInt(line.wholeNumber());
    if (std::min(width, height) < 1) {
        throw StepFailure("a window is at least 1 by 1");
    }
    device_.resize({width, height});
}

void Commands::type(ScriptLine& line) {
    // The text may hold several words, so it takes the rest of the line.
    finger_.send(TextEvent{std::string(line.rest())});
}

void Commands::swap(ScriptLine& line) {
    const auto cell = [&line] {
        const int column = toInt(line.number());
        return rules::Cell{column, toInt(line.number())};
    };
    const rules::Cell start = cell();
    // A braced list is evaluated from left to right, so the second cell is read after the first.
    pilot_.makeSwap({start, cell()});
}

void Commands::level(ScriptLine& line) {
    const LevelId id{toInt(line.number())};
    const LevelsManager& levels = device_.game().services().levels;
    // Bonus levels have negative ids: with 100 levels and 5 bonus levels, -5 to 100 pass, apart
    // from `NO_LEVEL`.
    if (id == NO_LEVEL || id > LevelId{levels.levelsTotal()} || id < LevelId{-levels.bonusLevelsTotal()}) {
        throw StepFailure("there is no level {}", id);
    }
    Application& application = device_.game().application();
    if (!device_.runUntil([&] { return application.readyForLevel(); }, PATIENCE)) {
        throw StepFailure("the game did not finish loading");
    }
    application.playLevel(id);
    device_.frame();
}

void Commands::autoplay(ScriptLine& line) {
    // Both arguments may be left out. 0 stars asks for no rehearsal, and an empty name leaves a
    // dialog as the only thing to stop at. A name can only follow a number.
    const int stars = line.finished() ? 0 : toInt(line.number());
    pilot_.playToResult(stars, line.finished() ? "" : line.word());
}

void Commands::random(ScriptLine& line) {
    const std::int64_t count = line.wholeNumber();
    Monkey(device_, static_cast<std::uint64_t>(line.wholeNumber())).play(count);
}

void Commands::dump(ScriptLine& /*line*/) {
    fmt::print("{}\n", describeGame(device_.game()));
    // Output to a pipe is buffered, so without the flush a reader could wait for this line until
    // much later.
    std::fflush(stdout);
}

void Commands::memory(ScriptLine& /*line*/) {
    fmt::print("{}\n", Json{{"rss", residentKilobytes()}, {"heap", heapKilobytes()}}.dump());
    std::fflush(stdout);
}

void Commands::expect(ScriptLine& line) {
    // There are three forms: "no" and a node's name, a node's name alone, or a store followed by a
    // key and a JSON value. More words after the first are what mark a store.
    const std::string_view first = line.word();
    if (first == "no") {
        if (const std::string_view name = line.word(); find(name) != nullptr) {
            throw StepFailure("{} is shown", name);
        }
    } else if (!line.finished()) {
        expectStored(first, line);
    } else if (find(first) == nullptr) {
        throw StepFailure("{} is not shown", first);
    }
}

void Commands::expectStored(std::string_view store, ScriptLine& line) {
    const Json stored = readStore(device_.game(), store);
    const Json::json_pointer key = pathOf(line.word());
    // A missing key counts as null, so expecting `null` holds for an absent key as well as for a
    // stored null.
    const Json found = stored.contains(key) ? stored.at(key) : Json();
    if (found != Json::parse(line.rest())) {
        throw StepFailure("the value is {}", found.dump());
    }
}

void Commands::store(ScriptLine& line) {
    const std::string name(line.word());
    Json stored = readStore(device_.game(), name);
    const Json::json_pointer key = pathOf(line.word());
    // Indexing with a pointer creates a missing key, where `at` would throw. The store itself must
    // exist already, and the rest of it is written back as it was read.
    stored[key] = Json::parse(line.rest());
    device_.game().services().storage.flush(name, stored.dump());
}

void Commands::won(ScriptLine& line) {
    GameServices& services = device_.game().services();
    // Each level gets just its first score threshold. A number below `FIRST_LEVEL` changes
    // nothing.
    for (LevelId level = FIRST_LEVEL, last{toInt(line.number())}; level <= last; ++level) {
        services.save.scores.setScore(level, services.levels.scoreThresholds(level).front());
    }
}

void Commands::screenshot(ScriptLine& line) {
    const std::string_view file = line.rest();
    if (!savePng(device_.screenshot(), file)) {
        throw StepFailure("cannot write {}", file);
    }
}

Point Commands::point(ScriptLine& line) const {
    const double x = line.number();
    // Scripts give points in design space, while the finger works in stage pixels.
    return finger_.onStage({x, line.number()});
}

Node* Commands::find(std::string_view name) {
    return findShown(device_.game().stage(), name);
}

} // namespace lumora::drive
