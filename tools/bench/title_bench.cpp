#include "core/entry/back_key.hpp"
#include "flow/menu/menu.hpp"
#include "rest_meter.hpp"
#include "support/test_save.hpp"
#include "support/test_stage.hpp"
#include "ui/time_controller.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {
namespace {

/// Past the curtain and the entrance, until the wobble has faded in.
constexpr Millis SETTLING = 4000;

/// The title screen at rest, as `frame_rest` weighs a board: its light, its stars and its wobble.
void titleRest(benchmark::State& state) {
    test::TestStage screen({.groups = {{assets::ASSETS_START, assets::ASSETS_MAIN, assets::ASSETS_MENU}}});
    test::TestSave player(screen.time);
    const UiKit kit{screen.images, screen.animations,     screen.sounds,
                    player.local,  screen.time.scheduler, screen.viewport};
    TimeController time(screen.time.clock, screen.root);
    BackKey backKey;
    Menu& menu = screen.root.add<Menu>(Menu::Services{kit, time, screen.random, backKey, player.analytics,
                                                      player->dialogStates, player->preferences,
                                                      player->socialLists, Os::Undefined});
    menu.show();
    screen.run(SETTLING);
    bench::RestMeter meter(screen.stage);
    for ([[maybe_unused]] auto iteration : state) {
        screen.run(test::VirtualTime::TURN);
        meter.frame();
    }
    meter.report(state);
    screen.clear();
}
BENCHMARK(titleRest)
    ->Name("title_rest")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10 * bench::TICKS_PER_SECOND);

} // namespace
} // namespace lumora
