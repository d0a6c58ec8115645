/*
 * Puts up the gates of a part: the lower one from the second part on, the upper one in every part.
 * A gate that can be used also gets an unseen button over it, so the area to tap does not depend
 * on the clip.
 */
#include "flow/map/map_portals.hpp"

#include "flow/map/map_events.hpp"
#include "resources/animation/anim_sprite.hpp"
#include "ui/ui_kit.hpp"

namespace lumora {
namespace {

constexpr Point PREVIOUS_POSITION{910, -210};
constexpr double PREVIOUS_ALPHA = 0.85;
/// From the top of the content.
constexpr Point NEXT_POSITION{910, 250};
constexpr double CLOSED_ALPHA = 0.65;
constexpr Size TOUCH_AREA{200, 300};

void addGate(const UiKit& kit, Node& parent, std::string_view clip, Point position, double alpha) {
    // Without a clip there is no gate to fade, but the caller still adds the way through.
    if (AnimSprite* gate = kit.loop(parent, clip, position)) {
        gate->setAlpha(alpha);
    }
}

template <Event E>
void addWayThrough(const UiKit& kit, Node& parent, std::string_view name, Point position) {
    Button& button = addUnseenButton(parent, name, centredOn(position, TOUCH_AREA));
    // The event starts from the parent, held by reference, which must live as long as the button
    // does.
    kit.onClick(button, [&parent] { parent.dispatch(E{}); });
}

} // namespace

std::optional<Point> MapPortals::previousPlace(MapPart part) {
    return part.number > 0 ? std::optional{PREVIOUS_POSITION} : std::nullopt;
}

Point MapPortals::nextPlace(double contentHeight) {
    // The content rises from 0 into negative y: at a height of 5000 the gate stands at 250 - 5000
    // = -4750.
    return NEXT_POSITION - Point{0, contentHeight};
}

MapPortals::MapPortals(const UiKit& kit, MapPart part, double contentHeight, bool nextOpen) {
    if (const auto previous = previousPlace(part)) {
        addGate(kit, *this, "AnimPortal", *previous, PREVIOUS_ALPHA);
        addWayThrough<MainMapPortalPrev>(kit, *this, "portalPrev", *previous);
    }
    const Point next = nextPlace(contentHeight);
    if (nextOpen) {
        addGate(kit, *this, "AnimPortalOpened", next, 1);
        addWayThrough<MainMapPortalNext>(kit, *this, "portalNext", next);
    } else {
        addGate(kit, *this, "AnimPortal", next, CLOSED_ALPHA);
    }
}

} // namespace lumora
