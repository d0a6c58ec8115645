/*
 * Times single frames of the island map under a drag that never lets go. The player, the friends
 * and the opening are prepared before the timed loop, in which each iteration moves the finger,
 * ticks a sixtieth of a second and paints.
 */
#include "support/paths.hpp"
#include "support/test_maps.hpp"

#include <benchmark/benchmark.h>

namespace lumora {
namespace {

constexpr LevelId LEVELS_WON{MapPart::LEVELS - 1};
constexpr int THREE_STARS = 10'000'000;
constexpr int LEVELS_BETWEEN_FRIENDS = 6;
constexpr Millis OPENING_TIME = 4000;
/// In stage pixels. One sweep takes the map from end to end.
constexpr double FINGER_STEP = 24;
constexpr int FRAMES_IN_SWEEP = 1000;

std::vector<SocialFriend> friendsAlongTheRoad() {
    std::vector<SocialFriend> friends;
    // Steps of 6 through the 299 levels won give the fifty friends.
    for (LevelId level = FIRST_LEVEL; level <= LEVELS_WON; level += LEVELS_BETWEEN_FRIENDS) {
        SocialFriend& player = friends.emplace_back();
        // Cycles through 1 to one less than the avatar count, and never gives 0.
        player.url = std::to_string(1 + level.value() % (AvatarManager::getAvatarsCount() - 1));
        player.levelMax = level;
        player.scores[level] = THREE_STARS;
    }
    return friends;
}

/// A finger drags the main map to and fro along its 300 levels, all with three stars, past fifty friends.
/// The counters are those of the worst frame.
void frameMap(benchmark::State& state) {
    test::TestStage screen({.size = {720, 1280}});
    test::TestSave player(screen.time);
    const UiKit kit{screen.images, screen.animations,     screen.sounds,
                    player.local,  screen.time.scheduler, screen.viewport};
    test::TestMaps maps(screen, player, kit, LevelSet::load(test::sourceDir() / "data" / "levels"));
    player.winLevels(LEVELS_WON, THREE_STARS);
    player->socialLists.setFriends(FriendList::BaseFriends, friendsAlongTheRoad());
    maps.island.show();
    // Lets the map open before the finger goes down, so that the opening is not timed.
    screen.run(OPENING_TIME);

    Point finger{screen.stage.size().width / 2, screen.stage.size().height / 2};
    screen.stage.pointerDown(finger);
    DrawList list;
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Frames 0 to 999 add 24 each, 24000 in all, and frames 1000 to 1999 take them off again.
        // The finger runs far beyond the stage, as it is never lifted to start a new drag.
        finger.y += (frame++ / FRAMES_IN_SWEEP) % 2 == 0 ? FINGER_STEP : -FINGER_STEP;
        screen.stage.pointerMove(finger);
        screen.stage.tick(1.0 / 60);
        screen.stage.paint(list);
        drawCalls = std::max(drawCalls, list.batches.size());
        quads = std::max(quads, list.quads.size());
    }
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["quads"] = static_cast<double>(quads);
}
// Four sweeps are two round trips, so the finger ends where it began and both directions weigh the
// same.
BENCHMARK(frameMap)->Name("frame_map")->Unit(benchmark::kMillisecond)->Iterations(4 * FRAMES_IN_SWEEP);

} // namespace
} // namespace lumora
