/*
 * Simulates one device for tests. The stores, fakes and ports are members that last as long as the
 * TestSave, while the database client, save manager and config loader sit in a Run that relaunch()
 * replaces as a whole, so a new run finds whatever the last one left in the stores. The
 * constructor relaunches before it may start, because start() works on the Run.
 */
#include "support/test_save.hpp"

#include "platform/files.hpp"
#include "support/paths.hpp"
#include "support/test_database.hpp"

namespace lumora::test {

std::string dataFile(const std::string& name) {
    return readFile(sourceDir() / "data" / name).value();
}

TestSave::Run::Run(TestSave& device)
    : database(device.server_, device.time_.scheduler, device.server_.address()),
      save({device.storage, device.time_.scheduler, device.time_.wallClock, device.random, device.network,
            device.settings, device.local, device.ports, device.log, Os::Android}),
      configLoader(dataFile("config.xml"), save.config, save.levelOverrides,
                   {device.time_.scheduler, device.server_, device.network, device.ports, device.log}) {}

TestSave::TestSave(VirtualTime& time, const SaveOptions& options)
    : local(dataFile("strings.xml"), {options.language}, log),
      time_(time),
      ownServer_(options.server != nullptr ? nullptr : std::make_unique<TestDatabase>(time)),
      server_(options.server != nullptr ? *options.server : *ownServer_) {
    relaunch();
    if (options.start) {
        start();
    }
}

// Defined here because the header only declares TestDatabase, and unique_ptr needs the complete
// type to delete it.
TestSave::~TestSave() = default;

void TestSave::relaunch() {
    // Destroys the old Run before building the new one, so two never work on the same stores at
    // once.
    run_.emplace(*this);
    // The scores live inside the Run, so this pointer has to be renewed with each one.
    levels.scores = &run_->save.scores;
    ports.analytics.connect(analytics);
    ports.database.connect(run_->database);
    ports.levels.connect(levels);
    ports.mobile.connect(mobile);
    run_->configLoader.updateConfigFromData();
}

void TestSave::start() {
    run_->save.init();
    settle();
}

void TestSave::restart() {
    relaunch();
    start();
}

void TestSave::settle() {
    // 12 turns of 16 ms make 192 ms of virtual time.
    constexpr int TURNS = 12;
    time_.run(TURNS * VirtualTime::TURN);
}

void TestSave::winLevels(LevelId last, int score) {
    for (LevelId level = FIRST_LEVEL; level <= last; ++level) {
        run_->save.scores.setScore(level, score);
    }
}

nlohmann::json TestSave::stored() const {
    return nlohmann::json::parse(storage.read("Lumora1.6").value());
}

} // namespace lumora::test
