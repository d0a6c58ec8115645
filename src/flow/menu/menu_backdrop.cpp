#include "flow/menu/menu_backdrop.hpp"

#include "resources/animation/anim_manager.hpp"
#include "resources/particles/particle_assets.hpp"
#include "resources/particles/particle_manager.hpp"
#include "ui/ui_kit.hpp"

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

/// The share of the picture's width that must be seen; the rest is margin.
constexpr double ESSENTIAL_WIDTH = 0.664;
/// How far the view moves down the picture, as a share of the height that does not fit.
constexpr double OVERFLOW_SHIFT = 0.3;

constexpr Point STARS_SOURCE{450, 905};
/// So that the stars are spread out on the first frame.
constexpr int WARM_UP_STEPS = 40;

constexpr double ZOOM_DEPTH = 0.05;
constexpr double ZOOM_PACE = 0.05;

} // namespace

MenuBackdrop::MenuBackdrop(const UiKit& kit, CosmeticRandom& random)
    : particles_(add<ParticleManager>(kit.images, random, Handle<Node>(*this))) {
    setTouchable(false);
    // The light turns, the stars rise and the picture slowly zooms for as long as the title screen stands.
    setIdling(true);
    setBackdrop(true);
    auto& picture = add<Image>(kit.images.menuBackTexture());
    picture.setBlend(Blend::Opaque);
    cover(picture.size(), kit.viewport.visibleArea().size());
    kit.loop(*this, "AnimMenuLight");

    ParticleEmitter& stars = particles_.createEmitter(ParticleAssets::data(ParticleAssets::MENU_STARS));
    stars.setPosition(STARS_SOURCE);
    stars.start();
    for (int step = 0; step < WARM_UP_STEPS; ++step) {
        particles_.update();
    }
}

void MenuBackdrop::breathe(double phase, double amplitude) {
    setScale(scaleM_ + amplitude * ZOOM_DEPTH * (1 - std::cos(ZOOM_PACE * phase)));
    particles_.update();
}

void MenuBackdrop::cover(Size picture, Size screen) {
    scaleM_ = std::max(screen.width / (ESSENTIAL_WIDTH * picture.width), screen.height / picture.height);
    const double overflow = picture.height - screen.height / scaleM_;
    setPivot(picture.width / 2, picture.height / 2 + OVERFLOW_SHIFT * overflow);
    setPosition(DESIGN_CENTRE);
    setScale(scaleM_);
}

} // namespace lumora
