/*
 * Drives a level the way a player would, on virtual time and through pointer events. The
 * constructor builds the level from the given texts and then adjusts the player's config and
 * boosters; start() shows it and runs frames until the board rests. A swap only queues up touches,
 * so a test calls rest() or frame() afterwards to see the outcome. Game-over events collect in
 * results until the next start().
 */
#include "support/test_level.hpp"

#include "core/application_events.hpp"
#include "support/paths.hpp"

namespace lumora::test {
namespace {

constexpr int OWNED_BOOSTERS = 9;
constexpr double SCREEN_DENSITY = 240;
// The limit that turns a board which never settles into an exception instead of an endless loop.
constexpr int FRAMES_TO_REST = 20'000;

LevelSet levelSet(const std::vector<std::string>& texts) {
    if (texts.empty()) {
        return LevelSet::load((sourceDir() / "data" / "levels").string());
    }
    LevelSet set;
    // The id is raised before each add, so the first text gets the one right after NO_LEVEL.
    for (LevelId id = NO_LEVEL; const std::string& text : texts) {
        set.add(++id, text);
    }
    return set;
}

Settings settingsOf(const LevelOptions& options) {
    Settings settings;
    for (const std::string& assignment : options.settings) {
        settings.assign(assignment);
    }
    return settings;
}

// Changes a copy of the config and hands it back whole. Each game mode up to Water gets the same
// booster bar, for both move and time levels.
void configure(SaveManager& save, const LevelOptions& options) {
    ConfigDocument document = *save.config.configData();
    BoosterTables& bars = document.values.boostersTypesPerLevelInLevel;
    for (int mode = 0; mode <= static_cast<int>(GameMode::Water); ++mode) {
        bars.movesGames[mode] = bars.timesGames[mode] = options.boosters;
    }
    if (options.banners) {
        document.values.adsStartLevel = {};
    }
    save.config.setConfigData(std::move(document));
    for (int number = 0; number < BOOSTER_COUNT; ++number) {
        const ProductId booster{number};
        save.boosters.setBustersField(booster, OWNED_BOOSTERS);
    }
}

// Searches depth first, the node itself before its children, and stops at the first match.
Node* findBelow(Node& node, std::string_view name) {
    Node* found = node.name() == name ? &node : nullptr;
    for (auto child = node.children().begin(); found == nullptr && child != node.children().end(); ++child) {
        found = findBelow(**child, name);
    }
    return found;
}

LevelServices::Record record(SaveManager& save) {
    return {save.scores,   save.levelCounters, save.friendsHelp, save.config,
            save.boosters, save.preferences,   save.account};
}

} // namespace

void FakeHost::applicationPause() {
    root.broadcast(ApplicationPause{});
}

// Resuming is held back while a dialog is open, though pausing never is.
void FakeHost::applicationResume() {
    if (!dialogOpen) {
        root.broadcast(ApplicationResume{});
    }
}

// Ids up to 2 get a new node; id 3, say, empties the handle and returns null.
Node* FakeHost::showCutScene(int id, bool /*fade*/) {
    cutScene = id <= 2 ? Handle(root.add()) : Handle<Node>();
    return cutScene.get();
}

// The caller owns the overlay; the host keeps just a handle, through which a test reads its
// counts.
std::unique_ptr<LevelTutorial> FakeHost::createTutorial(LevelTutorial::Setup /*setup*/) {
    auto overlay = std::make_unique<FakeTutorial>();
    tutorial = *overlay;
    return overlay;
}

TestLevel::TestLevel(const std::vector<std::string>& texts, const LevelOptions& options)
    : TestStage(options.stage),
      player(time, {.language = options.language}),
      levels(levelSet(texts), player->scores, player->config, player->levelOverrides, log),
      tester(settingsOf(options)),
      screen(ScreenMetrics::configSizes(options.stage.size, SCREEN_DENSITY)),
      level(root.add<Level>(LevelServices{kit, clock, time.wallClock, random, record(player.save()), levels,
                                          tester, backKey, banner, screen, host, log})) {
    configure(player.save(), options);
    banner.configure(true);
    root.on<LevelGameOver>([this](const LevelGameOver& over) { results.push_back(over); });
}

TestLevel::~TestLevel() {
    // Must happen here, while the services that the level was given still exist: members die
    // before the TestStage base that holds the root.
    clear();
}

void TestLevel::start(const LevelStartRequest& request) {
    results.clear();
    level.show(request);
    rest();
}

void TestLevel::rest() {
    // A frame runs before the first check, so input given just before is taken up. The null check
    // comes first because play() dereferences the level's play.
    for (int frames = 0; frames < FRAMES_TO_REST; ++frames) {
        frame();
        if (level.play() == nullptr || play().isPlayersTurn() || play().outcome() != rules::Outcome::Open) {
            return;
        }
    }
    throw std::runtime_error("the board has not come to rest");
}

void TestLevel::swap(rules::Swap swap) {
    // These are stage coordinates straight from cellCentre, unlike pointOf(), which converts them
    // to the root's own.
    stage.pointerDown(level.cellCentre(swap.start));
    stage.pointerMove(level.cellCentre(swap.end));
    stage.pointerUp(level.cellCentre(swap.end));
}

Node& TestLevel::findNode(std::string_view name) const {
    if (Node* found = findBelow(level, name)) {
        return *found;
    }
    throw std::runtime_error("the level has nothing named " + std::string(name));
}

} // namespace lumora::test
