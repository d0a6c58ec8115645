/*
 * Builds the map afresh for each showing and opens it in two waits on one timer. show() adds the
 * scene and then the widgets; when the first wait is over, announce() starts the second, after
 * which touch comes on and MapShow goes out. hide() takes it all down again.
 */
#include "flow/map/map.hpp"

#include "core/application_events.hpp"
#include "flow/map/map_widgets.hpp"
#include "resources/assets.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>

namespace lumora {
namespace {

constexpr Millis DELAY_SHOW_MIN = Assets::FADE_TIME;

} // namespace

Map::Map(std::string_view name, Place place, MapServices services)
    : Node(name),
      place_(place),
      services_(std::move(services)),
      showTimer_(services_.kit.scheduler, lifetime()) {
    setVisible(false);
    on<ApplicationModalOverlayChanged>([this](const ApplicationModalOverlayChanged& change) {
        modalEnabled_ = change.modalEnabled;
        // The widgets come and go with the scene, so a hidden map just keeps the flag for show()
        // to apply.
        if (scene_) {
            changeDetails(!modalEnabled_);
        }
    });
}

void Map::show() {
    hide();
    touchDisables_ = 0;
    setTouchEnabled(false);

    scene_ = add();
    const Millis delay = createScene(*scene_);
    widgets_ = add<MapWidgets>(services_, place_);
    changeDetails(!modalEnabled_);
    setVisible(true);

    showTimer_.after(ApplicationModuleConstructed::CONSTRUCTED_DELAY, [this, delay] { announce(delay); });
}

void Map::hide() {
    if (!scene_) {
        return;
    }
    // A wait left running would turn touch on and send MapShow for a hidden map.
    showTimer_.cancel();
    leaveScene();
    widgets_.remove();
    scene_.remove();
    setVisible(false);
}

void Map::setTouchEnabled(bool enabled) {
    // Stops at 0, so that a surplus true does not cancel out a later false.
    touchDisables_ = std::max(0, touchDisables_ + (enabled ? -1 : 1));
    setTouchable(touchDisables_ == 0);
}

void Map::changeDetails(bool visible) {
    widgets_->setAlpha(visible ? 1 : 0);
}

void Map::announce(Millis delay) {
    showTimer_.after(static_cast<double>(std::max(delay, DELAY_SHOW_MIN)), [this] {
        setTouchEnabled(true);
        dispatch(MapShow{});
    });
    dispatch(ApplicationModuleConstructed{});
}

} // namespace lumora
