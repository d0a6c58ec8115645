/*
 * Fills the stage with a black quad whose completed touches emit `tapped`, and adds a button that
 * runs `close`.
 */
#include "display/fullscreen_overlay.hpp"

#include "display/button.hpp"
#include "display/plain_shapes.hpp"
#include "display/viewport.hpp"

namespace lumora {

FullscreenOverlay::FullscreenOverlay(std::string_view name, Size stage)
    : Node(name), content_(add("content")) {
    content_.add<Quad>(stage.width, stage.height, BLACK);
    content_.on<Touch>([this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended && !touch.cancelled) {
            tapped.emit();
        }
    });

    auto& button = add<Button>(closeSign());
    button.setName("close");
    // The button follows the shorter side, so it has the same proportion in portrait and
    // landscape.
    button.setScale(std::min(stage.width, stage.height) / DESIGN_WIDTH);
    button.setX(stage.width - button.width());
    button.onTap([this] { close(); });
}

void FullscreenOverlay::close() {
    // Removal comes first, so `closed` is emitted after it.
    remove();
    closed.emit();
}

} // namespace lumora
