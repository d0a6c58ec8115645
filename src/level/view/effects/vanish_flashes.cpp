/*
 * On every draw, works out from the timeline's removals how far along each one is, and paints a
 * widening glow over the cell of a gem. It keeps no state of its own between draws.
 */
#include "level/view/effects/vanish_flashes.hpp"

#include "level/view/board/board_textures.hpp"
#include "level/view/board/shown_rows.hpp"

namespace lumora {
namespace {

// In cells.
constexpr double FIRST_WIDTH = 1.1;
constexpr double LAST_WIDTH = 2.1;
constexpr double WHITENESS = 0.55;

} // namespace

VanishFlashes::VanishFlashes(const PlayViewKit& kit)
    : play_(kit.play), glow_(kit.ui.images.gemTexture(assets::FIELD_GLOW)) {
    setBlend(Blend::Add);
}

void VanishFlashes::draw(Painter& painter) const {
    for (const rules::Removal& removal : play_.timeline().removals) {
        const double share = shareOf(removal.span, play_);
        if (const auto* gem = std::get_if<rules::Gem>(&removal.object);
            gem != nullptr && share > 0 && share < 1) {
            const double width = GEM_SIZE * std::lerp(FIRST_WIDTH, LAST_WIDTH, share);
            // The sine is 0 at both ends and 1 half way, where the glow is 1.6 cells wide, so it
            // neither pops in nor cuts off.
            const Shade light{mix(gemTint(gem->type), WHITE, WHITENESS), std::sin(share * std::numbers::pi)};
            painter.picture(glow_, centredOn(centreOf(removal.cell), {width, width}), light);
        }
    }
}

} // namespace lumora
